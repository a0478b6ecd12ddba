/*
 * Runs the input page for the input that the view selection names: start-up binds and configures
 * the controls, RefreshFromData fills them from that CMIC_InData, and each handler writes one edit
 * back into the model. Displayed() fetches the input for Channel() again on every call and stores
 * it in m_pCurInput. Partner() adds input Channel()+1 only when the selection's pair is 1, and
 * WriteInputs applies an edit to both. Volume edits are mirrored on the main panel's level
 * controls. Filter and volume edits redraw the main window's response graph, and a filter edit
 * also selects its band there.
 */
#include "pages/MicMusicDlg.h"
#include "controls/LevelControls.h"
#include "controls/KeyFilter.h"

#include <algorithm>

#include "mainwnd/PageSelection.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_InRoute.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "pages/InputPageRules.h"
#include "pages/PageLevelRules.h"
#include "controls/SpinDisplay.h"
#include "pages/Tarn_Signal_Dlg.h"
#include "platform/ui/CDC.h"

using namespace InputPageRules;

namespace {

// Numeric kinds and ranges of the pairs.
constexpr int kDelayTimeKind = 0, kDelayDistanceKind = 26, kHighPassKind = 8, kLowPassKind = 9;
constexpr int kVolumeKind = 13, kNoiseGateKind = 23, kLimiterKind = 24;
constexpr int kFreqMin = 20, kFreqMax = 20000;
constexpr int kNoiseGateMax = CMIC_InData::MAX_NOISE_GATE, kDelayMax = CMIC_InData::MAX_DELAY_CODE;
constexpr int kLimiterMax = CMIC_InData::LIMITER_OFF;
constexpr int kTextLimit = 8, kVolumeTextLimit = 6;
// SetupPairs passes a scale or offset to the edit only when it is nonzero, so these are the only
// pairs whose edits get one.
constexpr double kNoiseGateOffset = 120.0;
constexpr double kLimiterOffset = 30.0, kLimiterScale = 0.1;

// Slider and button skins.
constexpr UINT kSliderChannel = 198, kSliderThumb = 199, kSliderThumbActive = 279;
// Left thumb margin handed to SetupLevelSlider with the three skins above.
constexpr int kSliderMarginLeft = 22;
constexpr UINT kFeedbackChinese = 3400, kFeedbackEnglish = 3406, kFeedbackDisabled = 3412;
constexpr UINT kMuteChinese = 3415, kMuteEnglish = 3421, kMuteDisabled = 3414;
constexpr UINT kPolarityFirst = 3430, kPolarityDisabled = 3436;
constexpr UINT kSourceDisabled = 3396;
constexpr UINT kLimiterOff = 196, kLimiterOn = 197;

// Main-panel twins: the level set of each view, and the feedback button.
struct PanelLevelSet {
  // Control ids on the main window, looked up with GetDlgItem in ShowOnMainPanel. The linked view
  // uses the music set and any other view uses the mic set.
  int onButton, slider, spin;
};
constexpr PanelLevelSet kMicPanelSet{3623, 1616, 1180};
constexpr PanelLevelSet kMusicPanelSet{3625, 1618, 1182};
// Main-panel feedback button, which CheckFeedbackButtons keeps checked in step with the page's own
// button.
constexpr int kPanelFeedbackButton = 1151;

// A slope combo's index is the filter's slope value, because refreshes call SetCurSel(GetSlope()).
// The seven entries give slopes 0 to 6.
constexpr const char* kSlopeTexts[] = {"12", "18", "24", "30", "36", "42", "48"};
// Graph bands 0 to 8 belong to the input equaliser page. Bands 9 and 10 are this page's pass
// filters.
constexpr int kInputEqBands = 9;

// Lock flag of the source-selection lock in the system group.
constexpr int kSourceSelectionLock = 3;

// Uses six consecutive bitmap ids starting at first. For example, kPolarityFirst 3430 takes 3430
// to 3435, and its disabled face 3436 comes right after.
void SetSixFaces(CBitButton& button, UINT first) {
  button.SetBitmaps(first, first + 1, first + 2, first + 3, first + 4, first + 5);
}

// Item text for a feedback combo entry. FillFeedbackCombo adds levels in order from 0, so an
// item's index equals its level.
CString FeedbackItem(int level, bool chinese) {
  CString text;
  // Level 0 is the off item in either language and returns before any formatting.
  if (level == 0) return chinese ? "关闭" : "OFF";
  if (chinese) text.Format("%d级", level);
  else text.Format("Level %d", level);
  return text;
}

}  // namespace

