/*
 * The volume and limit settings dialog. Its left panel edits, per channel, the maximum, the boot
 * level and whether the boot level is used. The left panel also holds the mic-to-subwoofer level,
 * the subwoofer low-pass limit, the mic mode and the startup program, and the right panel takes
 * the lock password. OnInitDialog loads the main window's block copy and the live model into
 * members and spins. The handlers keep the members checked against each other, and OnApply writes
 * them into the block, the model and the pages and sends each item. The sub-limit globals change
 * live while editing, so every close without Apply puts them back from the block.
 */
#include "pages/SetVolDlg.h"
#include "controls/KeyFilter.h"

#include <algorithm>

#include "controls/BilingualText.h"
#include "link/LinkGlobals.h"
#include "mainwnd/SabrelDlg.h"
#include "mainwnd/SabrelSettings.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/PasswordDialogOpener.h"
#include "controls/SpinDisplay.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/Cursor.h"
#include "presets/LockPassword.h"

using namespace VolumeLimitRules;

namespace {

// Value kinds given to the edits' SetValueKind: one for the total, one for the other levels, one
// for the mic-sub level and one for the sub limit.
constexpr int kLevelKind = 13, kTotalKind = 27, kMicSubKind = 10, kSubLimitKind = 4;
// Passed to the mic-sub edit's SetOffset; the spin behind it runs 0..kMicSubLevelMax.
constexpr double kMicSubOffset = 80.0;
constexpr int kTextLimit = 6;
constexpr int kPasswordLimit = 6;
constexpr COLORREF kRed = RGB(255, 0, 0);
// The setup hint's warning red, light enough to read on the dialog's dark face.
constexpr COLORREF kWarningRed = RGB(255, 110, 110);
// The value an enabled row's frame takes in SetFrameColor; a disabled row's frame takes kRed
// instead.
constexpr COLORREF kSystemColours = 0;
// The subwoofer's index in the output route. Its sub attenuation, high-pass and low-pass are what
// this dialog reads and writes.
constexpr int kSubwooferOutput = 7;
constexpr int kSubLowPassSpinId = 1487;   // the output page's low-pass spin
constexpr UINT kIconId = 128;
// Index into g_bLockSystem; when that flag is set, the whole left panel is hidden.
constexpr int kDataLimitLock = 8;         // system lock flag of the data limits

// g_strText entries of the right panel.
constexpr int kTextLock = 0, kTextEnterPassword = 2, kTextSixLetters = 3, kTextSetup = 4, kTextWarning = 5;
constexpr int kTextOk = 6, kTextExit = 7, kTextLinkHint = 73, kTextLimit1 = 74, kTextLimit2 = 75;
constexpr int kTextNoPassword = 76, kTextSetupHint = 77, kTextDataLimit = 145, kTextDataLock = 146;

// Left-panel captions by control id; SetBilingualTexts picks the column by g_bChinese.
constexpr BilingualText kLeftTexts[] = {
    {1564, "最  大  总  音  量:", "Maximum total volume:"},
    {1565, "开  机  总  音  量:", "The total volume of the boot:"},
    {1566, "最  大  话  筒  总  音  量:", "Maximum microphone volume:"},
    {1567, "开  机  话  筒  总  音  量:", "Boot microphone volume:"},
    {1568, "最  大  效  果  总  音  量:", "Volume maximum effect:"},
    {1569, "开  机  效  果  总  音  量:", "Boot effect volume :"},
    {1570, "最  大  音  乐  总  音  量:", "Maximum music volume:"},
    {1571, "开  机  音  乐  总  音  量:", "Boot music volume:"},
    {1573, "话  筒  超  低  关 联 度:", "Microphone correlation:"},
    {1572, "超 低 低 通 频 率 限 制:", "Ultra low-pass frequency limit:"},
    {1549, "启用", "Enable"},
    {1550, "启用", "Enable"},
    {1551, "启用", "Enable"},
    {1552, "启用", "Enable"},
    {1558, "启用", "Enable"},
    {1138, "确定", "OK"},
    {1583, "话筒模式:", "Microphone mode:"},
    {1607, "设定开机调用组", "Startup Group Set"},
    {1615, "数据限制已锁定", "Data limit has been locked"},
};
// Mic mode items in order, so a combo index is the mode value itself, both when it is loaded and
// when it is applied.
constexpr BilingualText kModes[] = {{0, "标准", "Standard"}, {1, "唱歌", "Singing"}};

struct TableText {
  int id;
  int entry;
};
// Right-panel control ids with the g_strText entry each shows. Some entries serve two controls,
// such as kTextSetup on 1336 and 1385 and kTextExit on IDCANCEL and 1380.
constexpr TableText kRightTexts[] = {
    {1337, kTextEnterPassword}, {1338, kTextSixLetters}, {1336, kTextSetup}, {1385, kTextSetup},
    {1339, kTextWarning},       {IDOK, kTextOk},         {IDCANCEL, kTextExit}, {1380, kTextExit},
    {1381, kTextLinkHint},      {1382, kTextLimit1},     {1383, kTextLimit2}, {1384, kTextNoPassword},
    {CSetVolDlg::kHintId, kTextSetupHint},
};

// The right panel's places, in client pixels.
struct Place {
  int id, x, y, width, height;
};
// Controls placed and shown only when a lock password exists; every control in kNoPasswordLayout
// is shown only when none exists.
constexpr Place kPasswordLayout[] = {
    {1337, 550, 235, 150, 20}, {1334, 700, 235, 100, 20}, {IDOK, 580, 280, 50, 25}, {IDCANCEL, 700, 280, 50, 25}};
constexpr Place kNoPasswordLayout[] = {{1382, 550, 225, 70, 20}, {1384, 650, 220, 115, 20}, {1383, 550, 255, 70, 20},
                                       {1385, 650, 250, 115, 20}, {CSetVolDlg::kHintId, 520, 280, 300, 75}};
// These ids all move to the kParked place and are hidden, whatever the password state.
constexpr int kParkedIds[] = {1336, 1338, 1339};
constexpr Place kParked{0, 300, 300, 20, 20};
// Hidden whatever the password state, without being moved.
constexpr int kAlwaysHiddenIds[] = {1380, 1381};

// Everything inside the data-limit frame, which the data-limit lock hides.
constexpr int kLeftPanelIds[] = {1553, 1554, 1555, 1556, 1574, 1564, 1565, 1566, 1567, 1568, 1569, 1570, 1571,
                                 1572, 1573, 1613, 1614, 1155, 1156, 1157, 1158, 1547, 1144, 1145, 1146, 1147,
                                 1148, 1149, 1150, 1151, 1152, 1153, 1154, 1559, 1180, 1557, 1161, 1549, 1550,
                                 1551, 1552, 1558, 1583, 1002, 1607, 1163, 1138};

// Main-panel twins of each channel's level, and the page showing it in which view.
struct LevelTwins {
  int panelSpin, panelSlider, sliderTop;
  int view;              // g_nCurView of the page, 0 for none
  int pageSpin, pageSlider;
};
// Indexed by channel. The first row has no page twin (view 0). The two rows on the input page
// share its spin and slider ids and differ only by view. The row with view 3 lives on the effect
// page.
constexpr LevelTwins kTwins[kChannels] = {
    {1144, 1520, kTotalMax, 0, 0, 0},
    {1180, 1616, kChannelMax, 1, 1152, 1526},
    {1181, 1617, kChannelMax, 3, 1144, 1537},
    {1182, 1618, kChannelMax, 2, 1152, 1526},
};

// Finds a child of the window as a T. The result is null when the window is null or the item is
// not a T.
template <class T>
T* Control(CWnd* window, int id) {
  return window ? dynamic_cast<T*>(window->GetDlgItem(id)) : nullptr;
}

}  // namespace

