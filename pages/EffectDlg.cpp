/*
 * Runs the effect page. The kPairs and kPolarities tables tie each echo, reverb or polarity
 * control to a model getter, a setter and a lock flag, so one handler per kind serves all of them
 * by index. RefreshFromData reads the model into the controls and cached fields and applies
 * g_bLockEffect. The command handlers go the other way, writing each edit into m_pData. The effect
 * level's edit, spin, slider and mute button move together through CLevelControlSet, and each
 * level change is mirrored on the main panel's effect controls. Pass-filter edits go through
 * m_PassFilters and select the matching graph band.
 */
#include "pages/EffectDlg.h"
#include "controls/SpinDisplay.h"
#include "controls/LevelControls.h"

#include <algorithm>

#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/UserMessages.h"
#include "pages/PageLevelRules.h"
#include "pages/PageControls.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CRgn.h"

namespace {

// One echo or reverb value: its pair of controls, how the edit shows it, its range, the model's
// getter of what is shown and its setter, and the effect lock flag that guards it.
struct ValuePair {
  // Control IDs of the edit and its buddy spin, then the value kind handed to the edit.
  int editId, spinId, kind;
  double scale;  // 0: the kind's own
  // The spin's inclusive range: every row starts at 0 and ends at the model's maximum for that
  // value.
  int lower, upper;
  // Reads the value as the page shows it. The setter below takes the spin position back as a byte.
  BYTE (CKTV_Data::*get)() const;
  void (CKTV_Data::*set)(BYTE);
  // Index into g_bLockEffect: a non-zero flag there locks the edit and disables the spin.
  int lockFlag;
};

using D = CKTV_Data;
// Indexed by CEffectDlg::Value, so the rows must stay in that enum's order: reverb rows first,
// then left echo, then right echo.
constexpr ValuePair kPairs[CEffectDlg::kValueCount] = {
    {1628, 1180, 21, 0.0, 0, D::MAX_REVERB_TIME, &D::GetShownReverbTime, &D::SetReverbTime, 14},
    {1624, 1625, 20, 1.0, 0, D::MAX_PRE_DELAY, &D::GetShownReverbPreDelay, &D::SetReverbPreDelay, 13},
    {1149, 1626, 13, 1.0, 0, D::MAX_PERCENT, &D::GetShownReverbLevel, &D::SetReverbLevel, 12},
    {1150, 1627, 14, 0.0, 0, D::MAX_DAMP, &D::GetShownReverbDamp, &D::SetReverbDamp, 11},
    {1600, 1596, 22, 1.0, 0, D::MAX_ECHO_DELAY, &D::GetShownLeftEchoDelay, &D::SetLeftEchoDelay, 9},
    {1146, 1597, 15, 1.0, 0, D::MAX_PRE_DELAY, &D::GetShownLeftEchoPreDelay, &D::SetLeftEchoPreDelay, 8},
    {1595, 1598, 13, 1.0, 0, D::MAX_ECHO_REPEAT, &D::GetShownLeftEchoRepeat, &D::SetLeftEchoRepeat, 7},
    {1151, 1599, 14, 0.0, 0, D::MAX_DAMP, &D::GetShownLeftEchoDamp, &D::SetLeftEchoDamp, 6},
    {1512, 1513, 22, 1.0, 0, D::MAX_ECHO_DELAY, &D::GetShownRightEchoDelay, &D::SetRightEchoDelay, 4},
    {1504, 1505, 15, 1.0, 0, D::MAX_PRE_DELAY, &D::GetShownRightEchoPreDelay, &D::SetRightEchoPreDelay, 3},
    {1506, 1507, 13, 1.0, 0, D::MAX_ECHO_REPEAT, &D::GetShownRightEchoRepeat, &D::SetRightEchoRepeat, 2},
    {1546, 1161, 14, 0.0, 0, D::MAX_DAMP, &D::GetShownRightEchoDamp, &D::SetRightEchoDamp, 1},
};
// The inclusive index ranges that RefreshValues and ApplyValueLocks walk. They hold only while the
// echo values and the reverb values each stay contiguous in the enum.
constexpr int kFirstEcho = CEffectDlg::kLeftEchoDelay, kLastEcho = CEffectDlg::kRightEchoDamp;
constexpr int kFirstReverb = CEffectDlg::kReverbTime, kLastReverb = CEffectDlg::kReverbDamp;

struct PolarityButton {
  int buttonId, indicatorId;
  BYTE (CKTV_Data::*get)() const;
  void (CKTV_Data::*set)(BYTE);
  int lockFlag;
};

// Indexed by CEffectDlg::Polarity, in that enum's order. Each button has an indicator that mirrors
// its check state.
constexpr PolarityButton kPolarities[CEffectDlg::kPolarityCount] = {
    {1141, 1629, &CKTV_Data::GetReverbPolarity, &CKTV_Data::SetReverbPolarity, 10},
    {1605, 1139, &CKTV_Data::GetLeftEchoPolarity, &CKTV_Data::SetLeftEchoPolarity, 5},
    {1606, 1140, &CKTV_Data::GetRightEchoPolarity, &CKTV_Data::SetRightEchoPolarity, 0},
};

constexpr int kHighPassKindId = 1002, kHighPassSlopeId = 1164, kLowPassKindId = 1163, kLowPassSlopeId = 1165;
constexpr int kHighPassEditId = 1594, kHighPassSpinId = 1145, kLowPassEditId = 1147, kLowPassSpinId = 1162;
// Each filter's kind combo, slope combo, frequency edit and spin, in the order
// CPassFilterControls::Ids takes them.
constexpr CPassFilterControls::Ids kHighPassIds{kHighPassKindId, kHighPassSlopeId, kHighPassEditId, kHighPassSpinId};
constexpr CPassFilterControls::Ids kLowPassIds{kLowPassKindId, kLowPassSlopeId, kLowPassEditId, kLowPassSpinId};
constexpr int kLevelEditId = 1540, kLevelSpinId = 1144, kLevelSliderId = 1537, kMuteId = 1138, kLampId = 1522;

constexpr int kLevelKind = 13;
constexpr int kValueTextLimit = 8, kLevelTextLimit = 6;
// Band numbers passed to SelectGraphBand. UpdatePassFilter uses the same 5 to tell a high-pass
// curve from a low-pass one.
constexpr int kHighPassBand = 5, kLowPassBand = 6;

// The main panel's effect controls the level is mirrored on.
constexpr int kPanelEffectOnId = 3624, kPanelEffectSliderId = 1617, kPanelEffectSpinId = 1181;

// Bitmaps.
constexpr UINT kBackCn = 250, kBackEn = 615, kShapeMask = 700;
constexpr COLORREF kCutColour = RGB(0, 0, 0);
constexpr UINT kSliderChannel = 198, kSliderThumb = 199, kSliderThumbActive = 279;
constexpr UINT kPolarityCn = 3020, kPolarityEn = 3030, kPolarityDisabled = 664;
constexpr UINT kMuteCn = 3415, kMuteEn = 3421, kMuteDisabled = 3414;
constexpr UINT kIndicatorOff = 3456, kIndicatorOn = 3457;

}  // namespace

