/*
 * Drives the second output page: it shows the selected output's crossover filters, overall level
 * and mute, limiter threshold and three mix columns, and writes every edit into that output's
 * record. RefreshFromData takes the output chosen by m_pViewSelection from m_pOutRoute, fills
 * every control, then applies the g_bLockOutput flags. The handlers work on the m_pOutput that
 * refresh leaves behind, and most of them return at once while it is null. The three mix columns
 * share one handler each for level, mute and polarity, driven by the kColumns table of control
 * ids, CKTV_OutData member pointers and link edits. After storing a value, each handler hands an
 * OutputLinkEdit to PropagateOutputEdit so the other outputs of the same link group take it, and
 * pass-filter edits also select the matching band on the main window's graph.
 */
#include "pages/OutPut2Dlg.h"
#include "controls/SpinDisplay.h"
#include "controls/LevelControls.h"

#include <algorithm>

#include "mainwnd/PageSelection.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "pages/PageLevelRules.h"
#include "pages/OutputLinkPropagation.h"
#include "pages/PageControls.h"
#include "pages/PassFilterRules.h"

namespace {

// One mix column: its controls, the model's slot it edits (by meaning: the model alone knows
// where each source sits in the records), the edits the link group copies, and its lock flags.
struct MixColumn {
  // The column's five control ids, in the order DoDataExchange binds them. The command handlers
  // subtract kColumns[0].editId and kColumns[0].muteId to find the column, so those two must be
  // the lowest ids of their kind.
  int sliderId, editId, spinId, muteId, polarityId;
  // Member-function pointers, called on m_pOutput with ->*, so that one handler serves all three
  // columns.
  BYTE (CKTV_OutData::*getLevel)() const;
  void (CKTV_OutData::*setLevel)(BYTE);
  BOOL (CKTV_OutData::*isMuted)() const;
  void (CKTV_OutData::*setMute)(BOOL);
  BYTE (CKTV_OutData::*getPolarity)() const;
  void (CKTV_OutData::*setPolarity)(BYTE);
  // The edits handed to Propagate after a level, mute or polarity change of this column.
  OutputLinkEdit levelEdit, muteEdit, polarityEdit;
  // Indexes into g_bLockOutput: lockFlag locks the level controls, and polarityLockFlag disables
  // the polarity button.
  int lockFlag, polarityLockFlag;
};

// The rows follow the Column enum (mic, effect, music), so kColumns[c] and every m_Mix*[c] array
// describe the same column.
const MixColumn kColumns[COutPut2Dlg::kColumnCount] = {
    {1488, 1491, 1494, 1497, 1870, &CKTV_OutData::GetMicLevel, &CKTV_OutData::SetMicLevel, &CKTV_OutData::IsMicMuted,
     &CKTV_OutData::SetMicMute, &CKTV_OutData::GetMicPolarity, &CKTV_OutData::SetMicPolarity, OutputLinkEdit::MicLevel,
     OutputLinkEdit::MicMute, OutputLinkEdit::MicPolarity, 4, 9},
    {1489, 1492, 1495, 1498, 1140, &CKTV_OutData::GetEffectLevel, &CKTV_OutData::SetEffectLevel,
     &CKTV_OutData::IsEffectMuted, &CKTV_OutData::SetEffectMute, &CKTV_OutData::GetEffectPolarity,
     &CKTV_OutData::SetEffectPolarity, OutputLinkEdit::EffectLevel, OutputLinkEdit::EffectMute,
     OutputLinkEdit::EffectPolarity, 5, 8},
    {1490, 1493, 1496, 1499, 1138, &CKTV_OutData::GetMusicLevel, &CKTV_OutData::SetMusicLevel,
     &CKTV_OutData::IsMusicMuted, &CKTV_OutData::SetMusicMute, &CKTV_OutData::GetMusicPolarity,
     &CKTV_OutData::SetMusicPolarity, OutputLinkEdit::MusicLevel, OutputLinkEdit::MusicMute,
     OutputLinkEdit::MusicPolarity, 3, 7},
};

constexpr int kTitleId = 1623, kLevelTitleId = 1661;
constexpr int kHighPassKindId = 1483, kHighPassEditId = 1484, kHighPassSpinId = 1485, kHighPassSlopeId = 1163;
constexpr int kLowPassKindId = 1164, kLowPassEditId = 1486, kLowPassSpinId = 1487, kLowPassSlopeId = 1165;
constexpr CPassFilterControls::Ids kHighPassIds{kHighPassKindId, kHighPassSlopeId, kHighPassEditId, kHighPassSpinId};
constexpr CPassFilterControls::Ids kLowPassIds{kLowPassKindId, kLowPassSlopeId, kLowPassEditId, kLowPassSpinId};
constexpr int kLevelSliderId = 1636, kLevelEditId = 1635, kLevelSpinId = 1144, kMuteId = 1634;
constexpr int kThresholdEditId = 1525, kThresholdSpinId = 1162, kIndicatorId = 1141, kLampId = 1524;

constexpr int kLevelKind = 13, kThresholdKind = 24;
// Applied only to the threshold edit. The spin and the model keep the raw position, since
// OnThreshold stores GetPos() unchanged.
constexpr double kThresholdScale = 0.1, kThresholdOffset = 30.0;
constexpr int kLevelTextLimit = 6;
// Band numbers of the two pass filters on the graph. OnGraphBandChanged sends bands below
// kFirstPassBand to the output EQ page.
constexpr int kHighPassBand = 7, kLowPassBand = 8;
constexpr int kFirstPassBand = kHighPassBand;

// Output lock flags of the page (the crossover and level ones are shared with the main panel).
constexpr int kLockThreshold = 0;

// Bitmap resource ids. Where there is a Cn and an En id, g_bChinese picks between them.
constexpr UINT kBackCn = 261, kBackEn = 624, kBackSevenOneCn = 627, kBackSevenOneEn = 628;
// Base ids of the title bitmaps. LoadTitles adds the output index to them, so each output has its
// own pair of titles.
constexpr UINT kTitleCn = 4000, kTitleEn = 4010, kLevelTitleCn = 4020, kLevelTitleEn = 4030;
constexpr UINT kMixChannel = 266, kMixThumb = 267, kMixThumbActive = 275;
constexpr int kMixSliderMarginLeft = 23, kLevelSliderMarginLeft = 22;
constexpr UINT kLevelChannel = 198, kLevelThumb = 199, kLevelThumbActive = 279;
constexpr UINT kMuteCn = 3415, kMuteEn = 3421, kMuteDisabled = 3414;
constexpr UINT kPolarityFaces = 3450, kColumnDisabled = 3458;
constexpr UINT kIndicatorOff = 196, kIndicatorOn = 197;

void ShowWindowIf(CWnd& wnd, bool shown) { wnd.ShowWindow(shown ? SW_SHOW : SW_HIDE); }

}  // namespace