// Each value's edit and spin reach the same handler, so typed and spun values are checked alike.
BEGIN_MESSAGE_MAP(CSetVolDlg, CDialog)
  ON_COMMAND(1155, &CSetVolDlg::OnMaxTotal)
  ON_COMMAND(1156, &CSetVolDlg::OnMaxTotal)
  ON_COMMAND(1547, &CSetVolDlg::OnMaxMic)
  ON_COMMAND(1144, &CSetVolDlg::OnMaxMic)
  ON_COMMAND(1147, &CSetVolDlg::OnMaxEffect)
  ON_COMMAND(1148, &CSetVolDlg::OnMaxEffect)
  ON_COMMAND(1151, &CSetVolDlg::OnMaxMusic)
  ON_COMMAND(1152, &CSetVolDlg::OnMaxMusic)
  ON_COMMAND(1157, &CSetVolDlg::OnBootTotal)
  ON_COMMAND(1158, &CSetVolDlg::OnBootTotal)
  ON_COMMAND(1145, &CSetVolDlg::OnBootMic)
  ON_COMMAND(1146, &CSetVolDlg::OnBootMic)
  ON_COMMAND(1149, &CSetVolDlg::OnBootEffect)
  ON_COMMAND(1150, &CSetVolDlg::OnBootEffect)
  ON_COMMAND(1153, &CSetVolDlg::OnBootMusic)
  ON_COMMAND(1154, &CSetVolDlg::OnBootMusic)
  ON_BN_CLICKED(1549, &CSetVolDlg::OnBootTotalOn)
  ON_BN_CLICKED(1550, &CSetVolDlg::OnBootMicOn)
  ON_BN_CLICKED(1551, &CSetVolDlg::OnBootEffectOn)
  ON_BN_CLICKED(1552, &CSetVolDlg::OnBootMusicOn)
  ON_COMMAND(CSetVolDlg::kMicSubEditId, &CSetVolDlg::OnMicSubLevel)
  ON_COMMAND(CSetVolDlg::kMicSubSpinId, &CSetVolDlg::OnMicSubLevel)
  ON_BN_CLICKED(CSetVolDlg::kSubLimitOnId, &CSetVolDlg::OnSubLpfLimitOn)
  ON_COMMAND(CSetVolDlg::kSubLimitEditId, &CSetVolDlg::OnSubLpfLimit)
  ON_COMMAND(CSetVolDlg::kSubLimitSpinId, &CSetVolDlg::OnSubLpfLimit)
  ON_CBN_SELCHANGE(CSetVolDlg::kMicModeId, &CSetVolDlg::OnMicMode)
  ON_BN_CLICKED(CSetVolDlg::kApplyId, &CSetVolDlg::OnApply)
  ON_BN_CLICKED(CSetVolDlg::kNoPasswordId, &CSetVolDlg::OnNoPassword)
  ON_BN_CLICKED(CSetVolDlg::kSetPasswordId, &CSetVolDlg::OnSetPassword)