// Each value's edit and spin send the same command, so typing and spinning both reach one handler,
// which reads the spin.
BEGIN_MESSAGE_MAP(CEffectDlg, CChannelPage)
  ON_COMMAND(1512, &CEffectDlg::OnRightEchoDelay)
  ON_COMMAND(1513, &CEffectDlg::OnRightEchoDelay)
  ON_COMMAND(1504, &CEffectDlg::OnRightEchoPreDelay)
  ON_COMMAND(1505, &CEffectDlg::OnRightEchoPreDelay)
  ON_COMMAND(1506, &CEffectDlg::OnRightEchoRepeat)
  ON_COMMAND(1507, &CEffectDlg::OnRightEchoRepeat)
  ON_COMMAND(1546, &CEffectDlg::OnRightEchoDamp)
  ON_COMMAND(1161, &CEffectDlg::OnRightEchoDamp)
  ON_COMMAND(1600, &CEffectDlg::OnLeftEchoDelay)
  ON_COMMAND(1596, &CEffectDlg::OnLeftEchoDelay)
  ON_COMMAND(1146, &CEffectDlg::OnLeftEchoPreDelay)
  ON_COMMAND(1597, &CEffectDlg::OnLeftEchoPreDelay)
  ON_COMMAND(1595, &CEffectDlg::OnLeftEchoRepeat)
  ON_COMMAND(1598, &CEffectDlg::OnLeftEchoRepeat)
  ON_COMMAND(1151, &CEffectDlg::OnLeftEchoDamp)
  ON_COMMAND(1599, &CEffectDlg::OnLeftEchoDamp)
  ON_COMMAND(1628, &CEffectDlg::OnReverbTime)
  ON_COMMAND(1180, &CEffectDlg::OnReverbTime)
  ON_COMMAND(1624, &CEffectDlg::OnReverbPreDelay)
  ON_COMMAND(1625, &CEffectDlg::OnReverbPreDelay)
  ON_COMMAND(1149, &CEffectDlg::OnReverbLevel)
  ON_COMMAND(1626, &CEffectDlg::OnReverbLevel)
  ON_COMMAND(1150, &CEffectDlg::OnReverbDamp)
  ON_COMMAND(1627, &CEffectDlg::OnReverbDamp)
  ON_COMMAND(kLevelEditId, &CEffectDlg::OnEffectLevel)
  ON_COMMAND(kLevelSpinId, &CEffectDlg::OnEffectLevel)
  ON_BN_CLICKED(kMuteId, &CEffectDlg::OnEffectMute)
  ON_BN_CLICKED(1605, &CEffectDlg::OnLeftEchoPolarity)
  ON_BN_CLICKED(1606, &CEffectDlg::OnRightEchoPolarity)
  ON_BN_CLICKED(1141, &CEffectDlg::OnReverbPolarity)
  ON_COMMAND(kHighPassEditId, &CEffectDlg::OnHighPassFreq)
  ON_COMMAND(kHighPassSpinId, &CEffectDlg::OnHighPassFreq)
  ON_COMMAND(kLowPassEditId, &CEffectDlg::OnLowPassFreq)
  ON_COMMAND(kLowPassSpinId, &CEffectDlg::OnLowPassFreq)
  ON_CBN_SELCHANGE(kHighPassKindId, &CEffectDlg::OnHighPassKind)
  ON_CBN_SELCHANGE(kHighPassSlopeId, &CEffectDlg::OnHighPassSlope)
  ON_CBN_SELCHANGE(kLowPassKindId, &CEffectDlg::OnLowPassKind)
  ON_CBN_SELCHANGE(kLowPassSlopeId, &CEffectDlg::OnLowPassSlope)