// Both command ranges rely on the id layout in kColumns: 1491 to 1496 are the three edits followed
// by the three spins, and 1497 to 1499 are the three mute buttons.
BEGIN_MESSAGE_MAP(COutPut2Dlg, CChannelPage)
  ON_COMMAND_RANGE(1491, 1496, &COutPut2Dlg::OnMixLevelCommand)
  ON_COMMAND_RANGE(1497, 1499, &COutPut2Dlg::OnMixMuteCommand)
  ON_BN_CLICKED(1870, &COutPut2Dlg::OnMicPolarity)
  ON_BN_CLICKED(1140, &COutPut2Dlg::OnEffectPolarity)
  ON_BN_CLICKED(1138, &COutPut2Dlg::OnMusicPolarity)
  ON_COMMAND(kLevelEditId, &COutPut2Dlg::OnOutputLevel)
  ON_COMMAND(kLevelSpinId, &COutPut2Dlg::OnOutputLevel)
  ON_BN_CLICKED(kMuteId, &COutPut2Dlg::OnOutputMute)
  ON_COMMAND(kThresholdEditId, &COutPut2Dlg::OnThreshold)
  ON_COMMAND(kThresholdSpinId, &COutPut2Dlg::OnThreshold)
  ON_COMMAND(kHighPassEditId, &COutPut2Dlg::OnHighPassFreq)
  ON_COMMAND(kHighPassSpinId, &COutPut2Dlg::OnHighPassFreq)
  ON_COMMAND(kLowPassEditId, &COutPut2Dlg::OnLowPassFreq)
  ON_COMMAND(kLowPassSpinId, &COutPut2Dlg::OnLowPassFreq)
  ON_CBN_SELCHANGE(kHighPassKindId, &COutPut2Dlg::OnHighPassKind)
  ON_CBN_SELCHANGE(kHighPassSlopeId, &COutPut2Dlg::OnHighPassSlope)
  ON_CBN_SELCHANGE(kLowPassKindId, &COutPut2Dlg::OnLowPassKind)
  ON_CBN_SELCHANGE(kLowPassSlopeId, &COutPut2Dlg::OnLowPassSlope)
  ON_MESSAGE(WM_GRAPH_BAND_CHANGED, &COutPut2Dlg::OnGraphBandChanged)