// The edit and the spin of each pair go to the same handler, and every handler reads the value
// from the spin.
BEGIN_MESSAGE_MAP(CMicMusicDlg, CDialog)
  ON_COMMAND(CMicMusicDlg::kNoiseGateEditId, &CMicMusicDlg::OnNoiseGate)
  ON_COMMAND(CMicMusicDlg::kNoiseGateSpinId, &CMicMusicDlg::OnNoiseGate)
  ON_COMMAND(CMicMusicDlg::kDelayTimeEditId, &CMicMusicDlg::OnDelayTime)
  ON_COMMAND(CMicMusicDlg::kDelayTimeSpinId, &CMicMusicDlg::OnDelayTime)
  ON_COMMAND(CMicMusicDlg::kDelayDistanceEditId, &CMicMusicDlg::OnDelayDistance)
  ON_COMMAND(CMicMusicDlg::kDelayDistanceSpinId, &CMicMusicDlg::OnDelayDistance)
  ON_COMMAND(CMicMusicDlg::kHighPassEditId, &CMicMusicDlg::OnHighPassFreq)
  ON_COMMAND(CMicMusicDlg::kHighPassSpinId, &CMicMusicDlg::OnHighPassFreq)
  ON_COMMAND(CMicMusicDlg::kLowPassEditId, &CMicMusicDlg::OnLowPassFreq)
  ON_COMMAND(CMicMusicDlg::kLowPassSpinId, &CMicMusicDlg::OnLowPassFreq)
  ON_COMMAND(CMicMusicDlg::kLimiterEditId, &CMicMusicDlg::OnLimiter)
  ON_COMMAND(CMicMusicDlg::kLimiterSpinId, &CMicMusicDlg::OnLimiter)
  ON_COMMAND(CMicMusicDlg::kVolumeEditId, &CMicMusicDlg::OnVolume)
  ON_COMMAND(CMicMusicDlg::kVolumeSpinId, &CMicMusicDlg::OnVolume)
  ON_BN_CLICKED(CMicMusicDlg::kPolarityId, &CMicMusicDlg::OnPolarity)
  ON_BN_CLICKED(CMicMusicDlg::kMuteId, &CMicMusicDlg::OnMute)
  ON_BN_CLICKED(CMicMusicDlg::kFeedbackButtonId, &CMicMusicDlg::OnFeedback)
  ON_BN_CLICKED(CMicMusicDlg::kSourceButtonId, &CMicMusicDlg::OnSignalSource)
  ON_CBN_SELCHANGE(CMicMusicDlg::kFeedbackComboId, &CMicMusicDlg::OnFeedbackLevel)
  ON_CBN_SELCHANGE(CMicMusicDlg::kHighPassSlopeId, &CMicMusicDlg::OnHighPassSlope)
  ON_CBN_SELCHANGE(CMicMusicDlg::kLowPassSlopeId, &CMicMusicDlg::OnLowPassSlope)
  ON_MESSAGE(WM_SLIDER_MOVED, &CMicMusicDlg::OnSliderMoved)
  ON_MESSAGE(WM_SLIDER_MOVING, &CMicMusicDlg::OnSliderMoving)
  ON_MESSAGE(WM_GRAPH_BAND_CHANGED, &CMicMusicDlg::OnGraphBandChanged)
END_MESSAGE_MAP()

CMicMusicDlg::CMicMusicDlg(CWnd* parent) : CDialog(IDD, parent) {}

CMicMusicDlg::~CMicMusicDlg() = default;

// Binds each member control to its id in template 135. Handlers read these members, so the binding
// must happen before any of them runs.
void CMicMusicDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kNoiseGateEditId, m_NoiseGateEdit);
  DDX_Control(dx, kNoiseGateSpinId, m_NoiseGateSpin);
  DDX_Control(dx, kFeedbackButtonId, m_FeedbackButton);
  DDX_Control(dx, kFeedbackComboId, m_FeedbackCombo);
  DDX_Control(dx, kSourceButtonId, m_SourceButton);
  DDX_Control(dx, kDelayTimeEditId, m_DelayTimeEdit);
  DDX_Control(dx, kDelayTimeSpinId, m_DelayTimeSpin);
  DDX_Control(dx, kDelayDistanceEditId, m_DelayDistanceEdit);
  DDX_Control(dx, kDelayDistanceSpinId, m_DelayDistanceSpin);
  DDX_Control(dx, kPolarityId, m_PolarityButton);
  DDX_Control(dx, kHighPassEditId, m_HighPassEdit);
  DDX_Control(dx, kHighPassSpinId, m_HighPassSpin);
  DDX_Control(dx, kLowPassEditId, m_LowPassEdit);
  DDX_Control(dx, kLowPassSpinId, m_LowPassSpin);
  DDX_Control(dx, kHighPassSlopeId, m_HighPassSlopeCombo);
  DDX_Control(dx, kLowPassSlopeId, m_LowPassSlopeCombo);
  DDX_Control(dx, kSliderId, m_VolumeSlider);
  DDX_Control(dx, kMuteId, m_MuteButton);
  DDX_Control(dx, kVolumeEditId, m_VolumeEdit);
  DDX_Control(dx, kVolumeSpinId, m_VolumeSpin);
  DDX_Control(dx, kLimiterIndicatorId, m_LimiterIndicator);
  DDX_Control(dx, kLampId, m_LevelLamp);
  DDX_Control(dx, kLimiterEditId, m_LimiterEdit);
  DDX_Control(dx, kLimiterSpinId, m_LimiterSpin);
}