END_MESSAGE_MAP()

CEffectDlg::CEffectDlg(CWnd* parent) : CChannelPage(IDD, parent), m_PassFilters(kHighPassIds, kLowPassIds) {}

// The table-driven controls are bound by index, so every kPairs and kPolarities row needs matching
// controls in the template.
void CEffectDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  m_PassFilters.Bind(dx);
  for (int v = 0; v < kValueCount; ++v) {
    DDX_Control(dx, kPairs[v].editId, m_ValueEdit[v]);
    DDX_Control(dx, kPairs[v].spinId, m_ValueSpin[v]);
  }
  DDX_Control(dx, kLevelEditId, m_LevelEdit);
  DDX_Control(dx, kLevelSpinId, m_LevelSpin);
  DDX_Control(dx, kLevelSliderId, m_LevelSlider);
  DDX_Control(dx, kMuteId, m_MuteButton);
  for (int p = 0; p < kPolarityCount; ++p) {
    DDX_Control(dx, kPolarities[p].buttonId, m_PolarityButton[p]);
    DDX_Control(dx, kPolarities[p].indicatorId, m_PolarityIndicator[p]);
  }
  DDX_Control(dx, kLampId, m_Lamp);
}

// Shapes the window from the mask bitmap before the background and controls are set up. The client
// DC lives only inside its block, so it is gone before the rest runs.
BOOL CEffectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  {
    CClientDC dc(this);
    LoadBitmapToDC(&dc, kShapeMask, kCutColour);
  }
  LoadBackground(kBackCn, kBackEn);
  SetUpControls();
  ApplyLanguageSkin();
  return TRUE;
}

// Loads the bitmap into a memory DC, then moves the window to 300,300 at the bitmap's size. It
// then clips the window to the region CreateFromBitmap builds from the bitmap and the transparent
// colour. If the DC or the load fails, it shows a message box and returns FALSE without touching
// the window.
BOOL CEffectDlg::LoadBitmapToDC(CDC* dc, UINT bitmapId, COLORREF transparent) {
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) {
    AfxMessageBox("创建兼容DC失败！");
    return FALSE;
  }
  CBitmap shape;
  if (!shape.LoadBitmap(bitmapId)) {
    AfxMessageBox("加载位图失败！");
    return FALSE;
  }
  // A loaded bitmap always goes into a memory DC here, so selecting it cannot fail.
  memory.SelectObject(&shape);
  BITMAP info{};
  shape.GetBitmap(&info);
  MoveWindow(300, 300, info.bmWidth, info.bmHeight);
  CRgn region;
  region.CreateFromBitmap(shape, transparent);
  SetWindowRgn(&region, TRUE);
  return TRUE;
}