END_MESSAGE_MAP()

CSetVolDlg::CSetVolDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Each channel's six controls come from parallel id arrays indexed by channel.
void CSetVolDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int c = 0; c < kChannels; ++c) {
    DDX_Control(dx, kMaxEditIds[c], m_MaxEdit[c]);
    DDX_Control(dx, kMaxSpinIds[c], m_MaxSpin[c]);
    DDX_Control(dx, kBootEditIds[c], m_BootEdit[c]);
    DDX_Control(dx, kBootSpinIds[c], m_BootSpin[c]);
    DDX_Control(dx, kBootOnIds[c], m_BootOnBox[c]);
    DDX_Control(dx, kBootFrameIds[c], m_BootFrame[c]);
  }
  DDX_Control(dx, kMicSubEditId, m_MicSubEdit);
  DDX_Control(dx, kMicSubSpinId, m_MicSubSpin);
  DDX_Control(dx, kSubLimitEditId, m_SubLimitEdit);
  DDX_Control(dx, kSubLimitSpinId, m_SubLimitSpin);
  DDX_Control(dx, kSubLimitOnId, m_SubLimitOnBox);
  DDX_Control(dx, kSubLimitFrameId, m_SubLimitFrame);
  DDX_Control(dx, kDataLimitFrameId, m_DataLimitFrame);
  DDX_Control(dx, kDataLockFrameId, m_DataLockFrame);
  DDX_Control(dx, kMicModeId, m_MicModeCombo);
  DDX_Control(dx, kStartupId, m_StartupCombo);
  DDX_Control(dx, kPasswordEditId, m_PasswordEdit);
  DDX_Control(dx, kHintId, m_Hint);
}

// ---------------------------------------------------------------------------------------------
// Opening

BOOL CSetVolDlg::OnInitDialog() {
  // The order of these calls matters. The spins need their buddies and ranges before
  // LoadFromSystemBlock shows values on them. The startup list must be filled before its selection
  // is set. The data-limit lock runs last, so it can hide the hint that the password panel has
  // just shown.
  CDialog::OnInitDialog();
  SetTexts();
  SetupPairs();
  FillStartupList();
  SetupPasswordPanel();
  LoadFromSystemBlock();
  ApplyDataLimitLock();
  return TRUE;
}