// ---------------------------------------------------------------------------------------------
// Start-up

BOOL CMicMusicDlg::OnInitDialog() {
  // Sizes the page to the Chinese microphone background bitmap. If that bitmap fails to load, the
  // template's size stays.
  CDialog::OnInitDialog();
  CBitmap sizing;
  if (sizing.LoadBitmap(kMicBackgroundChinese)) {
    BITMAP info{};
    sizing.GetBitmap(&info);
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
    sizing.DeleteObject();
  }
  // The pairs get their kinds, ranges and buddies here, before any refresh shows values on them.
  SetupPairs();
  m_LevelLamp.Layout();
  // The level lamp starts dark, at level 0.
  m_LevelLamp.SetLevel(0);
  SetupSlider();
  SetupSkins();
  ApplyLanguageSkin();
  return TRUE;
}

// Buddies each spin to its edit, gives the edit its value kind, text limit and any nonzero scale
// or offset, and sets the spin's range.
void CMicMusicDlg::SetupPairs() {
  struct Pair {
    CNumSpin& spin;
    CNumEdit& edit;
    int kind, lower, upper, limit;
    double scale, offset;
  };
  const Pair pairs[] = {
      {m_HighPassSpin, m_HighPassEdit, kHighPassKind, kFreqMin, kFreqMax, kTextLimit, 0.0, 0.0},
      {m_LowPassSpin, m_LowPassEdit, kLowPassKind, kFreqMin, kFreqMax, kTextLimit, 0.0, 0.0},
      {m_NoiseGateSpin, m_NoiseGateEdit, kNoiseGateKind, 0, kNoiseGateMax, kTextLimit, 1.0, kNoiseGateOffset},
      {m_DelayTimeSpin, m_DelayTimeEdit, kDelayTimeKind, 0, kDelayMax, kTextLimit, 0.0, 0.0},
      {m_DelayDistanceSpin, m_DelayDistanceEdit, kDelayDistanceKind, 0, kDelayMax, kTextLimit, 0.0, 0.0},
      {m_LimiterSpin, m_LimiterEdit, kLimiterKind, 0, kLimiterMax, kTextLimit, kLimiterScale, kLimiterOffset},
      {m_VolumeSpin, m_VolumeEdit, kVolumeKind, 0, kVolumeMax, kVolumeTextLimit, 1.0, 0.0},
  };
  for (const Pair& p : pairs) {
    p.spin.SetBuddy(&p.edit);
    // A value of 0.0 in the table means the edit gets no scale or offset call at all.
    if (p.scale != 0.0) p.edit.SetScale(p.scale);
    if (p.offset != 0.0) p.edit.SetOffset(p.offset);
    p.edit.SetValueKind(p.kind);
    p.spin.SetRange32(p.lower, p.upper);
    p.edit.SetLimitText(static_cast<UINT>(p.limit));
  }
  // Both delay spins start at code 0 until the first RefreshFromData.
  m_DelayTimeSpin.SetPos(0);
  m_DelayDistanceSpin.SetPos(0);
}

void CMicMusicDlg::SetupSlider() {
  // The slider range is kVolumeMax and the slider is upside down: everywhere else its position is
  // kVolumeMax minus the level.
  SetupLevelSlider(m_VolumeSlider, {kSliderChannel, kSliderThumb, kSliderThumbActive, kSliderMarginLeft}, kVolumeMax);
}

void CMicMusicDlg::SetupSkins() {
  m_SourceButton.SetDisabledBitmaps(kSourceDisabled, kSourceDisabled);
  m_FeedbackButton.SetDisabledBitmaps(kFeedbackDisabled, kFeedbackDisabled);
  m_MuteButton.SetDisabledBitmaps(kMuteDisabled, kMuteDisabled);
  SetSixFaces(m_PolarityButton, kPolarityFirst);
  m_PolarityButton.SetDisabledBitmaps(kPolarityDisabled, kPolarityDisabled);
  m_bmMicChinese.LoadBitmap(kMicBackgroundChinese);
  m_bmMusicChinese.LoadBitmap(kMusicBackgroundChinese);
  m_bmSource71Chinese.LoadBitmap(kSource71BackgroundChinese);
  m_bmSource71English.LoadBitmap(kSource71BackgroundEnglish);
  m_bmMicEnglish.LoadBitmap(kMicBackgroundEnglish);
  m_bmMusicEnglish.LoadBitmap(kMusicBackgroundEnglish);
}

void CMicMusicDlg::ApplyLanguageSkin() {
  // Feedback and mute faces differ by language. The disabled faces set in SetupSkins do not.
  const bool chinese = g_bChinese;
  SetSixFaces(m_FeedbackButton, chinese ? kFeedbackChinese : kFeedbackEnglish);
  SetSixFaces(m_MuteButton, chinese ? kMuteChinese : kMuteEnglish);
}

// ---------------------------------------------------------------------------------------------
// The view