END_MESSAGE_MAP()

COutPut2Dlg::COutPut2Dlg(CWnd* parent) : CChannelPage(IDD, parent), m_PassFilters(kHighPassIds, kLowPassIds) {}

// Binds each member control to its template id. The mix columns are taken from kColumns, so the
// arrays line up with the Column enum.
void COutPut2Dlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTitleId, m_Title);
  DDX_Control(dx, kLevelTitleId, m_LevelTitle);
  for (int c = 0; c < kColumnCount; ++c) {
    DDX_Control(dx, kColumns[c].sliderId, m_MixSlider[c]);
    DDX_Control(dx, kColumns[c].editId, m_MixEdit[c]);
    DDX_Control(dx, kColumns[c].spinId, m_MixSpin[c]);
    DDX_Control(dx, kColumns[c].muteId, m_MixMute[c]);
    DDX_Control(dx, kColumns[c].polarityId, m_MixPolarity[c]);
  }
  // The pass-filter controls bind their own ids, which the constructor gave them as kHighPassIds
  // and kLowPassIds.
  m_PassFilters.Bind(dx);
  DDX_Control(dx, kLevelSliderId, m_LevelSlider);
  DDX_Control(dx, kLevelEditId, m_LevelEdit);
  DDX_Control(dx, kLevelSpinId, m_LevelSpin);
  DDX_Control(dx, kMuteId, m_MuteButton);
  DDX_Control(dx, kThresholdEditId, m_ThresholdEdit);
  DDX_Control(dx, kThresholdSpinId, m_ThresholdSpin);
  DDX_Control(dx, kIndicatorId, m_LimitIndicator);
  DDX_Control(dx, kLampId, m_Lamp);
}

BOOL COutPut2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadBackground(kBackCn, kBackEn);
  for (CComboBox& kind : m_PassFilters.m_Kind)
    PageControls::FillCombo(kind, PageControls::KindNames(), PageControls::kKindCount, -1);
  SetUpControls();
  LoadSkin();
  // The window exists by now, so the language-dependent mute faces and the titles are loaded here
  // as well as on later language changes.
  ApplyLanguageSkin();
  return TRUE;
}

void COutPut2Dlg::SetUpControls() {
  m_PassFilters.SetUp();
  for (int c = 0; c < kColumnCount; ++c) {
    // Each mix column gets the same level kind, full scale and text limit as the output level pair
    // set up below.
    SetupLevelPair(m_MixSpin[c], m_MixEdit[c], kLevelKind, PageLevelRules::kFullScale, kLevelTextLimit);
    SetupLevelSlider(m_MixSlider[c], {kMixChannel, kMixThumb, kMixThumbActive, kMixSliderMarginLeft},
                     PageLevelRules::kFullScale);
  }
  m_ThresholdSpin.SetBuddy(&m_ThresholdEdit);
  m_ThresholdEdit.SetOffset(kThresholdOffset);
  m_ThresholdEdit.SetScale(kThresholdScale);
  m_ThresholdEdit.SetValueKind(kThresholdKind);
  // The model value is the spin position, from 0 to THRESHOLD_OFF.
  m_ThresholdSpin.SetRange32(0, CKTV_OutData::THRESHOLD_OFF);
  SetupLevelPair(m_LevelSpin, m_LevelEdit, kLevelKind, PageLevelRules::kFullScale, kLevelTextLimit);
  SetupLevelSlider(m_LevelSlider, {kLevelChannel, kLevelThumb, kLevelThumbActive, kLevelSliderMarginLeft},
                   PageLevelRules::kFullScale);
  // The mute button uses the same bitmap for both of its disabled states.
  m_MuteButton.SetDisabledBitmaps(kMuteDisabled, kMuteDisabled);
  // Disabled by the template: it always shows one of these two.
  m_LimitIndicator.SetDisabledBitmaps(kIndicatorOff, kIndicatorOn);
  // The meter starts empty; the main window drives it from then on.
  m_Lamp.Layout();
  m_Lamp.SetLevel(0);
}