void CSetVolDlg::SetTexts() {
  const bool chinese = g_bChinese;
  SetWindowText(chinese ? "锁定" : "Lock");
  m_DataLimitFrame.SetCaption(g_strText[kTextDataLimit], FALSE);
  m_DataLockFrame.SetCaption(g_strText[kTextDataLock], FALSE);
  SetBilingualTexts(*this, kLeftTexts, chinese);
  // The mic mode combo is rebuilt here, so its items follow the current language.
  m_MicModeCombo.ResetContent();
  for (const BilingualText& mode : kModes) m_MicModeCombo.AddString(mode.In(chinese));
}

void CSetVolDlg::SetupPairs() {
  for (int c = 0; c < kChannels; ++c) {
    // Each channel's maximum and boot pairs get the same setup. The total takes its own value
    // kind, and every range ends at that channel's UpperLimit.
    for (auto [spin, edit] : {std::pair{&m_MaxSpin[c], &m_MaxEdit[c]}, std::pair{&m_BootSpin[c], &m_BootEdit[c]}}) {
      spin->SetBuddy(edit);
      edit->SetScale(1.0);
      edit->SetValueKind(c == kTotal ? kTotalKind : kLevelKind);
      spin->SetRange32(kVolumeMin, UpperLimit(c));
      edit->SetLimitText(kTextLimit);
    }
  }
  m_MicSubSpin.SetBuddy(&m_MicSubEdit);
  m_MicSubEdit.SetScale(1.0);
  m_MicSubEdit.SetOffset(kMicSubOffset);
  m_MicSubEdit.SetValueKind(kMicSubKind);
  m_MicSubSpin.SetRange32(0, kMicSubLevelMax);
  m_SubLimitSpin.SetBuddy(&m_SubLimitEdit);
  m_SubLimitEdit.SetValueKind(kSubLimitKind);
  m_SubLimitSpin.SetRange32(kSubLimitMin, kSubLimitMax);
  m_SubLimitEdit.SetLimitText(kTextLimit);
  // The sub limit spin starts at its minimum; LoadFromSystemBlock shows the block's limit over it
  // when a block is set.
  m_SubLimitSpin.SetPos(kSubLimitMin);
}

void CSetVolDlg::FillStartupList() {
  m_StartupCombo.ResetContent();
  // Without a block the list stays empty, and LoadFromSystemBlock sets no selection either.
  if (m_pSystemBlock == nullptr) return;
  const bool chinese = g_bChinese;
  // One entry per startup slot, named from the program that the block holds in that slot.
  for (int i = 0; i < kStartupEntries; ++i)
    m_StartupCombo.AddString(StartupEntry(i, ProgramNameOfSlot(*m_pSystemBlock, i), chinese));
}