bool CMicMusicDlg::Linked() const { return m_pViewSelection != nullptr && m_pViewSelection->pair == 1; }

// With no view selection, the page falls back to channel 0, the microphone view.
int CMicMusicDlg::Channel() const { return m_pViewSelection ? m_pViewSelection->channel : 0; }

// Channel 0 is capped by the microphone maximum and every other channel by the music maximum.
int CMicMusicDlg::MaxVolume() const { return Channel() == 0 ? m_nMicMaxVolume : m_nMusicMaxVolume; }

// Fetches the input on every call, so a channel change in the selection takes effect at once.
// m_pCurInput is updated as a side effect.
CMIC_InData* CMicMusicDlg::Displayed() {
  if (m_pInRoute == nullptr) return nullptr;
  m_pCurInput = m_pInRoute->GetMic(Channel());
  return m_pCurInput;
}

// The partner is the input after the displayed one, and it exists only in the linked view.
CMIC_InData* CMicMusicDlg::Partner() {
  if (m_pInRoute == nullptr || !Linked()) return nullptr;
  return m_pInRoute->GetMic(Channel() + 1);
}

template <class Write>
void CMicMusicDlg::WriteInputs(Write write) {
  // The displayed input is written first and the partner second. Either write is skipped when its
  // pointer is null.
  if (CMIC_InData* input = Displayed()) write(*input);
  if (CMIC_InData* partner = Partner()) write(*partner);
}

// ---------------------------------------------------------------------------------------------
// Refresh

void CMicMusicDlg::RefreshFromData() {
  // Refreshes before the window exists, or without a view selection, do nothing.
  if (GetSafeHwnd() == nullptr || m_pViewSelection == nullptr) return;
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  // The source button's faces follow the shown source even when the parameter controls are then
  // hidden.
  const SourceFaces faces = SourceButtonFaces(input->GetShownSignalSource());
  m_SourceButton.SetBitmaps(faces.normal, faces.hover, faces.pressed);
  // When the source hides the parameters, only the source button stays visible. It is enabled
  // unless the system's source-selection lock is set.
  if (UpdateSourceVisibility() == SW_HIDE) {
    m_FeedbackCombo.ShowWindow(SW_HIDE);
    m_FeedbackButton.ShowWindow(SW_HIDE);
    m_SourceButton.ShowWindow(SW_SHOW);
    m_SourceButton.EnableWindow(g_bLockSystem[kSourceSelectionLock] ? FALSE : TRUE);
    Invalidate(FALSE);
    return;
  }
  // ApplyLocks runs last. It empties and refills the slope and feedback combos and sets their
  // selections again, so a lock overrides the values shown just before it.
  RefreshValues(*input);
  RefreshFeedback(*input);
  ShowViewButtons();
  ShowOnSpin(m_LimiterSpin, input->GetShownLimiterThreshold());
  RefreshVolume(*input);
  // The limiter indicator's disabled faces are set again on every refresh.
  m_LimiterIndicator.SetDisabledBitmaps(kLimiterOff, kLimiterOn);
  ApplyLocks();
  Invalidate(FALSE);
}

void CMicMusicDlg::RefreshValues(CMIC_InData& input) {
  CFilter* hpf = input.GetHPF();
  CFilter* lpf = input.GetLPF();
  ShowOnSpin(m_LowPassSpin, lpf->GetShownFreq());
  m_LowPassSlopeCombo.SetCurSel(lpf->GetSlope());
  m_HighPassSlopeCombo.SetCurSel(hpf->GetSlope());
  ShowOnSpin(m_HighPassSpin, hpf->GetShownFreq());
  ShowOnSpin(m_NoiseGateSpin, input.GetShownNoiseGate());
  // Delay time and delay distance are two views of one code, so both spins show the same shown
  // delay.
  ShowOnSpin(m_DelayTimeSpin, input.GetShownDelay());
  ShowOnSpin(m_DelayDistanceSpin, input.GetShownDelay());
  m_PolarityButton.SetCheck(input.GetPolarity() != 0);
}

void CMicMusicDlg::RefreshFeedback(const CMIC_InData& input) {
  const int level = input.GetShownFeedbackLevel();
  const bool off = input.IsFeedbackOff() != FALSE;
  m_FeedbackButton.SetCheck(FeedbackButtonChecked(level, off));
  m_FeedbackCombo.SetCurSel(FeedbackComboIndex(level, off));
}

void CMicMusicDlg::ShowViewButtons() {
  // The microphone view (channel 0) shows the feedback combo and button and hides the source
  // button. Every other channel does the reverse.
  const bool mic = Channel() == 0;
  m_FeedbackCombo.ShowWindow(mic ? SW_SHOW : SW_HIDE);
  m_FeedbackButton.ShowWindow(mic ? SW_SHOW : SW_HIDE);
  m_SourceButton.ShowWindow(mic ? SW_HIDE : SW_SHOW);
}

void CMicMusicDlg::RefreshVolume(const CMIC_InData& input) { ShowVolume(input.GetVolume(), input.IsMuted() != FALSE); }