// Loads the bitmaps that do not depend on the language. The mute faces that do depend on it are
// set in ApplyLanguageSkin.
void COutPut2Dlg::LoadSkin() {
  // The alternate backgrounds that Background returns while the second mic's source is
  // kSevenOneSource.
  m_bmpBackSevenOneCn.LoadBitmap(kBackSevenOneCn);
  m_bmpBackSevenOneEn.LoadBitmap(kBackSevenOneEn);
  for (int c = 0; c < kColumnCount; ++c) {
    SetSixBitmaps(m_MixPolarity[c], kPolarityFaces);
    m_MixPolarity[c].SetDisabledBitmaps(kColumnDisabled, kColumnDisabled);
    m_MixMute[c].SetDisabledBitmaps(kColumnDisabled, kColumnDisabled);
  }
}

void COutPut2Dlg::ApplyLanguageSkin() {
  // As a public method this can be reached before the dialog window exists. In that case it does
  // nothing, and OnInitDialog calls it again later.
  if (!GetSafeHwnd()) return;
  const UINT mute = g_bChinese ? kMuteCn : kMuteEn;
  for (CBitButton& button : m_MixMute) SetSixBitmaps(button, mute);
  SetSixBitmaps(m_MuteButton, mute);
  LoadTitles();
  Invalidate(FALSE);
}