void CSetVolDlg::SetupPasswordPanel() {
  m_PasswordEdit.SetLimitText(kPasswordLimit);
  m_Hint.SetTextColor(kWarningRed);
  // The frames' captions are lettered like the dialog's other labels, on its dark face.
  for (CSxGroupBox* frame : {&m_DataLimitFrame, &m_DataLockFrame}) frame->SetTextColor(GetSysColor(COLOR_WINDOWTEXT), FALSE);
  // Only the first lock record decides which layout the right panel takes.
  m_bHasPassword = m_pSystemBlock != nullptr && HasLockPassword(m_pSystemBlock->lockRecords[0]);
  SetWindowText(g_strText[kTextLock]);
  // Moves a control to its place and then shows or hides it; ids the dialog lacks are skipped.
  auto place = [this](const Place& p, bool shown) {
    if (CWnd* control = GetDlgItem(p.id)) {
      control->SetWindowPos(nullptr, p.x, p.y, p.width, p.height, SWP_NOZORDER);
      control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
  };
  for (const Place& p : kPasswordLayout) place(p, m_bHasPassword);
  for (const Place& p : kNoPasswordLayout) place(p, !m_bHasPassword);
  for (int id : kParkedIds) place({id, kParked.x, kParked.y, kParked.width, kParked.height}, false);
  for (int id : kAlwaysHiddenIds)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  // The texts go on after placing, onto hidden controls as well as shown ones.
  for (const TableText& t : kRightTexts)
    if (CWnd* control = GetDlgItem(t.id)) control->SetWindowText(g_strText[t.entry]);
  HICON icon = LoadIcon(kIconId);
  SetIcon(icon, TRUE);
  SetIcon(icon, FALSE);
}

void CSetVolDlg::LoadFromSystemBlock() {
  if (m_pSystemBlock == nullptr) return;
  const Limits limits = VolumeLimitRules::LoadFromBlock(*m_pSystemBlock);
  for (int c = 0; c < kChannels; ++c) {
    m_nMax[c] = limits.maximum[c];
    m_nBoot[c] = limits.boot[c];
    m_bBootOn[c] = limits.bootOn[c];
  }
  m_bSubLpfLimitOn = limits.subLimitOn;
  // The globals are taken from the block now, so the limit shown just below is the block's value.
  RestoreSubLimitGlobals();
  if (m_pMainDlg != nullptr) {
    CKTV_Data& data = m_pMainDlg->GetData();
    // The mic-sub level and the mic mode come from the live model, not the block, and only when a
    // main window is set.
    m_nMicSubLevel = data.GetOutRoute().GetOutput(kSubwooferOutput)->GetSubAttenuation();
    m_nMicMode = data.GetInRoute().GetMic(0)->GetMicMode();
  }
  // The block's values come as the spins show them (the totals in tens above 100), so a value
  // the user never touched goes back as it was seen.
  for (int c = 0; c < kChannels; ++c) {
    ShowOnSpin(m_MaxSpin[c], m_nMax[c]);
    ShowOnSpin(m_BootSpin[c], m_nBoot[c]);
  }
  ShowOnSpin(m_SubLimitSpin, g_nSubLpfLimit);
  // What is shown is what Apply sends.
  m_nMicSubLevel = std::clamp(m_nMicSubLevel, 0, kMicSubLevelMax);
  ShowOnSpin(m_MicSubSpin, m_nMicSubLevel);
  for (int c = 0; c < kChannels; ++c) {
    m_BootOnBox[c].SetCheck(m_bBootOn[c] ? BST_CHECKED : BST_UNCHECKED);
    // A boot level not in use shows its row disabled, with a red frame.
    ShowRow(m_BootEdit[c], m_BootSpin[c], m_BootFrame[c], m_bBootOn[c]);
  }
  m_SubLimitOnBox.SetCheck(m_bSubLpfLimitOn ? BST_CHECKED : BST_UNCHECKED);
  ShowRow(m_SubLimitEdit, m_SubLimitSpin, m_SubLimitFrame, m_bSubLpfLimitOn);
  m_StartupCombo.SetCurSel(limits.startup);
  m_MicModeCombo.SetCurSel(m_nMicMode);
}

void CSetVolDlg::ApplyDataLimitLock() {
  const bool locked = g_bLockSystem[kDataLimitLock] != 0;
  if (locked) {
    for (int id : kLeftPanelIds)
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    m_Hint.ShowWindow(SW_HIDE);
  }
  // The notice is shown only under the data-limit lock, in place of the hidden left panel.
  if (CWnd* notice = GetDlgItem(kLockNoticeId)) notice->ShowWindow(locked ? SW_SHOW : SW_HIDE);
}

void CSetVolDlg::ShowRow(CWnd& edit, CWnd& spin, CSxGroupBox& frame, bool enabled) {
  edit.EnableWindow(enabled ? TRUE : FALSE);
  spin.EnableWindow(enabled ? TRUE : FALSE);
  frame.SetFrameColor(enabled ? kSystemColours : kRed);
}

void CSetVolDlg::RestoreSubLimitGlobals() {
  if (m_pSystemBlock == nullptr) return;
  // Both globals go back to the block's values, the limit through SubLimitFromBlock.
  g_bSubLpfLimitOn = m_pSystemBlock->subLpfLimitOn != 0 ? TRUE : FALSE;
  g_nSubLpfLimit = SubLimitFromBlock(m_pSystemBlock->subLpfLimit);
}

// ---------------------------------------------------------------------------------------------
// Left panel

void CSetVolDlg::ShowLimitMessage(int channel, bool maximumBelowBoot) {
  AfxMessageBox(LimitMessage(channel, maximumBelowBoot, g_bChinese), MB_OK);
}

void CSetVolDlg::OnMaximum(int channel) {
  // CheckMaximum weighs the spin's maximum against the boot level only while the boot level is
  // enabled. The checked value is stored either way. When a message is due, the spin is first set
  // back to that value.
  const Checked checked = CheckMaximum(m_MaxSpin[channel].GetPos(), m_nBoot[channel], m_bBootOn[channel] != FALSE);
  m_nMax[channel] = checked.value;
  if (checked.message) {
    m_MaxSpin[channel].SetPos(checked.value);
    ShowLimitMessage(channel, true);
  }
  // This runs on every maximum change, an accepted one too, so no live level stays above the new
  // maximum.
  ClampChannelLevel(channel, m_nMax[channel]);
}

// A level above the new maximum comes down to it in the model, on the main panel and on the page
// of that channel when it is in view. A muted channel stays muted: its kept level is lowered.
void CSetVolDlg::ClampChannelLevel(int channel, int maximum) {
  if (m_pMainDlg == nullptr) return;
  CKTV_Data& data = m_pMainDlg->GetData();
  const BYTE level = static_cast<BYTE>(maximum);
  bool muted = false;
  switch (channel) {
    case kTotal: {
      CKTV_OutData* master = data.GetOutRoute().GetOutput(0);
      // When the live level already fits, the method returns before anything on the panel is
      // touched.
      if (master->GetMasterVolume() <= maximum) return;
      master->SetMasterVolume(level);
      muted = master->IsMasterMuted() != FALSE;
      break;
    }
    case kMic:
    case kMusic: {
      // The mic channel covers input 0 only. Music covers inputs 1 and 2, judged by input 1's
      // level and mute. With a music maximum of 60 and input 1 at 80, both inputs are set to 60.
      const int first = channel == kMic ? 0 : 1;
      CMIC_InData* input = data.GetInRoute().GetMic(first);
      if (input->GetVolume() <= maximum) return;
      muted = input->IsMuted() != FALSE;
      const int last = channel == kMic ? 0 : 2;
      for (int i = first; i <= last; ++i) {
        CMIC_InData* in = data.GetInRoute().GetMic(i);
        in->SetVolume(level);
        // The mute is set again after the volume, so the channel ends muted as it was.
        if (muted) in->SetMute(TRUE);
      }
      break;
    }
    case kEffect:
      if (data.GetEffectLevel() <= maximum) return;
      muted = data.IsEffectMuted() != FALSE;
      data.SetEffectLevel(level);
      if (muted) data.SetEffectMute(TRUE);
      break;
    default: return;
  }
  if (muted) return;  // the twins show 0 and keep showing it
  const LevelTwins& twins = kTwins[channel];
  if (auto* spin = Control<CNumSpin>(m_pMainDlg, twins.panelSpin)) ShowOnSpin(*spin, maximum);
  // The panel slider runs upside down from its row's top: a maximum of 60 sits at the top minus
  // 60.
  if (auto* slider = Control<CBitmapSlider>(m_pMainDlg, twins.panelSlider)) slider->SetPos(twins.sliderTop - maximum);
  // The total has no page twin, and a channel's page is updated only while its view is the one
  // shown.
  if (twins.view == 0 || g_nCurView != twins.view) return;
  // View 3 is the effect page; any other view is the input page.
  CWnd* page = twins.view == 3 ? static_cast<CWnd*>(&m_pMainDlg->m_EffectPage) : &m_pMainDlg->m_InputPage;
  if (auto* spin = Control<CNumSpin>(page, twins.pageSpin)) ShowOnSpin(*spin, maximum);
  if (auto* slider = Control<CBitmapSlider>(page, twins.pageSlider)) slider->SetPos(kChannelMax - maximum);
}

void CSetVolDlg::OnBoot(int channel) {
  // A boot level above the maximum is stored as the checked value and put back on the spin before
  // the message. An accepted boot level only updates m_nBoot.
  const Checked checked = CheckBoot(m_BootSpin[channel].GetPos(), m_nMax[channel]);
  m_nBoot[channel] = checked.value;
  if (!checked.message) return;
  m_BootSpin[channel].SetPos(checked.value);
  ShowLimitMessage(channel, false);
}

void CSetVolDlg::OnBootOn(int channel) {
  // Disabling only greys the row and keeps the stored boot level. Enabling rereads both spins, and
  // BootWhenEnabled may change the boot level, which is then shown without a message.
  m_bBootOn[channel] = m_BootOnBox[channel].GetCheck() == BST_CHECKED;
  ShowRow(m_BootEdit[channel], m_BootSpin[channel], m_BootFrame[channel], m_bBootOn[channel]);
  if (!m_bBootOn[channel]) return;
  m_nMax[channel] = m_MaxSpin[channel].GetPos();
  m_nBoot[channel] = m_BootSpin[channel].GetPos();
  const int boot = BootWhenEnabled(m_nBoot[channel], m_nMax[channel]);
  if (boot == m_nBoot[channel]) return;
  m_nBoot[channel] = boot;
  m_BootSpin[channel].SetPos(boot);
}

// Stored as the spin shows it; OnApply writes it to the subwoofer output.
void CSetVolDlg::OnMicSubLevel() { m_nMicSubLevel = m_MicSubSpin.GetPos(); }

void CSetVolDlg::OnSubLpfLimitOn() {
  m_bSubLpfLimitOn = m_SubLimitOnBox.GetCheck() == BST_CHECKED;
  // The global follows the box at once, before Apply; closing without Apply puts it back from the
  // block.
  g_bSubLpfLimitOn = m_bSubLpfLimitOn;
  ShowRow(m_SubLimitEdit, m_SubLimitSpin, m_SubLimitFrame, m_bSubLpfLimitOn);
  // Turning the limit on also takes the spin's value and checks it against the subwoofer's
  // high-pass.
  if (m_bSubLpfLimitOn) OnSubLpfLimit();
}

void CSetVolDlg::OnSubLpfLimit() {
  g_nSubLpfLimit = m_SubLimitSpin.GetPos();
  if (m_pMainDlg == nullptr) return;
  const int highPass = m_pMainDlg->GetData().GetOutRoute().GetOutput(kSubwooferOutput)->GetHPF()->GetFreq();
  // A limit that SubLimitAboveHighPass changes against the subwoofer's high-pass is stored and
  // shown back on the spin; an unchanged one leaves the spin alone.
  const int limit = SubLimitAboveHighPass(g_nSubLpfLimit, highPass);
  if (limit == g_nSubLpfLimit) return;
  g_nSubLpfLimit = limit;
  ShowOnSpin(m_SubLimitSpin, limit);
}

void CSetVolDlg::OnMicMode() {
  // With no selection (-1), the previous mode is kept.
  const int mode = m_MicModeCombo.GetCurSel();
  if (mode >= 0) m_nMicMode = mode;
}

// ---------------------------------------------------------------------------------------------
// Apply

bool CSetVolDlg::Connected() const { return m_pMainDlg != nullptr && m_pMainDlg->IsConnected(); }

// Dereferences m_pMainDlg without a check; OnApply returns before any Send when it is null.
void CSetVolDlg::Send(int item) { m_pMainDlg->SendSystemField(item, 0, 0); }

void CSetVolDlg::OnApply() {
  if (m_pSystemBlock == nullptr || m_pMainDlg == nullptr) return;
  // Offline the block copy would be replaced by the device's block at the next connection and the
  // settings lost without a word: nothing changes, and the user is told why.
  if (!Connected()) {
    ShowLinkNotOpenMessage();
    return;
  }
  KTV_SystemBlock& block = *m_pSystemBlock;
  CSabrelDlg& main = *m_pMainDlg;
  // Maxima and boot levels interleave in the block: channel c's maximum sits at 2c and its boot
  // level at 2c+1, so channel 2 uses 4 and 5. Each field is sent as its own item, and the pages'
  // own maximum copies are updated alongside.
  for (int c = 0; c < kChannels; ++c) {
    block.volumeLimits[2 * c] = static_cast<BYTE>(m_nMax[c]);
    if (c == kMic) main.m_InputPage.m_nMicMaxVolume = m_nMax[c];
    if (c == kEffect) main.m_EffectPage.m_nMaxEffectLevel = m_nMax[c];
    if (c == kMusic) main.m_InputPage.m_nMusicMaxVolume = m_nMax[c];
    Send(MaximumItem(c));
    // The main window's copy uses the same interleaved index, but only the maximum is written
    // here.
    main.m_nVolumeLimit[2 * c] = m_nMax[c];
    block.volumeLimits[2 * c + 1] = static_cast<BYTE>(m_nBoot[c]);
    Send(BootItem(c));
    block.volumeEnables[c] = m_bBootOn[c] ? 1 : 0;
    Send(BootOnItem(c));
  }
  CKTV_OutData* sub = main.GetData().GetOutRoute().GetOutput(kSubwooferOutput);
  // The mic-sub level goes into the model only; no system item is sent for it here.
  sub->SetSubAttenuation(static_cast<BYTE>(m_nMicSubLevel));
  // The limit itself is written and sent only while the limit is on; the on flag below is sent in
  // either case.
  if (g_bSubLpfLimitOn) {
    // A limit that came from the block and was never checked can still lie below the high-pass.
    g_nSubLpfLimit = SubLimitAboveHighPass(g_nSubLpfLimit, sub->GetHPF()->GetFreq());
    block.subLpfLimit = static_cast<WORD>(g_nSubLpfLimit);
    Send(kItemSubLimit);
    // A subwoofer low-pass at or above the limit comes down to it, so 150 under a limit of 120
    // becomes 120. The output page's spin follows when that view is shown, and the graph is
    // redrawn.
    if (sub->GetLPF()->GetFrequency() >= g_nSubLpfLimit) {
      sub->GetLPF()->SetFreq(g_nSubLpfLimit);
      if (g_nCurView == SUB_OUTPUT_VIEW)
        if (auto* spin = Control<CNumSpin>(&main.m_OutputPage2, kSubLowPassSpinId)) ShowOnSpin(*spin, g_nSubLpfLimit);
      main.m_Graph.Redraw();
    }
  }
  block.subLpfLimitOn = g_bSubLpfLimitOn ? 1 : 0;
  Send(kItemSubLimitOn);
  // The mic mode is written to input 0 of the model only.
  main.GetData().GetInRoute().GetMic(0)->SetMicMode(static_cast<BYTE>(m_nMicMode));
  const int startup = m_StartupCombo.GetCurSel();
  // The startup program is written and sent only for a valid selection that differs from the
  // block's.
  if (startup >= 0 && startup < kStartupEntries && startup != block.startupProgram) {
    block.startupProgram = static_cast<BYTE>(startup);
    Send(kItemStartup);
  }
  // The sub-limit globals are not restored here, because the block now holds the values they
  // carry.
  EndDialog(IDOK);
}

// ---------------------------------------------------------------------------------------------
// Right panel

bool CSetVolDlg::ServiceCodeMatches(const CString& typed) const {
  // An empty entry never matches the service code, and no settings are loaded for it.
  if (typed.IsEmpty()) return false;
  // The settings come from m_strSettingsFolder when one is given, and from the default settings
  // otherwise; they are loaded afresh on each check.
  SabrelSettings settings = m_strSettingsFolder.IsEmpty() ? SabrelSettings() : SabrelSettings(m_strSettingsFolder);
  settings.Load();
  return settings.ServiceCodeMatches(typed);
}

void CSetVolDlg::EndWithoutApply(int result) {
  // Every close but Apply puts the sub-limit globals back to the block's values, undoing the live
  // edits of OnSubLpfLimitOn and OnSubLpfLimit.
  RestoreSubLimitGlobals();
  EndDialog(result);
}

void CSetVolDlg::ContinueWith(PasswordEvent event) {
  // This dialog is ended first. The flow then picks the next dialog from the Settings state, the
  // event and the link state, and opens it modally from here.
  EndWithoutApply(IDOK);
  const PasswordTransition step = NextPasswordStep({PasswordDialog::Settings}, event, Connected());
  OpenPasswordDialog(step.next, m_pMainDlg, m_pSystemBlock);
  // The entry is cleared only when the step asks for it, after the next dialog has returned.
  if (step.effect == PasswordEffect::ClearEntry) m_PasswordEdit.SetWindowText("");
}

void CSetVolDlg::OnOK() {
  if (m_pSystemBlock == nullptr) return;
  const CString typed = m_PasswordEdit.GetWindowText();
  // Acceptance weighs the typed text against the first lock record, the service code and the
  // block's model id prefix.
  const bool accepted = IsEntryAccepted(typed, m_pSystemBlock->lockRecords[0], ServiceCodeMatches(typed),
                                        ModelIdPrefix(*m_pSystemBlock));
  ContinueWith(accepted ? PasswordEvent::PasswordAccepted : PasswordEvent::PasswordRefused);
}

void CSetVolDlg::OnNoPassword() { ContinueWith(PasswordEvent::NoPassword); }

void CSetVolDlg::OnSetPassword() { ContinueWith(PasswordEvent::SetupPassword); }

void CSetVolDlg::OnCancel() { EndWithoutApply(IDCANCEL); }

BOOL CSetVolDlg::PreTranslateMessage(MSG* msg) {
  // Returning FALSE lets a key that KeepKeyFromDialogManager claims go on to its control,
  // bypassing the dialog's own key handling.
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}