void CMicMusicDlg::ShowVolume(int volume, bool muted) {
  // ForLevel turns the stored level into the spin value, the slider position and the mute check. A
  // muted or zero level shows as 0 with the mute checked.
  const PageLevelRules::Shown shown = PageLevelRules::ForLevel(volume, muted);
  ShowOnSpin(m_VolumeSpin, shown.spin);
  m_VolumeSlider.SetPos(shown.slider);
  m_MuteButton.SetCheck(shown.muteChecked);
}

void CMicMusicDlg::ApplyLocks() {
  // Locks depend on the channel's mic or music flags and the system flags.
  const InputLocks locks = LocksFor(Channel(), g_bLockMic, g_bLockMusic, g_bLockSystem);
  m_DelayTimeSpin.SetLock(locks.delay);
  m_DelayDistanceSpin.SetLock(locks.delay);
  m_NoiseGateSpin.SetLock(locks.noiseGate);
  m_HighPassSpin.SetLock(locks.cut);
  m_LowPassSpin.SetLock(locks.cut);
  FillSlopeCombos(locks.cut);
  m_LimiterSpin.SetLock(locks.limiter);
  if (Channel() == 0) FillFeedbackCombo(locks.feedback);
  m_VolumeSpin.SetLock(locks.volume);
  // A locked volume hides the slider rather than disabling it. The spin is locked through SetLock.
  m_VolumeSlider.ShowWindow(locks.volume ? SW_HIDE : SW_SHOW);
  // The source button exists only outside the microphone view, and the feedback button only inside
  // it, so each is enabled only there.
  if (Channel() != 0) m_SourceButton.EnableWindow(locks.sourceButton ? FALSE : TRUE);
  m_MuteButton.EnableWindow(locks.mute ? FALSE : TRUE);
  m_PolarityButton.EnableWindow(locks.polarity ? FALSE : TRUE);
  if (Channel() == 0) m_FeedbackButton.EnableWindow(locks.feedbackButton ? FALSE : TRUE);
}

// A locked combo holds the single g_strText[0] item, disabled, with selection 0. An unlocked combo
// holds the seven slope texts.
void CMicMusicDlg::FillSlopeCombos(bool locked) {
  for (CComboBox* combo : {&m_HighPassSlopeCombo, &m_LowPassSlopeCombo}) {
    combo->ResetContent();
    if (locked) {
      combo->AddString(g_strText[0]);
    } else {
      for (const char* text : kSlopeTexts) combo->AddString(text);
    }
    combo->EnableWindow(locked ? FALSE : TRUE);
  }
  if (locked) {
    m_HighPassSlopeCombo.SetCurSel(0);
    m_LowPassSlopeCombo.SetCurSel(0);
    return;
  }
  // ResetContent dropped the selections, so both slopes and both frequencies are shown again from
  // the displayed input.
  CMIC_InData* input = Displayed();
  ShowOnSpin(m_LowPassSpin, input->GetLPF()->GetShownFreq());
  m_LowPassSlopeCombo.SetCurSel(input->GetLPF()->GetSlope());
  m_HighPassSlopeCombo.SetCurSel(input->GetHPF()->GetSlope());
  ShowOnSpin(m_HighPassSpin, input->GetHPF()->GetShownFreq());
}

// An unlocked feedback combo gets kFeedbackLevels + 1 items, levels 0 to kFeedbackLevels, and its
// selection is taken again from the model.
void CMicMusicDlg::FillFeedbackCombo(bool locked) {
  m_FeedbackCombo.ResetContent();
  if (locked) {
    m_FeedbackCombo.AddString(g_strText[0]);
    m_FeedbackCombo.EnableWindow(FALSE);
    m_FeedbackCombo.SetCurSel(0);
    return;
  }
  const bool chinese = g_bChinese;
  for (int level = 0; level <= kFeedbackLevels; ++level) m_FeedbackCombo.AddString(FeedbackItem(level, chinese));
  m_FeedbackCombo.EnableWindow(TRUE);
  if (CMIC_InData* input = Displayed()) RefreshFeedback(*input);
}

int CMicMusicDlg::UpdateSourceVisibility() {
  CMIC_InData* input = Displayed();
  // With no displayed input the controls are shown. Otherwise HidesParameters decides from the
  // link and the stored signal source.
  const int command = input && HidesParameters(Linked(), input->GetSignalSource()) ? SW_HIDE : SW_SHOW;
  CWnd* controls[] = {&m_PolarityButton,  &m_MuteButton,        &m_HighPassEdit,      &m_HighPassSpin,
                      &m_LowPassEdit,     &m_LowPassSpin,       &m_NoiseGateEdit,     &m_NoiseGateSpin,
                      &m_DelayTimeEdit,   &m_DelayTimeSpin,     &m_DelayDistanceEdit, &m_DelayDistanceSpin,
                      &m_LimiterEdit,     &m_LimiterSpin,       &m_VolumeEdit,        &m_VolumeSpin,
                      &m_HighPassSlopeCombo, &m_LowPassSlopeCombo, &m_LimiterIndicator, &m_VolumeSlider};
  // Applies to the 20 listed parameter controls. The feedback controls and the source button are
  // left to the caller.
  for (CWnd* control : controls) control->ShowWindow(command);
  return command;
}

