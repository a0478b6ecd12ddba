#include "pages/OutPut2Dlg.h"
#include "controls/LevelControls.h"
#include "controls/KeyFilter.h"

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
#include "platform/ui/CDC.h"

namespace {

// One mix column: its controls, the model's slot it edits (by meaning: the model alone knows
// where each source sits in the records), the edits the link group copies, and its lock flags.
struct MixColumn {
  int sliderId, editId, spinId, muteId, polarityId;
  BYTE (CKTV_OutData::*getLevel)() const;
  void (CKTV_OutData::*setLevel)(BYTE);
  BOOL (CKTV_OutData::*isMuted)() const;
  void (CKTV_OutData::*setMute)(BOOL);
  BYTE (CKTV_OutData::*getPolarity)() const;
  void (CKTV_OutData::*setPolarity)(BYTE);
  OutputLinkEdit levelEdit, muteEdit, polarityEdit;
  int lockFlag, polarityLockFlag;
};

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
constexpr int kLevelSliderId = 1636, kLevelEditId = 1635, kLevelSpinId = 1144, kMuteId = 1634;
constexpr int kThresholdEditId = 1525, kThresholdSpinId = 1162, kIndicatorId = 1141, kLampId = 1524;

constexpr int kLevelKind = 13, kThresholdKind = 24, kHighPassKind = 8, kLowPassKind = 9;
constexpr double kThresholdScale = 0.1, kThresholdOffset = 30.0;
constexpr int kThresholdOff = 500;
constexpr int kLevelTextLimit = 6;
constexpr int kHighPassBand = 7, kLowPassBand = 8;
constexpr int kFirstPassBand = kHighPassBand;

// Output lock flags of the page (the crossover and level ones are shared with the main panel).
constexpr int kLockThreshold = 0;

constexpr UINT kBackCn = 261, kBackEn = 624, kBackSevenOneCn = 627, kBackSevenOneEn = 628;
constexpr UINT kTitleCn = 4000, kTitleEn = 4010, kLevelTitleCn = 4020, kLevelTitleEn = 4030;
constexpr UINT kMixChannel = 266, kMixThumb = 267, kMixThumbActive = 275;
constexpr UINT kLevelChannel = 198, kLevelThumb = 199, kLevelThumbActive = 279;
constexpr UINT kMuteCn = 3415, kMuteEn = 3421, kMuteDisabled = 3414;
constexpr UINT kPolarityFaces = 3450, kColumnDisabled = 3458;
constexpr UINT kIndicatorOff = 196, kIndicatorOn = 197;
constexpr COLORREF kThumbKey = 0xFF000000;

void SetSixBitmaps(CBitButton& button, UINT first) {
  button.SetBitmaps(first, first + 1, first + 2, first + 3, first + 4, first + 5);
}

void ShowWindowIf(CWnd& wnd, bool shown) { wnd.ShowWindow(shown ? SW_SHOW : SW_HIDE); }

}  // namespace

BEGIN_MESSAGE_MAP(COutPut2Dlg, CDialog)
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
  ON_MESSAGE(WM_SLIDER_MOVING, &COutPut2Dlg::OnSliderMoving)
  ON_MESSAGE(WM_SLIDER_MOVED, &COutPut2Dlg::OnSliderMoved)
END_MESSAGE_MAP()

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
  DDX_Control(dx, kHighPassKindId, m_HighPassKind);
  DDX_Control(dx, kHighPassEditId, m_HighPassEdit);
  DDX_Control(dx, kHighPassSpinId, m_HighPassSpin);
  DDX_Control(dx, kHighPassSlopeId, m_HighPassSlope);
  DDX_Control(dx, kLowPassKindId, m_LowPassKind);
  DDX_Control(dx, kLowPassEditId, m_LowPassEdit);
  DDX_Control(dx, kLowPassSpinId, m_LowPassSpin);
  DDX_Control(dx, kLowPassSlopeId, m_LowPassSlope);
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
  CBitmap size;
  BITMAP info{};
  if (size.LoadBitmap(kBackCn) && size.GetBitmap(&info)) {
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    MoveWindow(rect.left, rect.top, info.bmWidth, info.bmHeight);
  }
  PageControls::FillCombo(m_HighPassKind, PageControls::KindNames(), PageControls::kKindCount, -1);
  PageControls::FillCombo(m_LowPassKind, PageControls::KindNames(), PageControls::kKindCount, -1);
  SetUpControls();
  LoadSkin();
  ApplyLanguageSkin();
  return TRUE;
}