// A scale of 0 keeps the edit's kind scale. The spin's range bounds what OnValue stores, since
// OnValue reads the spin rather than the edit.
void CEffectDlg::SetUpControls() {
  for (int v = 0; v < kValueCount; ++v) {
    const ValuePair& pair = kPairs[v];
    m_ValueSpin[v].SetBuddy(&m_ValueEdit[v]);
    if (pair.scale != 0.0) m_ValueEdit[v].SetScale(pair.scale);
    m_ValueEdit[v].SetValueKind(pair.kind);
    m_ValueSpin[v].SetRange32(pair.lower, pair.upper);
    m_ValueEdit[v].SetLimitText(kValueTextLimit);
  }
  m_PassFilters.SetUp();
  SetupLevelPair(m_LevelSpin, m_LevelEdit, kLevelKind, PageLevelRules::kFullScale, kLevelTextLimit);
  SetupLevelSlider(m_LevelSlider, {kSliderChannel, kSliderThumb, kSliderThumbActive, 22}, PageLevelRules::kFullScale);

  // The main window drives the lamp's level, but the page never shows it.
  m_Lamp.Layout();
  m_Lamp.SetLevel(0);
  m_Lamp.ShowWindow(SW_HIDE);

  // The mute and polarity buttons need disabled faces because the lock steps disable them.
  m_MuteButton.SetDisabledBitmaps(kMuteDisabled, kMuteDisabled);
  for (int p = 0; p < kPolarityCount; ++p) {
    m_PolarityButton[p].SetDisabledBitmaps(kPolarityDisabled, kPolarityDisabled);
    // Disabled by the template: they always show these two faces.
    m_PolarityIndicator[p].SetDisabledBitmaps(kIndicatorOff, kIndicatorOn);
  }
}