// ---------------------------------------------------------------------------------------------
// Painting

UINT CMicMusicDlg::CurrentBackground() const {
  // The page is painted only for a microphone view, yet the view selection may already name
  // another channel when a repaint arrives: such a paint draws the plain face.
  const CMIC_InData* mic = m_pInRoute != nullptr ? m_pInRoute->GetMic(Channel()) : nullptr;
  // Without a route or an input, source 0 is passed to BackgroundBitmap.
  const int source = mic != nullptr ? mic->GetShownSignalSource() : 0;
  return BackgroundBitmap(Linked(), g_bChinese, source);
}

void CMicMusicDlg::OnPaint() {
  CPaintDC dc(this);
  DrawBackground(&dc);
}

// Maps the chosen bitmap id to one of the bitmaps loaded in SetupSkins. Any id other than the
// first five falls to the English source-71 face.
void CMicMusicDlg::DrawBackground(CDC* dc) {
  CBitmap* bitmap = nullptr;
  switch (CurrentBackground()) {
    case kMicBackgroundChinese: bitmap = &m_bmMicChinese; break;
    case kMicBackgroundEnglish: bitmap = &m_bmMicEnglish; break;
    case kMusicBackgroundChinese: bitmap = &m_bmMusicChinese; break;
    case kMusicBackgroundEnglish: bitmap = &m_bmMusicEnglish; break;
    case kSource71BackgroundChinese: bitmap = &m_bmSource71Chinese; break;
    default: bitmap = &m_bmSource71English; break;
  }
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* old = memory.SelectObject(bitmap);
  BITMAP info{};
  bitmap->GetBitmap(&info);
  // Copies the bitmap at its own size from the top-left corner, through a memory DC compatible
  // with the paint DC.
  dc->BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  // The memory DC's old bitmap is selected back before the DC goes out of scope, so the member
  // bitmap is not left selected into it.
  memory.SelectObject(old);
}

// ---------------------------------------------------------------------------------------------
// Plain values

void CMicMusicDlg::OnNoiseGate() {
  // The spin's range of 0 to kNoiseGateMax is stored as one byte.
  const BYTE code = static_cast<BYTE>(m_NoiseGateSpin.GetPos());
  WriteInputs([&](CMIC_InData& in) { in.SetNoiseGate(code); });
}

// Copies the source spin's code to the other delay spin so both keep showing the same delay, then
// writes that code to the inputs.
void CMicMusicDlg::SetDelayFrom(CNumSpin& source, CNumSpin& follower) {
  const int code = source.GetPos();
  follower.SetPos(code);
  WriteInputs([&](CMIC_InData& in) { in.SetDelay(static_cast<WORD>(code)); });
}

void CMicMusicDlg::OnDelayTime() { SetDelayFrom(m_DelayTimeSpin, m_DelayDistanceSpin); }

void CMicMusicDlg::OnDelayDistance() { SetDelayFrom(m_DelayDistanceSpin, m_DelayTimeSpin); }

void CMicMusicDlg::OnLimiter() {
  const WORD code = static_cast<WORD>(m_LimiterSpin.GetPos());
  WriteInputs([&](CMIC_InData& in) { in.SetLimiterThreshold(code); });
}

void CMicMusicDlg::OnPolarity() {
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  // The new polarity is the opposite of the displayed input's. For example, a displayed 0 writes 1
  // to both inputs, whatever the partner held.
  const BYTE polarity = input->GetPolarity() == 0 ? 1 : 0;
  WriteInputs([&](CMIC_InData& in) { in.SetPolarity(polarity); });
  m_PolarityButton.SetCheck(polarity == 1);
}

// ---------------------------------------------------------------------------------------------
// Volume and mute

void CMicMusicDlg::ShowOnMainPanel(int volume) {
  if (m_pMainDlg == nullptr) return;
  const PanelLevelSet& set = Linked() ? kMusicPanelSet : kMicPanelSet;
  // Each dynamic_cast skips a main-panel control that is missing or of another type. The on button
  // is checked for any volume other than 0.
  if (auto* on = dynamic_cast<CBitButton*>(m_pMainDlg->GetDlgItem(set.onButton))) on->SetCheck(volume != 0);
  // The main-panel slider is upside down too. Volume 0 puts its thumb at position kVolumeMax.
  if (auto* slider = dynamic_cast<CBitmapSlider*>(m_pMainDlg->GetDlgItem(set.slider))) slider->SetPos(kVolumeMax - volume);
  if (auto* spin = dynamic_cast<CNumSpin*>(m_pMainDlg->GetDlgItem(set.spin))) ShowOnSpin(*spin, volume);
}