void COutPut2Dlg::SetUpControls() {
  m_HighPassSpin.SetBuddy(&m_HighPassEdit);
  m_HighPassEdit.SetValueKind(kHighPassKind);
  m_HighPassSpin.SetRange32(CFilter::MIN_FREQ, CFilter::MAX_FREQ);
  m_LowPassSpin.SetBuddy(&m_LowPassEdit);
  m_LowPassEdit.SetValueKind(kLowPassKind);
  m_LowPassSpin.SetRange32(CFilter::MIN_FREQ, CFilter::MAX_FREQ);
  for (int c = 0; c < kColumnCount; ++c) {
    m_MixSpin[c].SetBuddy(&m_MixEdit[c]);
    m_MixEdit[c].SetScale(1.0);
    m_MixEdit[c].SetValueKind(kLevelKind);
    m_MixSpin[c].SetRange32(0, PageLevelRules::kFullScale);
    m_MixEdit[c].SetLimitText(kLevelTextLimit);
    CBitmapSlider& slider = m_MixSlider[c];
    slider.SetChannelBitmap(kMixChannel);
    slider.SetThumbBitmap(kMixThumb, kMixThumbActive, TRUE, kThumbKey);
    slider.SetMargin(23, 0, 0, 0);
    slider.SetVertical(TRUE);
    slider.SetRange(0, PageLevelRules::kFullScale, FALSE);
    slider.SetPos(0);
  }
  m_ThresholdSpin.SetBuddy(&m_ThresholdEdit);
  m_ThresholdEdit.SetOffset(kThresholdOffset);
  m_ThresholdEdit.SetScale(kThresholdScale);
  m_ThresholdEdit.SetValueKind(kThresholdKind);
  m_ThresholdSpin.SetRange32(0, kThresholdOff);
  SetupLevelPair(m_LevelSpin, m_LevelEdit, kLevelKind, PageLevelRules::kFullScale, kLevelTextLimit);
  SetupLevelSlider(m_LevelSlider, {kLevelChannel, kLevelThumb, kLevelThumbActive, 22}, PageLevelRules::kFullScale);
  m_MuteButton.SetDisabledBitmaps(kMuteDisabled, kMuteDisabled);
  // Disabled by the template: it always shows one of these two.
  m_LimitIndicator.SetDisabledBitmaps(kIndicatorOff, kIndicatorOn);
  m_Lamp.Layout();
  m_Lamp.SetLevel(0);
}

void COutPut2Dlg::LoadSkin() {
  m_bmpBackCn.LoadBitmap(kBackCn);
  m_bmpBackEn.LoadBitmap(kBackEn);
  m_bmpBackSevenOneCn.LoadBitmap(kBackSevenOneCn);
  m_bmpBackSevenOneEn.LoadBitmap(kBackSevenOneEn);
  for (int c = 0; c < kColumnCount; ++c) {
    SetSixBitmaps(m_MixPolarity[c], kPolarityFaces);
    m_MixPolarity[c].SetDisabledBitmaps(kColumnDisabled, kColumnDisabled);
    m_MixMute[c].SetDisabledBitmaps(kColumnDisabled, kColumnDisabled);
  }
}

void COutPut2Dlg::ApplyLanguageSkin() {
  if (!GetSafeHwnd()) return;
  const UINT mute = g_bChinese ? kMuteCn : kMuteEn;
  for (CBitButton& button : m_MixMute) SetSixBitmaps(button, mute);
  SetSixBitmaps(m_MuteButton, mute);
  LoadTitles();
  Invalidate(FALSE);
}