void CEffectDlg::ApplyLanguageSkin() {
  // May be called before the window exists, and then it leaves the buttons alone.
  if (!GetSafeHwnd()) return;
  const bool chinese = g_bChinese;
  for (CBitButton& button : m_PolarityButton) SetSixBitmaps(button, chinese ? kPolarityCn : kPolarityEn);
  SetSixBitmaps(m_MuteButton, chinese ? kMuteCn : kMuteEn);
  Invalidate(FALSE);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void CEffectDlg::RefreshFromData() {
  // Does nothing until the window exists and m_pData is set. The echo group is refreshed and
  // locked before the reverb group, and each cached field is updated before its control is set.
  if (!GetSafeHwnd() || !m_pData) return;
  RefreshPassFilters();
  RefreshValues(kFirstEcho, kLastEcho);
  RefreshLevel();
  RefreshPolarity(kLeftEchoPolarity);
  RefreshPolarity(kRightEchoPolarity);
  ApplyValueLocks(kFirstEcho, kLastEcho);
  ApplyPolarityLock(kLeftEchoPolarity);
  ApplyPolarityLock(kRightEchoPolarity);
  ApplyLevelLock();
  RefreshValues(kFirstReverb, kLastReverb);
  RefreshPolarity(kReverbPolarity);
  ApplyValueLocks(kFirstReverb, kLastReverb);
  ApplyPolarityLock(kReverbPolarity);
}

// Caches the model's effect filters and lets m_PassFilters show or lock them under the cut lock
// flag.
void CEffectDlg::RefreshPassFilters() {
  m_pHighPass = m_pData->GetEffectHPF();
  m_pLowPass = m_pData->GetEffectLPF();
  m_PassFilters.ApplyLock(g_bLockEffect[LOCK_EFFECT_CUT] != 0, *m_pHighPass, *m_pLowPass);
}

// first and last are both included.
void CEffectDlg::RefreshValues(int first, int last) {
  for (int v = first; v <= last; ++v) {
    m_nValue[v] = (m_pData->*kPairs[v].get)();
    ShowOnSpin(m_ValueSpin[v], m_nValue[v]);
  }
}

void CEffectDlg::RefreshLevel() {
  m_nEffectLevel = m_pData->GetShownEffectLevel();
  m_bEffectMuted = m_pData->IsEffectMuted();
  // PageLevelRules::ForLevel turns the level and mute state into the spin, slider and mute-button
  // values that Show writes.
  LevelControls().Show(PageLevelRules::ForLevel(m_nEffectLevel, m_bEffectMuted != FALSE));
}

void CEffectDlg::RefreshPolarity(Polarity p) {
  m_nPolarity[p] = (m_pData->*kPolarities[p].get)();
  m_PolarityButton[p].SetCheck(m_nPolarity[p] != 0);
  m_PolarityIndicator[p].SetCheck(m_nPolarity[p] != 0);
}

// A locked value keeps its edit but locks it, and disables the spin so it cannot be stepped.
void CEffectDlg::ApplyValueLocks(int first, int last) {
  for (int v = first; v <= last; ++v) {
    const bool locked = g_bLockEffect[kPairs[v].lockFlag] != 0;
    m_ValueEdit[v].SetLock(locked);
    m_ValueSpin[v].EnableWindow(!locked);
  }
}

void CEffectDlg::ApplyPolarityLock(Polarity p) {
  const bool locked = g_bLockEffect[kPolarities[p].lockFlag] != 0;
  m_PolarityButton[p].EnableWindow(!locked);
  // A locked polarity disables its button and hides its indicator, which the template already
  // disables.
  m_PolarityIndicator[p].ShowWindow(locked ? SW_HIDE : SW_SHOW);
}

void CEffectDlg::ApplyLevelLock() { LevelControls().Lock(g_bLockEffect[LOCK_EFFECT_VOLUME] != 0); }

// ---------------------------------------------------------------------------------------------
// Echo, reverb and polarities

void CEffectDlg::OnValue(Value v) {
  // Takes the spin position, not the edit text, caches it in m_nValue and writes it through the
  // row's setter as a byte.
  if (!m_pData) return;
  const ValuePair& pair = kPairs[v];
  m_nValue[v] = m_ValueSpin[v].GetPos();
  (m_pData->*pair.set)(static_cast<BYTE>(m_nValue[v]));
}

void CEffectDlg::TogglePolarity(Polarity p) {
  if (!m_pData) return;
  const PolarityButton& button = kPolarities[p];
  // Toggles from the model's current value, not the cached one: any non-zero polarity becomes 0
  // and 0 becomes 1. The button and indicator are then checked to match.
  m_nPolarity[p] = (m_pData->*button.get)() ? 0 : 1;
  (m_pData->*button.set)(static_cast<BYTE>(m_nPolarity[p]));
  m_PolarityButton[p].SetCheck(m_nPolarity[p] != 0);
  m_PolarityIndicator[p].SetCheck(m_nPolarity[p] != 0);
}

// ---------------------------------------------------------------------------------------------
// Effect level

CLevelControlSet CEffectDlg::LevelControls() { return {m_LevelEdit, m_LevelSpin, m_LevelSlider, m_MuteButton}; }

// Skips the mirror when there is no main dialog. Each panel item is used only if GetDlgItem
// returns the expected control type, so an item that is missing or of another type is passed over.
void CEffectDlg::MirrorOnMainPanel(int level) {
  if (!m_pMainDlg) return;
  CWnd* panel = m_pMainDlg;
  // The panel's effect button is checked for any level other than 0.
  if (auto* on = dynamic_cast<CBitButton*>(panel->GetDlgItem(kPanelEffectOnId))) on->SetCheck(level != 0);
  if (auto* slider = dynamic_cast<CBitmapSlider*>(panel->GetDlgItem(kPanelEffectSliderId)))
    slider->SetPos(PageLevelRules::SliderPos(level));
  if (auto* spin = dynamic_cast<CNumSpin*>(panel->GetDlgItem(kPanelEffectSpinId))) spin->SetPos(level);
}

void CEffectDlg::OnEffectLevel() {
  if (!m_pData) return;
  int level = m_LevelSpin.GetPos();
  // A spin value above m_nMaxEffectLevel is capped and written back to the spin, so the spin and
  // the model agree.
  if (level > m_nMaxEffectLevel) {
    level = PageLevelRules::Capped(level, m_nMaxEffectLevel);
    m_LevelSpin.SetPos(level);
  }
  m_nEffectLevel = level;
  // FollowSpin moves the slider and checks mute only when the level is 0.
  LevelControls().FollowSpin(level);
  m_pData->SetEffectLevel(static_cast<BYTE>(level));
  MirrorOnMainPanel(level);
}

// ToggleMute works from the model's stored mute flag and level, not the cached fields. The model
// then gets the toggled level and flag, and the main panel gets the level shown.
void CEffectDlg::OnEffectMute() {
  if (!m_pData) return;
  const PageLevelRules::Toggled toggled =
      PageLevelRules::ToggleMute(m_pData->IsEffectMuted() != FALSE, m_pData->GetEffectLevel(), m_nMaxEffectLevel);
  LevelControls().ShowLevel(toggled.shown, toggled.muted);
  m_pData->SetEffectLevel(static_cast<BYTE>(toggled.level));
  m_pData->SetEffectMute(toggled.muted);
  m_nEffectLevel = toggled.level;
  m_bEffectMuted = toggled.muted;
  MirrorOnMainPanel(toggled.shown);
}

void CEffectDlg::OnSliderPosition(WPARAM id) {
  // Only this page's level slider is handled, and only once a model is set.
  if (id != static_cast<WPARAM>(kLevelSliderId) || !m_pData) return;
  const int highest = PageLevelRules::SliderPos(m_nMaxEffectLevel);
  // Slider positions below the one SliderPos gives for m_nMaxEffectLevel are raised to it before
  // FollowSlider reads the level back.
  if (m_LevelSlider.GetPos() < highest) m_LevelSlider.SetPos(highest);
  const int level = LevelControls().FollowSlider();
  m_pData->SetEffectLevel(static_cast<BYTE>(level));
  m_nEffectLevel = level;
  MirrorOnMainPanel(level);
}

// ---------------------------------------------------------------------------------------------
// Pass filters

void CEffectDlg::OnPassFreq(CPassFilterControls::Side side) {
  // Refetches both filters, because StoreFrequency takes the edited filter first and the opposite
  // one second.
  if (!m_pData) return;
  m_pHighPass = m_pData->GetEffectHPF();
  m_pLowPass = m_pData->GetEffectLPF();
  const bool highPass = side == CPassFilterControls::kHighPass;
  m_PassFilters.StoreFrequency(side, m_PassFilters.TypedFrequency(side), highPass ? *m_pHighPass : *m_pLowPass,
                               highPass ? *m_pLowPass : *m_pHighPass);
  SelectGraphBand(highPass ? kHighPassBand : kLowPassBand);
}

void CEffectDlg::OnHighPassFreq() { OnPassFreq(CPassFilterControls::kHighPass); }
void CEffectDlg::OnLowPassFreq() { OnPassFreq(CPassFilterControls::kLowPass); }

void CEffectDlg::OnPassShape(CPassFilterControls::Side side, bool kind) {
  if (!m_pData) return;
  const bool highPass = side == CPassFilterControls::kHighPass;
  CFilter* filter = highPass ? m_pData->GetEffectHPF() : m_pData->GetEffectLPF();
  // Only a non-negative selection that differs from the filter's current kind or slope is written,
  // so picking the same item leaves the filter alone. The graph band is selected either way.
  const int selected = m_PassFilters.ChosenShape(side, kind);
  const int current = kind ? filter->GetKind() : filter->GetSlope();
  if (selected >= 0 && selected != current) {
    if (kind)
      filter->SetKind(selected);
    else
      filter->SetSlope(selected);
  }
  SelectGraphBand(highPass ? kHighPassBand : kLowPassBand);
}

void CEffectDlg::OnHighPassKind() { OnPassShape(CPassFilterControls::kHighPass, true); }
void CEffectDlg::OnHighPassSlope() { OnPassShape(CPassFilterControls::kHighPass, false); }
void CEffectDlg::OnLowPassKind() { OnPassShape(CPassFilterControls::kLowPass, true); }
void CEffectDlg::OnLowPassSlope() { OnPassShape(CPassFilterControls::kLowPass, false); }

// Shows the dragged filter's frequency in its controls, and does nothing without a model or a
// window.
void CEffectDlg::UpdatePassFilter(int curve) {
  if (!m_pData || !GetSafeHwnd()) return;
  if (curve == kHighPassBand)
    m_PassFilters.ShowFrequency(CPassFilterControls::kHighPass, *m_pData->GetEffectHPF());
  else
    m_PassFilters.ShowFrequency(CPassFilterControls::kLowPass, *m_pData->GetEffectLPF());
}