void CMicMusicDlg::ApplyVolume(int volume) {
  // Volume 0 checks the mute button, but the model's mute flag is not written here.
  m_MuteButton.SetCheck(volume == 0);
  ShowOnMainPanel(volume);
  // The level is stored as one byte in each written input.
  WriteInputs([&](CMIC_InData& in) { in.SetVolume(static_cast<BYTE>(volume)); });
  RedrawGraph();
}

void CMicMusicDlg::OnVolume() {
  int v = m_VolumeSpin.GetPos();
  // Only values above MaxVolume are limited. The limited value is pushed back to the spin so the
  // spin shows what is stored.
  if (v > MaxVolume()) {
    v = LimitVolume(v, MaxVolume());
    m_VolumeSpin.SetPos(v);
  }
  // The slider is upside down, so its position is kVolumeMax minus the level.
  m_VolumeSlider.SetPos(kVolumeMax - v);
  ApplyVolume(v);
}

LRESULT CMicMusicDlg::OnSliderMoved(WPARAM wParam, LPARAM) {
  // Slider notifications carry the slider's id in wParam, and any other slider is ignored here.
  if (static_cast<int>(wParam) != kSliderId) return 0;
  int v = kVolumeMax - m_VolumeSlider.GetPos();
  if (v > MaxVolume()) {
    v = LimitVolume(v, MaxVolume());
    // The thumb is moved back to the limited level, in the slider's upside-down position.
    m_VolumeSlider.SetPos(kVolumeMax - v);
  }
  ShowOnSpin(m_VolumeSpin, v);
  ApplyVolume(v);
  return 0;
}

// While the slider is being dragged it is handled like a release, so the model and the main panel
// follow during the drag.
LRESULT CMicMusicDlg::OnSliderMoving(WPARAM wParam, LPARAM lParam) { return OnSliderMoved(wParam, lParam); }

void CMicMusicDlg::OnMute() {
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  // MuteButtonLevel chooses the level that the button shows and stores, from the stored volume and
  // the view's maximum.
  const int v = MuteButtonLevel(input->GetVolume(), MaxVolume());
  // The new mute state is the opposite of the displayed input's, and the partner gets the same
  // state.
  const BOOL mute = input->IsMuted() ? FALSE : TRUE;
  ShowVolume(v, mute != FALSE);
  WriteInputs([&](CMIC_InData& in) {
    in.SetVolume(static_cast<BYTE>(v));
    in.SetMute(mute);
  });
  // While muted, the main panel shows level 0. Otherwise it shows the chosen level.
  ShowOnMainPanel(mute ? 0 : v);
}

// ---------------------------------------------------------------------------------------------
// Feedback suppression (microphone view)

void CMicMusicDlg::CheckFeedbackButtons(bool checked) {
  // Checks the page's feedback button and, when the main window exists, the main panel's feedback
  // button with it.
  m_FeedbackButton.SetCheck(checked);
  if (m_pMainDlg == nullptr) return;
  if (auto* button = dynamic_cast<CBitButton*>(m_pMainDlg->GetDlgItem(kPanelFeedbackButton))) button->SetCheck(checked);
}

void CMicMusicDlg::OnFeedback() {
  if (m_pInRoute == nullptr) return;
  // Feedback belongs to input 0 alone, whatever the view, and is never written to a partner.
  CMIC_InData* input = m_pInRoute->GetMic(0);
  const FeedbackToggle t = ToggleFeedback(input->GetFeedbackLevel(), input->IsFeedbackOff() != FALSE);
  // ToggleFeedback decides whether the level is raised to 1, the new off state, the combo index
  // and the button check.
  if (t.raiseLevelToOne) input->SetFeedbackLevel(1);
  input->SetFeedbackOff(t.off ? TRUE : FALSE);
  m_FeedbackCombo.SetCurSel(t.comboIndex);
  CheckFeedbackButtons(t.buttonsChecked);
}

void CMicMusicDlg::OnFeedbackLevel() {
  CMIC_InData* input = Displayed();
  const int n = m_FeedbackCombo.GetCurSel();
  // A negative index means the combo has no selection.
  if (input == nullptr || n < 0) return;
  // Index 0 is the off item: it clears both feedback buttons and sets the off flag. Any other
  // index stores that level with feedback on.
  CheckFeedbackButtons(n == 0);
  input->SetFeedbackOff(n == 0 ? TRUE : FALSE);
  input->SetFeedbackLevel(static_cast<BYTE>(n));
}

// ---------------------------------------------------------------------------------------------
// Pass filters

void CMicMusicDlg::OnHighPassFreq() {
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  const int f = m_HighPassSpin.GetPos();
  // The high-pass frequency is checked against the displayed input's low-pass frequency. A
  // rejected value makes the spin show the stored frequency again, and nothing is written.
  if (!AcceptsHighPass(f, input->GetLPF()->GetFreq())) {
    ShowOnSpin(m_HighPassSpin, input->GetHPF()->GetShownFreq());
    return;
  }
  WriteInputs([&](CMIC_InData& in) { in.GetHPF()->SetFreq(f); });
  // The band is selected before the redraw, so the graph marks the filter being edited.
  SelectGraphBand(kHighPassBand);
  RedrawGraph();
}