void COutPut2Dlg::LoadTitles() {
  m_Title.SetBitmap(nullptr);
  m_LevelTitle.SetBitmap(nullptr);
  m_bmpTitle.DeleteObject();
  m_bmpLevelTitle.DeleteObject();
  if (m_nOutput < 0 || m_nOutput >= OUTPUT_COUNT) return;
  const UINT output = static_cast<UINT>(m_nOutput);
  const bool chinese = g_bChinese;
  m_bmpTitle.LoadBitmap((chinese ? kTitleCn : kTitleEn) + output);
  m_bmpLevelTitle.LoadBitmap((chinese ? kLevelTitleCn : kLevelTitleEn) + output);
  m_Title.SetBitmap(m_bmpTitle);
  m_LevelTitle.SetBitmap(m_bmpLevelTitle);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void COutPut2Dlg::RefreshFromData() {
  if (!GetSafeHwnd() || !m_pOutRoute || !m_pViewSelection) return;
  m_nOutput = m_pViewSelection->channel;
  m_pOutput = m_pOutRoute->GetOutput(m_nOutput);
  if (!m_pOutput) return;
  RefreshPassFilterValues();
  for (int c = 0; c < kColumnCount; ++c) RefreshMixColumn(c);
  for (int c = 0; c < kColumnCount; ++c) {
    m_nPolarity[c] = (m_pOutput->*kColumns[c].getPolarity)();
    m_MixPolarity[c].SetCheck(m_nPolarity[c] != 0);
  }
  m_nThreshold = m_pOutput->GetThreshold();
  PageControls::ShowInSpin(m_ThresholdSpin, m_nThreshold);
  if (m_pMainDlg) m_pMainDlg->m_Graph.SetOwnerPage(this);
  RefreshMute(m_nOutput);
  ApplyLocks();
  LoadTitles();
  Invalidate(FALSE);
}

void COutPut2Dlg::RefreshPassFilterValues() {
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  PageControls::ShowInSpin(m_HighPassSpin, m_pHighPass->GetFreq());
  PageControls::ShowInSpin(m_LowPassSpin, m_pLowPass->GetFreq());
  auto select = [](CComboBox& combo, int index) {
    combo.SetCurSel(index >= 0 && index < combo.GetCount() ? index : -1);
  };
  select(m_HighPassSlope, m_pHighPass->GetSlope());
  select(m_HighPassKind, m_pHighPass->GetKind());
  select(m_LowPassSlope, m_pLowPass->GetSlope());
  select(m_LowPassKind, m_pLowPass->GetKind());
}

void COutPut2Dlg::RefreshMixColumn(int column) {
  const MixColumn& c = kColumns[column];
  const PageLevelRules::Shown shown =
      PageLevelRules::ForLevel((m_pOutput->*c.getLevel)(), (m_pOutput->*c.isMuted)() != FALSE);
  m_MixSpin[column].SetPos(shown.spin);
  m_MixSlider[column].SetPos(shown.slider);
  m_MixMute[column].SetCheck(shown.muteChecked);
}

void COutPut2Dlg::RefreshMute(int output) {
  if (!GetSafeHwnd() || !m_pOutRoute) return;
  const CKTV_OutData* shownOutput = m_pOutRoute->GetOutput(output);
  if (!shownOutput) return;
  // The model's level is shown as it is, 0 included, so the page never differs from the model.
  const PageLevelRules::Shown shown = PageLevelRules::ForLevel(shownOutput->GetVolume(), shownOutput->IsMuted() != FALSE);
  m_MuteButton.SetCheck(shown.muteChecked);
  m_LevelSlider.SetPos(shown.slider);
  m_LevelSpin.SetPos(shown.spin);
}

void COutPut2Dlg::ApplyLocks() {
  const bool level = g_bLockOutput[LOCK_OUTPUT_VOLUME] != 0;
  m_MuteButton.EnableWindow(!level);
  m_LevelSpin.SetLock(level);
  ShowWindowIf(m_LevelSlider, !level);
  for (int c = 0; c < kColumnCount; ++c) m_MixPolarity[c].EnableWindow(g_bLockOutput[kColumns[c].polarityLockFlag] == 0);
  for (int c : {kEffectColumn, kMicColumn, kMusicColumn}) ApplyColumnLock(c);
  RefreshSecondMicSource();
  ApplyCrossoverLock();
  const bool threshold = g_bLockOutput[kLockThreshold] != 0;
  m_ThresholdEdit.SetLock(threshold);
  m_ThresholdSpin.EnableWindow(!threshold);
}

void COutPut2Dlg::ApplyColumnLock(int column) {
  const bool locked = g_bLockOutput[kColumns[column].lockFlag] != 0;
  m_MixMute[column].EnableWindow(!locked);
  m_MixEdit[column].SetLock(locked);
  m_MixSpin[column].EnableWindow(!locked);
  ShowWindowIf(m_MixSlider[column], !locked);
}

void COutPut2Dlg::RefreshSecondMicSource() {
  m_pSecondMic = m_pInRoute ? m_pInRoute->GetMic(1) : nullptr;
  m_nMic2Source = m_pSecondMic ? m_pSecondMic->GetSignalSource() : 0;
  const bool music = m_nMic2Source != kSevenOneSource;
  ShowWindowIf(m_MixMute[kMusicColumn], music);
  ShowWindowIf(m_MixEdit[kMusicColumn], music);
  ShowWindowIf(m_MixSpin[kMusicColumn], music);
  ShowWindowIf(m_MixSlider[kMusicColumn], music && g_bLockOutput[kColumns[kMusicColumn].lockFlag] == 0);
  ShowWindowIf(m_MixPolarity[kMusicColumn], music);
}

void COutPut2Dlg::ApplyCrossoverLock() {
  const bool locked = g_bLockOutput[LOCK_OUTPUT_CROSSOVER] != 0;
  m_HighPassEdit.SetLock(locked);
  m_LowPassEdit.SetLock(locked);
  m_HighPassSpin.EnableWindow(!locked);
  m_LowPassSpin.EnableWindow(!locked);
  if (locked) {
    for (CComboBox* combo : {&m_HighPassKind, &m_HighPassSlope, &m_LowPassKind, &m_LowPassSlope})
      PageControls::LockCombo(*combo);
    return;
  }
  using namespace PageControls;
  FillCombo(m_HighPassSlope, SlopeNames(), kSlopeCount, -1);
  FillCombo(m_LowPassSlope, SlopeNames(), kSlopeCount, -1);
  FillCombo(m_HighPassKind, KindNames(), kKindCount, -1);
  FillCombo(m_LowPassKind, KindNames(), kKindCount, -1);
  RefreshPassFilterValues();
}

// ---------------------------------------------------------------------------------------------
// Mix columns

void COutPut2Dlg::Propagate(OutputLinkEdit edit) { PropagateOutputEdit(edit, OutputLinkGroups::Current()); }

void COutPut2Dlg::OnMixLevelCommand(UINT id) { OnMixLevel(static_cast<int>(id - kColumns[0].editId) % kColumnCount); }

void COutPut2Dlg::OnMixMuteCommand(UINT id) { OnMixMute(static_cast<int>(id - kColumns[0].muteId)); }

void COutPut2Dlg::OnMixLevel(int column) {
  if (!HasOutput() || column < 0 || column >= kColumnCount) return;
  const MixColumn& c = kColumns[column];
  m_nLevel = m_MixSpin[column].GetPos();
  m_MixMute[column].SetCheck(m_nLevel == 0);
  m_MixSlider[column].SetPos(PageLevelRules::SliderPos(m_nLevel));
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  Propagate(c.levelEdit);
}

void COutPut2Dlg::OnMixSlider(int column) {
  const MixColumn& c = kColumns[column];
  m_nLevel = PageLevelRules::LevelAt(m_MixSlider[column].GetPos());
  m_MixSpin[column].SetPos(m_nLevel);
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  Propagate(c.levelEdit);
  m_bMuted = m_nLevel == 0;
  m_MixMute[column].SetCheck(m_bMuted);
  (m_pOutput->*c.setMute)(m_bMuted);
}

void COutPut2Dlg::OnMixMute(int column) {
  if (!HasOutput() || column < 0 || column >= kColumnCount) return;
  const MixColumn& c = kColumns[column];
  BOOL muted = (m_pOutput->*c.isMuted)();
  const int stored = (m_pOutput->*c.getLevel)();
  if (stored == 0) muted = TRUE;
  m_nLevel = PageLevelRules::ToggleLevel(stored);
  const int shown = muted ? m_nLevel : 0;
  m_MixMute[column].SetCheck(!muted);
  m_MixSlider[column].SetPos(PageLevelRules::SliderPos(shown));
  m_MixSpin[column].SetPos(shown);
  (m_pOutput->*c.setLevel)(static_cast<BYTE>(m_nLevel));
  m_bMuted = !muted;
  (m_pOutput->*c.setMute)(m_bMuted);
  Propagate(c.muteEdit);
}

void COutPut2Dlg::ToggleMixPolarity(int column) {
  if (!HasOutput()) return;
  const MixColumn& c = kColumns[column];
  m_nPolarity[column] = (m_pOutput->*c.getPolarity)() ? 0 : 1;
  m_MixPolarity[column].SetCheck(m_nPolarity[column] != 0);
  (m_pOutput->*c.setPolarity)(static_cast<BYTE>(m_nPolarity[column]));
  Propagate(c.polarityEdit);
}

// ---------------------------------------------------------------------------------------------
// Output level, mute and limiter

void COutPut2Dlg::EndOutputLevelEdit() {
  if (m_pMainDlg) m_pMainDlg->RefreshOutputMuteButton(m_nOutput);
  const std::vector<int> written = PropagateOutputEdit(OutputLinkEdit::VolumeAndMute, OutputLinkGroups::Current());
  if (m_pMainDlg)
    for (int j : written) m_pMainDlg->RefreshOutputMuteButton(j);
}

void COutPut2Dlg::OnOutputLevel() {
  if (!HasOutput()) return;
  m_nLevel = m_LevelSpin.GetPos();
  m_LevelSlider.SetPos(PageLevelRules::SliderPos(m_nLevel));
  m_pOutput->SetVolume(static_cast<BYTE>(m_nLevel));
  m_bMuted = m_nLevel == 0;
  m_pOutput->SetMute(m_bMuted);
  m_MuteButton.SetCheck(m_bMuted);
  EndOutputLevelEdit();
}

void COutPut2Dlg::OnLevelSlider() {
  m_nLevel = PageLevelRules::LevelAt(m_LevelSlider.GetPos());
  m_bMuted = m_nLevel == 0;
  m_MuteButton.SetCheck(m_bMuted);
  m_pOutput->SetMute(m_bMuted);
  m_pOutput->SetVolume(static_cast<BYTE>(m_nLevel));
  m_LevelSpin.SetPos(m_nLevel);
  EndOutputLevelEdit();
}

void COutPut2Dlg::OnOutputMute() {
  if (!HasOutput()) return;
  m_bMuted = !m_pOutput->IsMuted();
  m_nLevel = PageLevelRules::ToggleLevel(m_pOutput->GetVolume());
  const int shown = m_bMuted ? 0 : m_nLevel;
  m_MuteButton.SetCheck(m_bMuted);
  m_LevelSlider.SetPos(PageLevelRules::SliderPos(shown));
  m_LevelSpin.SetPos(shown);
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
  return PassFilterEditSpreads(filter.IsSubLimited(), g_bSubLpfLimitOn != FALSE);
}

void COutPut2Dlg::SelectGraphBand(int band) {
  if (!m_pMainDlg) return;
  m_pMainDlg->m_Graph.m_nSelBand = band;
  m_pMainDlg->m_Graph.Redraw();
}

void COutPut2Dlg::OnHighPassFreq() {
  if (!HasOutput()) return;
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  m_nFreq = m_HighPassSpin.GetPos();
  if (PassFilterRules::HighPassFits(m_nFreq, m_pLowPass->GetFreq())) {
    m_pHighPass->SetFreq(m_nFreq);
    if (FilterEditSpreads(*m_pHighPass)) Propagate(OutputLinkEdit::HighPassFreq);
  } else {
    m_HighPassSpin.SetPos(m_pHighPass->GetFreq());
  }
  SelectGraphBand(kHighPassBand);
}

void COutPut2Dlg::OnLowPassFreq() {
  if (!HasOutput()) return;
  m_pHighPass = m_pOutput->GetHPF();
  m_pLowPass = m_pOutput->GetLPF();
  const int typed = m_LowPassSpin.GetPos();
  m_nFreq = PassFilterRules::CappedLowPass(typed, g_nCurView == SUB_OUTPUT_VIEW, g_bSubLpfLimitOn != FALSE,
                                           g_nSubLpfLimit);
  if (m_nFreq != typed) m_LowPassSpin.SetPos(m_nFreq);
  if (PassFilterRules::LowPassFits(m_nFreq, m_pHighPass->GetFreq())) {
    m_pLowPass->SetFreq(m_nFreq);
    if (FilterEditSpreads(*m_pLowPass)) Propagate(OutputLinkEdit::LowPassFreq);
  } else {
    m_LowPassSpin.SetPos(m_pLowPass->GetFreq());
  }
  SelectGraphBand(kLowPassBand);
}

void COutPut2Dlg::OnPassShape(CComboBox& combo, bool highPass, bool kind) {
  if (!HasOutput()) return;
  const int selected = combo.GetCurSel();
  if (selected < 0) return;
  CFilter* filter = highPass ? m_pOutput->GetHPF() : m_pOutput->GetLPF();
  if (kind) {
    m_nKind = selected;
    filter->SetKind(selected);
  } else {
    m_nSlope = selected;
    filter->SetSlope(selected);
  }
  if (FilterEditSpreads(*filter)) {
    if (highPass)
      Propagate(kind ? OutputLinkEdit::HighPassKind : OutputLinkEdit::HighPassSlope);
    else
      Propagate(kind ? OutputLinkEdit::LowPassKind : OutputLinkEdit::LowPassSlope);
  }
  SelectGraphBand(highPass ? kHighPassBand : kLowPassBand);
}

void COutPut2Dlg::OnHighPassKind() { OnPassShape(m_HighPassKind, true, true); }
void COutPut2Dlg::OnHighPassSlope() { OnPassShape(m_HighPassSlope, true, false); }
void COutPut2Dlg::OnLowPassKind() { OnPassShape(m_LowPassKind, false, true); }
void COutPut2Dlg::OnLowPassSlope() { OnPassShape(m_LowPassSlope, false, false); }

void COutPut2Dlg::UpdatePassFilter(int band) {
  if (!GetSafeHwnd() || !m_pOutRoute || !m_pViewSelection) return;
  m_pOutput = m_pOutRoute->GetOutput(m_pViewSelection->channel);
  if (!m_pOutput) return;
  if (band == kHighPassBand || band == kLowPassBand) {
    const bool highPass = band == kHighPassBand;
    CFilter* filter = highPass ? m_pOutput->GetHPF() : m_pOutput->GetLPF();
    PageControls::ShowInSpin(highPass ? m_HighPassSpin : m_LowPassSpin, filter->GetFreq());
    if (!FilterEditSpreads(*filter)) return;
    const std::vector<int> written = PropagateOutputEdit(
        highPass ? OutputLinkEdit::HighPassDrag : OutputLinkEdit::LowPassDrag, OutputLinkGroups::Current());
    if (!written.empty() && m_pMainDlg) m_pMainDlg->m_Graph.m_nSelBand = band;
  }
  if (m_pMainDlg) m_pMainDlg->m_Graph.Redraw();
}

LRESULT COutPut2Dlg::OnGraphBandChanged(WPARAM band, LPARAM) {
  const int b = static_cast<int>(band);
  if (b < kFirstPassBand) {
    if (m_pMainDlg) m_pMainDlg->m_OutputEqPage.UpdateBand(b);
  } else {
    UpdatePassFilter(b);
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Sliders, painting and keys

LRESULT COutPut2Dlg::OnSliderMoving(WPARAM id, LPARAM) {
  OnSliderPosition(id);
  return 0;
}

LRESULT COutPut2Dlg::OnSliderMoved(WPARAM id, LPARAM) {
  OnSliderPosition(id);
  return 0;
}

void COutPut2Dlg::OnSliderPosition(WPARAM id) {
  if (!HasOutput()) return;
  for (int c = 0; c < kColumnCount; ++c)
    if (id == static_cast<WPARAM>(kColumns[c].sliderId)) OnMixSlider(c);
  if (id == static_cast<WPARAM>(kLevelSliderId)) OnLevelSlider();
}

void COutPut2Dlg::OnPaint() {
  CPaintDC dc(this);
  const bool sevenOne = m_nMic2Source == kSevenOneSource;
  CBitmap& background = g_bChinese ? (sevenOne ? m_bmpBackSevenOneCn : m_bmpBackCn)
                                   : (sevenOne ? m_bmpBackSevenOneEn : m_bmpBackEn);
  DrawBitmap(dc, background);
}

BOOL COutPut2Dlg::PreTranslateMessage(MSG* msg) {
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}