void COutPut2Dlg::LoadTitles() {
  // The bitmaps are detached from the statics before they are deleted, so neither static is left
  // holding a deleted handle.
  m_Title.SetBitmap(nullptr);
  m_LevelTitle.SetBitmap(nullptr);
  m_bmpTitle.DeleteObject();
  m_bmpLevelTitle.DeleteObject();
  // If m_nOutput is out of range, both titles stay empty.
  if (m_nOutput < 0 || m_nOutput >= OUTPUT_COUNT) return;
  const UINT output = static_cast<UINT>(m_nOutput);
  const bool chinese = g_bChinese;
  // Example: for m_nOutput 2 the title id is kTitleCn + 2 or kTitleEn + 2.
  m_bmpTitle.LoadBitmap((chinese ? kTitleCn : kTitleEn) + output);
  m_bmpLevelTitle.LoadBitmap((chinese ? kLevelTitleCn : kLevelTitleEn) + output);
  m_Title.SetBitmap(m_bmpTitle);
  m_LevelTitle.SetBitmap(m_bmpLevelTitle);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void COutPut2Dlg::RefreshFromData() {
  // Without a window, a route or a selection there is nothing to show, and the page keeps its
  // previous values.
  if (!GetSafeHwnd() || !m_pOutRoute || !m_pViewSelection) return;
  // The shown output is read from the selection on every refresh. If the route has no output at
  // that index, m_pOutput becomes null and the handlers return until the next refresh.
  m_nOutput = m_pViewSelection->channel;
  m_pOutput = m_pOutRoute->GetOutput(m_nOutput);
  if (!m_pOutput) return;
  RefreshPassFilterValues();
  for (int c = 0; c < kColumnCount; ++c) RefreshMixColumn(c);
  // Each button's check follows the value cached in m_nPolarity. ToggleMixPolarity reads the model
  // again rather than this cache.
  for (int c = 0; c < kColumnCount; ++c) {
    m_nPolarity[c] = (m_pOutput->*kColumns[c].getPolarity)();
    m_MixPolarity[c].SetCheck(m_nPolarity[c] != 0);
  }
  m_nThreshold = m_pOutput->GetShownThreshold();
  ShowOnSpin(m_ThresholdSpin, m_nThreshold);
  // Makes this page the graph's owner, so band changes dragged on the graph reach
  // OnGraphBandChanged here.
  if (m_pMainDlg) m_pMainDlg->m_Graph.SetOwnerPage(this);
  RefreshMute(m_nOutput);
  // Locks are applied after the values are shown, so a locked control still holds the current
  // value.
  ApplyLocks();
  LoadTitles();
  Invalidate(FALSE);
}

// Caches the filter pointers of m_pOutput. The crossover handlers fetch them again on every edit.
void COutPut2Dlg::RefreshPassFilterValues() {
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  m_PassFilters.Show(*m_pHighPass, *m_pLowPass);
}

void COutPut2Dlg::RefreshMixColumn(int column) {
  const MixColumn& c = kColumns[column];
  // ForLevel turns the stored level and mute flag into what the column's edit, spin, slider and
  // button show.
  MixControls(column).Show(PageLevelRules::ForLevel((m_pOutput->*c.getLevel)(), (m_pOutput->*c.isMuted)() != FALSE));
}

void COutPut2Dlg::RefreshMute(int output) {
  if (!GetSafeHwnd() || !m_pOutRoute) return;
  // The output is looked up by the index passed in rather than through m_pOutput, and a missing
  // output changes nothing.
  const CKTV_OutData* shownOutput = m_pOutRoute->GetOutput(output);
  if (!shownOutput) return;
  // The model's level is shown as it is, 0 included, so the page never differs from the model.
  LevelControls().Show(PageLevelRules::ForLevel(shownOutput->GetShownVolume(), shownOutput->IsMuted() != FALSE));
}

void COutPut2Dlg::ApplyLocks() {
  // The level lock disables the mute button, locks the spin and hides the slider rather than
  // disabling it.
  const bool level = g_bLockOutput[LOCK_OUTPUT_VOLUME] != 0;
  m_MuteButton.EnableWindow(!level);
  m_LevelSpin.SetLock(level);
  ShowWindowIf(m_LevelSlider, !level);
  for (int c = 0; c < kColumnCount; ++c) m_MixPolarity[c].EnableWindow(g_bLockOutput[kColumns[c].polarityLockFlag] == 0);
  // RefreshSecondMicSource runs after the column locks, so the music column's visibility it sets
  // is the one that stands.
  for (int c : {kEffectColumn, kMicColumn, kMusicColumn}) ApplyColumnLock(c);
  RefreshSecondMicSource();
  ApplyCrossoverLock();
  // kLockThreshold is slot 0 of g_bLockOutput.
  const bool threshold = g_bLockOutput[kLockThreshold] != 0;
  m_ThresholdEdit.SetLock(threshold);
  m_ThresholdSpin.EnableWindow(!threshold);
}

void COutPut2Dlg::ApplyColumnLock(int column) { MixControls(column).Lock(g_bLockOutput[kColumns[column].lockFlag] != 0); }

void COutPut2Dlg::RefreshSecondMicSource() {
  // The second mic is mic 1 of the input route. Without a route or a mic, the source counts as 0,
  // which keeps the music column.
  m_pSecondMic = m_pInRoute ? m_pInRoute->GetMic(1) : nullptr;
  m_nMic2Source = m_pSecondMic ? m_pSecondMic->GetSignalSource() : 0;
  // With source kSevenOneSource (4), the whole music column is hidden and Background switches to
  // the 7.1 bitmaps. Any other source shows the column, and its slider appears only while the
  // music lock is off.
  const bool music = m_nMic2Source != kSevenOneSource;
  ShowWindowIf(m_MixMute[kMusicColumn], music);
  ShowWindowIf(m_MixEdit[kMusicColumn], music);
  ShowWindowIf(m_MixSpin[kMusicColumn], music);
  ShowWindowIf(m_MixSlider[kMusicColumn], music && g_bLockOutput[kColumns[kMusicColumn].lockFlag] == 0);
  ShowWindowIf(m_MixPolarity[kMusicColumn], music);
}

void COutPut2Dlg::ApplyCrossoverLock() {
  // Dereferences m_pOutput. ApplyLocks is reached only from RefreshFromData after its null check.
  m_PassFilters.ApplyLock(g_bLockOutput[LOCK_OUTPUT_CROSSOVER] != 0, *m_pOutput->GetHPF(), *m_pOutput->GetLPF());
}

// ---------------------------------------------------------------------------------------------
// Mix columns

void COutPut2Dlg::Propagate(OutputLinkEdit edit) { PropagateOutputEdit(edit, OutputLinkGroups::Current()); }

// Built on each call from the column's controls, so mix columns and the output level share the
// same show and follow steps.
CLevelControlSet COutPut2Dlg::MixControls(int column) {
  return {m_MixEdit[column], m_MixSpin[column], m_MixSlider[column], m_MixMute[column]};
}

CLevelControlSet COutPut2Dlg::LevelControls() { return {m_LevelEdit, m_LevelSpin, m_LevelSlider, m_MuteButton}; }

// Edits and spins share one range. For spin 1495, 1495 - 1491 = 4 and 4 % 3 = 1, the effect
// column; edit 1492 also gives column 1.
void COutPut2Dlg::OnMixLevelCommand(UINT id) { OnMixLevel(static_cast<int>(id - kColumns[0].editId) % kColumnCount); }

// Mute ids 1497 to 1499 map straight to columns 0 to 2.
void COutPut2Dlg::OnMixMuteCommand(UINT id) { OnMixMute(static_cast<int>(id - kColumns[0].muteId)); }

void COutPut2Dlg::OnMixLevel(int column) {
  if (!HasOutput() || column < 0 || column >= kColumnCount) return;
  const MixColumn& c = kColumns[column];
  // Both the edit and the spin end here. The spin's position is taken as the value, and the other
  // controls of the column follow it.
  m_nLevel = m_MixSpin[column].GetPos();
  MixControls(column).FollowSpin(m_nLevel);
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  // Only the level is copied to the linked outputs; the column's mute flag is not touched.
  Propagate(c.levelEdit);
}

// Called only from OnSliderPosition, with a column from 0 to kColumnCount - 1 and after its
// HasOutput check.
void COutPut2Dlg::OnMixSlider(int column) {
  const MixColumn& c = kColumns[column];
  m_nLevel = MixControls(column).FollowSlider();
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  Propagate(c.levelEdit);
  // Dragging the slider to 0 mutes the column, and any other position unmutes it.
  m_bMuted = m_nLevel == 0;
  (m_pOutput->*c.setMute)(m_bMuted);
}

void COutPut2Dlg::OnMixMute(int column) {
  if (!HasOutput() || column < 0 || column >= kColumnCount) return;
  const MixColumn& c = kColumns[column];
  const int stored = (m_pOutput->*c.getLevel)();
  // A column left at level 0 counts as muted, so its button brings the level back.
  const bool muted = (m_pOutput->*c.isMuted)() || stored == 0;
  // ToggleMute returns the new mute flag, the level to store and the value to show. The controls
  // are updated from it before the model is.
  const PageLevelRules::Toggled toggled = PageLevelRules::ToggleMute(muted, stored);
  MixControls(column).ShowLevel(toggled.shown, toggled.muted);
  m_nLevel = toggled.level;
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  m_bMuted = toggled.muted;
  (m_pOutput->*c.setMute)(m_bMuted);
  // The link group receives the column's mute edit, which copies only the mute flag.
  Propagate(c.muteEdit);
}

void COutPut2Dlg::ToggleMixPolarity(int column) {
  if (!HasOutput()) return;
  const MixColumn& c = kColumns[column];
  // The new polarity is the opposite of the model's current value: any nonzero value becomes 0,
  // and 0 becomes 1.
  m_nPolarity[column] = (m_pOutput->*c.getPolarity)() ? 0 : 1;
  m_MixPolarity[column].SetCheck(m_nPolarity[column] != 0);
  (m_pOutput->*c.setPolarity)(static_cast<BYTE>(m_nPolarity[column]));
  Propagate(c.polarityEdit);
}

// ---------------------------------------------------------------------------------------------
// Output level, mute and limiter

void COutPut2Dlg::EndOutputLevelEdit() {
  // The main window's mute button for this output is refreshed first, then the button of each
  // output the link group wrote, so every changed output's button matches its model.
  if (m_pMainDlg) m_pMainDlg->RefreshOutputMuteButton(m_nOutput);
  const std::vector<int> written = PropagateOutputEdit(OutputLinkEdit::VolumeAndMute, OutputLinkGroups::Current());
  if (m_pMainDlg)
    for (int j : written) m_pMainDlg->RefreshOutputMuteButton(j);
}

void COutPut2Dlg::OnOutputLevel() {
  if (!HasOutput()) return;
  // The level edit and the level spin both end here, and the spin's position is taken in either
  // case.
  m_nLevel = m_LevelSpin.GetPos();
  LevelControls().FollowSpin(m_nLevel);
  m_pOutput->SetVolume(static_cast<BYTE>(m_nLevel));
  // Typing or spinning to 0 mutes the output, and any other level unmutes it.
  m_bMuted = m_nLevel == 0;
  m_pOutput->SetMute(m_bMuted);
  EndOutputLevelEdit();
}

void COutPut2Dlg::OnLevelSlider() {
  // Same rule as OnOutputLevel. The HasOutput check is made by OnSliderPosition before this is
  // called.
  m_nLevel = LevelControls().FollowSlider();
  m_bMuted = m_nLevel == 0;
  m_pOutput->SetMute(m_bMuted);
  m_pOutput->SetVolume(static_cast<BYTE>(m_nLevel));
  EndOutputLevelEdit();
}

void COutPut2Dlg::OnOutputMute() {
  if (!HasOutput()) return;
  // The toggle starts from the model's mute flag and volume, not from the controls.
  const PageLevelRules::Toggled toggled = PageLevelRules::ToggleMute(m_pOutput->IsMuted() != FALSE, m_pOutput->GetVolume());
  m_bMuted = toggled.muted;
  m_nLevel = toggled.level;
  LevelControls().ShowLevel(toggled.shown, m_bMuted);
  m_pOutput->SetVolume(static_cast<BYTE>(m_nLevel));
  m_pOutput->SetMute(m_bMuted);
  EndOutputLevelEdit();
}

void COutPut2Dlg::OnThreshold() {
  if (!HasOutput()) return;
  m_nThreshold = m_ThresholdSpin.GetPos();
  m_pOutput->SetThreshold(static_cast<WORD>(m_nThreshold));
  Propagate(OutputLinkEdit::Threshold);
}

// ---------------------------------------------------------------------------------------------
// Crossover

bool COutPut2Dlg::FilterEditSpreads(const CFilter& filter) const {
  // An edit spreads to the linked outputs unless the edited filter is sub-limited while
  // g_bSubLpfLimitOn is set.
  return PassFilterEditSpreads(filter.IsSubLimited(), g_bSubLpfLimitOn != FALSE);
}

void COutPut2Dlg::OnHighPassFreq() {
  if (!HasOutput()) return;
  // Both filters are fetched, because StoreFrequency is given the edited filter first and the same
  // output's other filter second.
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  m_nFreq = m_PassFilters.TypedFrequency(CPassFilterControls::kHighPass);
  if (m_PassFilters.StoreFrequency(CPassFilterControls::kHighPass, m_nFreq, *m_pHighPass, *m_pLowPass) &&
      FilterEditSpreads(*m_pHighPass))
    Propagate(OutputLinkEdit::HighPassFreq);
  // The graph band is selected even when StoreFrequency returned false.
  SelectGraphBand(kHighPassBand);
}

void COutPut2Dlg::OnLowPassFreq() {
  if (!HasOutput()) return;
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  const int typed = m_PassFilters.TypedFrequency(CPassFilterControls::kLowPass);
  // On the subwoofer view with the limit on, CappedLowPass can change the typed value against
  // g_nSubLpfLimit. The spin is then moved so that the page shows the value actually stored.
  m_nFreq = PassFilterRules::CappedLowPass(typed, g_nCurView == SUB_OUTPUT_VIEW, g_bSubLpfLimitOn != FALSE,
                                           g_nSubLpfLimit);
  if (m_nFreq != typed) m_PassFilters.m_Spin[CPassFilterControls::kLowPass].SetPos(m_nFreq);
  // The filter order is reversed from the high-pass case: the low-pass is the edited filter here.
  if (m_PassFilters.StoreFrequency(CPassFilterControls::kLowPass, m_nFreq, *m_pLowPass, *m_pHighPass) &&
      FilterEditSpreads(*m_pLowPass))
    Propagate(OutputLinkEdit::LowPassFreq);
  SelectGraphBand(kLowPassBand);
}

void COutPut2Dlg::OnPassShape(CPassFilterControls::Side side, bool kind) {
  if (!HasOutput()) return;
  // A negative choice means no usable selection, and the filter is left as it is.
  const int selected = m_PassFilters.ChosenShape(side, kind);
  if (selected < 0) return;
  const bool highPass = side == CPassFilterControls::kHighPass;
  // The filter is taken from m_pOutput directly, not from the cached m_pHighPass or m_pLowPass.
  CFilter* filter = highPass ? m_pOutput->GetHPF() : m_pOutput->GetLPF();
  if (kind) {
    m_nKind = selected;
    filter->SetKind(selected);
  } else {
    m_nSlope = selected;
    filter->SetSlope(selected);
  }
  // Side and kind together pick one of four link edits, and the shape edits spread under the same
  // sub-limit rule as frequencies.
  if (FilterEditSpreads(*filter)) {
    if (highPass)
      Propagate(kind ? OutputLinkEdit::HighPassKind : OutputLinkEdit::HighPassSlope);
    else
      Propagate(kind ? OutputLinkEdit::LowPassKind : OutputLinkEdit::LowPassSlope);
  }
  SelectGraphBand(highPass ? kHighPassBand : kLowPassBand);
}

void COutPut2Dlg::OnHighPassKind() { OnPassShape(CPassFilterControls::kHighPass, true); }
void COutPut2Dlg::OnHighPassSlope() { OnPassShape(CPassFilterControls::kHighPass, false); }
void COutPut2Dlg::OnLowPassKind() { OnPassShape(CPassFilterControls::kLowPass, true); }
void COutPut2Dlg::OnLowPassSlope() { OnPassShape(CPassFilterControls::kLowPass, false); }

void COutPut2Dlg::UpdatePassFilter(int band) {
  // The output is read again from the selection rather than taken from the m_pOutput of the last
  // refresh.
  if (!GetSafeHwnd() || !m_pOutRoute || !m_pViewSelection) return;
  m_pOutput = m_pOutRoute->GetOutput(m_pViewSelection->channel);
  if (!m_pOutput) return;
  // Any other band only leads to the graph redraw below.
  if (band == kHighPassBand || band == kLowPassBand) {
    const bool highPass = band == kHighPassBand;
    CFilter* filter = highPass ? m_pOutput->GetHPF() : m_pOutput->GetLPF();
    m_PassFilters.ShowFrequency(highPass ? CPassFilterControls::kHighPass : CPassFilterControls::kLowPass, *filter);
    // A spared sub-limited filter still shows its new frequency, but this return comes before the
    // graph redraw.
    if (!FilterEditSpreads(*filter)) return;
    // A drag edit copies both the frequency and the filter shape to the linked outputs.
    const std::vector<int> written = PropagateOutputEdit(
        highPass ? OutputLinkEdit::HighPassDrag : OutputLinkEdit::LowPassDrag, OutputLinkGroups::Current());
    // The graph keeps this band selected only when at least one linked output was written.
    if (!written.empty() && m_pMainDlg) m_pMainDlg->m_Graph.m_nSelBand = band;
  }
  if (m_pMainDlg) m_pMainDlg->m_Graph.Redraw();
}

LRESULT COutPut2Dlg::OnGraphBandChanged(WPARAM band, LPARAM) {
  const int b = static_cast<int>(band);
  // Bands below 7 are handled by the output EQ page, while bands 7 and up go to UpdatePassFilter.
  if (b < kFirstPassBand) {
    if (m_pMainDlg) m_pMainDlg->m_OutputEqPage.UpdateBand(b);
  } else {
    UpdatePassFilter(b);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Sliders and painting

void COutPut2Dlg::OnSliderPosition(WPARAM id) {
  // Every slider of the page reports here with its id, which is matched against each column's
  // slider and against the level slider.
  if (!HasOutput()) return;
  for (int c = 0; c < kColumnCount; ++c)
    if (id == static_cast<WPARAM>(kColumns[c].sliderId)) OnMixSlider(c);
  if (id == static_cast<WPARAM>(kLevelSliderId)) OnLevelSlider();
}

CBitmap& COutPut2Dlg::Background() {
  // The 7.1 backgrounds replace the usual one only while m_nMic2Source is kSevenOneSource.
  // ApplyLocks updates that value on each refresh.
  if (m_nMic2Source != kSevenOneSource) return CChannelPage::Background();
  return g_bChinese ? m_bmpBackSevenOneCn : m_bmpBackSevenOneEn;
}