void CMicMusicDlg::OnLowPassFreq() {
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  const int f = m_LowPassSpin.GetPos();
  // The low-pass frequency is checked against the displayed input's high-pass frequency, the
  // mirror of OnHighPassFreq.
  if (!AcceptsLowPass(f, input->GetHPF()->GetFreq())) {
    ShowOnSpin(m_LowPassSpin, input->GetLPF()->GetShownFreq());
    return;
  }
  WriteInputs([&](CMIC_InData& in) { in.GetLPF()->SetFreq(f); });
  SelectGraphBand(kLowPassBand);
  RedrawGraph();
}

void CMicMusicDlg::OnHighPassSlope() {
  CMIC_InData* input = Displayed();
  const int s = m_HighPassSlopeCombo.GetCurSel();
  if (input == nullptr || s < 0) return;
  // The slope is written only when it changed, but the band is selected and the graph redrawn
  // either way.
  if (s != input->GetHPF()->GetSlope()) WriteInputs([&](CMIC_InData& in) { in.GetHPF()->SetSlope(s); });
  SelectGraphBand(kHighPassBand);
  RedrawGraph();
}

void CMicMusicDlg::OnLowPassSlope() {
  CMIC_InData* input = Displayed();
  const int s = m_LowPassSlopeCombo.GetCurSel();
  if (input == nullptr || s < 0) return;
  if (s != input->GetLPF()->GetSlope()) WriteInputs([&](CMIC_InData& in) { in.GetLPF()->SetSlope(s); });
  SelectGraphBand(kLowPassBand);
  RedrawGraph();
}

// ---------------------------------------------------------------------------------------------
// The response graph

void CMicMusicDlg::RedrawGraph() {
  // Without the main window there is no graph, and nothing happens.
  if (m_pMainDlg) m_pMainDlg->m_Graph.Redraw();
}

void CMicMusicDlg::SelectGraphBand(int band) {
  if (m_pMainDlg) m_pMainDlg->m_Graph.m_nSelBand = band;
}

LRESULT CMicMusicDlg::OnGraphBandChanged(WPARAM wParam, LPARAM) {
  const int band = static_cast<int>(wParam);
  // Bands 0 to 8 are passed to the equaliser page only when its window exists. Bands 9 and 10
  // refresh here, and any other band is ignored.
  if (band < kInputEqBands) {
    // The equaliser page's own handler of the notification refreshes that band.
    if (m_pMainDlg && m_pMainDlg->m_InputEqPage.GetSafeHwnd())
      m_pMainDlg->m_InputEqPage.SendMessage(WM_GRAPH_BAND_CHANGED, wParam, 0);
  } else if (band == kHighPassBand || band == kLowPassBand) {
    RefreshPassFilter(band);
  }
  return 0;
}

void CMicMusicDlg::UpdatePassFilter(int band) { RefreshPassFilter(band); }

// Shows the band's frequency from the displayed input. In the linked view it then copies both
// filter frequencies to the partner, selects the band and redraws the graph.
void CMicMusicDlg::RefreshPassFilter(int band) {
  CMIC_InData* input = Displayed();
  if (input == nullptr) return;
  if (band == kHighPassBand) ShowOnSpin(m_HighPassSpin, input->GetHPF()->GetShownFreq());
  if (band == kLowPassBand) ShowOnSpin(m_LowPassSpin, input->GetLPF()->GetShownFreq());
  CMIC_InData* partner = Partner();
  if (partner == nullptr) return;
  // Both filters are copied, not only the band given, so the partner matches the displayed input
  // in both filters.
  partner->GetHPF()->SetFreq(input->GetHPF()->GetFreq());
  partner->GetLPF()->SetFreq(input->GetLPF()->GetFreq());
  SelectGraphBand(band);
  RedrawGraph();
}

// ---------------------------------------------------------------------------------------------
// Signal source and keys

void CMicMusicDlg::OnSignalSource() {
  // The source dialog opens only in the linked view.
  if (!Linked()) return;
  // The dialog's parent is the main window when it is set, otherwise this page.
  CTarn_Signal_Dlg dialog(m_pMainDlg != nullptr ? static_cast<CWnd*>(m_pMainDlg) : this);
  dialog.m_pInput = Displayed();
  // Cancelling leaves the model and the page as they were.
  if (dialog.DoModal() != IDOK) return;
  UpdateSourceVisibility();
  RefreshFromData();
  if (m_pMainDlg) {
    // The equaliser page's refresh decides its band visibility first.
    m_pMainDlg->m_InputEqPage.RefreshFromData();
    // The main window's input source controls are updated after the equaliser page has refreshed.
    m_pMainDlg->UpdateInputSourceControls();
  }
  Invalidate(FALSE);
}

BOOL CMicMusicDlg::PreTranslateMessage(MSG* msg) {
  // A kept key returns FALSE, so it goes on to normal dispatch without the dialog manager handling
  // it.
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}
