#include "pages/SystemDlg.h"

#include <algorithm>
#include <cstring>

#include "controls/BilingualText.h"
#include "link/LinkGlobals.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "pages/DisplayTextCodec.h"
#include "platform/core/Gbk.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/CEdit.h"

namespace {

constexpr int kWindowX = 500, kWindowY = 350, kWindowWidth = 400, kWindowHeight = 220;
constexpr int kItemText = 16, kItemBacklight = 20;
constexpr int kBacklightLock = 4, kDisplayLock = 0;   // system lock flags
constexpr int kBacklightEntries = 2;

constexpr BilingualText kTexts[] = {
    {CSystemDlg::kBacklightLabelId, "背景灯:", "Light:"},
    {CSystemDlg::kModifyExitId, "修改退出", "modify exit"},
    {CSystemDlg::kRestoreId, "恢复默认", "Reset default"},
    {CSystemDlg::kVersionHintId,
     "机器版本号查询方法：面板上点按“系统”键，再旋转编码器，选择第5项可进入版本号显示界面",
     "Device Version Query Way: click the button \"SYSTEM\" on the front panel and then rotate this button to be "
     "the 5th skip , then the version will be seen."},
    {CSystemDlg::kLanguageId, "Chinese / English", "English / Chinese"},
};
constexpr BilingualText kBacklightTexts[kBacklightEntries] = {{0, "常亮", "Keep On"}, {1, "10秒", "10s"}};

// Row r of item 16 as text: bytes 40r .. 40r + 38, trimmed.
CString Row(const KTV_SystemBlock& block, int row) {
  const char* text = reinterpret_cast<const char*>(block.displayText) + row * DisplayTextCodec::kRowBytes;
  return CharBufToString(text, static_cast<int>(DisplayTextCodec::kRowBytes));
}

}  // namespace

BEGIN_MESSAGE_MAP(CSystemDlg, CDialog)
  ON_BN_CLICKED(CSystemDlg::kModifyExitId, &CSystemDlg::OnModifyExit)
  ON_BN_CLICKED(CSystemDlg::kRestoreId, &CSystemDlg::OnRestoreDefaults)
  ON_CBN_SELCHANGE(CSystemDlg::kBacklightId, &CSystemDlg::OnBacklightChanged)
  ON_BN_CLICKED(CSystemDlg::kLanguageId, &CSystemDlg::OnLanguage)
  ON_BN_CLICKED(CSystemDlg::kOkButtonId, &CSystemDlg::OnOkButton)
END_MESSAGE_MAP()

CSystemDlg::CSystemDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSystemDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kBacklightId, m_Backlight);
  DDX_Control(dx, kInfoFrameId, m_InfoFrame);
  DDX_Control(dx, kInterfaceFrameId, m_InterfaceFrame);
  DDX_Text(dx, kInterface1Id, m_strInterface1);
  DDV_MaxChars(dx, m_strInterface1, kInterfaceChars);
  DDX_Text(dx, kLine1Id, m_strLine1);
  DDV_MaxChars(dx, m_strLine1, kLineChars);
  DDX_Text(dx, kLine2Id, m_strLine2);
  DDV_MaxChars(dx, m_strLine2, kLineChars);
  DDX_Text(dx, kInterface2Id, m_strInterface2);
  DDV_MaxChars(dx, m_strInterface2, kInterfaceChars);
}

BOOL CSystemDlg::OnInitDialog() {
  SetWindowPos(nullptr, kWindowX, kWindowY, kWindowWidth, kWindowHeight, SWP_NOZORDER);
  CDialog::OnInitDialog();
  SetTexts();
  // The frames' captions are lettered like the dialog's other labels, on its dark face.
  for (CSxGroupBox* frame : {&m_InfoFrame, &m_InterfaceFrame}) frame->SetTextColor(GetSysColor(COLOR_WINDOWTEXT), FALSE);
  FillBacklight(false, 0);
  GetDlgItem(kLanguageId)->ShowWindow(SW_HIDE);
  for (int id : {kLine1Id, kLine2Id, kInterface1Id, kInterface2Id}) {
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id));
    if (edit == nullptr) continue;
    const bool line = id == kLine1Id || id == kLine2Id;
    if (line) edit->SetWindowText("");
    edit->SetReadOnly(line ? FALSE : TRUE);
  }
  GetDlgItem(kModifyExitId)->ShowWindow(SW_SHOW);
  GetDlgItem(kOkButtonId)->ShowWindow(SW_HIDE);
  if (Connected()) LoadFromDevice();
  return TRUE;
}

void CSystemDlg::SetTexts() {
  const bool chinese = g_bChinese;
  SetWindowText(chinese ? "显示" : "Display");
  SetBilingualTexts(*this, kTexts, chinese);
  m_InfoFrame.SetCaption(chinese ? "信息" : "information", FALSE);
  GetDlgItem(kMixedHintId)->ShowWindow(SW_HIDE);
}

void CSystemDlg::FillBacklight(bool locked, int selection) {
  m_Backlight.ResetContent();
  if (locked) {
    m_Backlight.AddString(g_strText[0]);
    m_Backlight.SetCurSel(0);
  } else {
    for (const BilingualText& t : kBacklightTexts) m_Backlight.AddString(t.In(g_bChinese));
    m_Backlight.SetCurSel(selection);
  }
  m_Backlight.EnableWindow(locked ? FALSE : TRUE);
  GetDlgItem(kBacklightLabelId)->EnableWindow(locked ? FALSE : TRUE);
}

void CSystemDlg::LoadFromDevice() {
  const KTV_SystemBlock& block = *m_pSystemBlock;
  // A value the list does not hold selects nothing rather than some other entry.
  m_nBacklight = block.backlight;
  const int selection = m_nBacklight < kBacklightEntries ? m_nBacklight : -1;
  const CString row1 = Row(block, 0), row2 = Row(block, 1);
  GetDlgItem(kLine1Id)->SetWindowText(row1);
  GetDlgItem(kLine2Id)->SetWindowText(row2);
  FillBacklight(g_bLockSystem[kBacklightLock] != 0, selection);
  const bool displayLocked = g_bLockSystem[kDisplayLock] != 0;
  for (int id : {kLine1Id, kLine2Id}) {
    if (displayLocked) GetDlgItem(id)->SetWindowText(g_strText[0]);
    GetDlgItem(id)->EnableWindow(displayLocked ? FALSE : TRUE);
  }
  if (!displayLocked) GetDlgItem(kLine1Id)->SetWindowText(row1);
  for (int id : {kModifyExitId, kRestoreId}) GetDlgItem(id)->EnableWindow(displayLocked ? FALSE : TRUE);
}

bool CSystemDlg::Connected() const {
  return m_pMainDlg != nullptr && m_pSystemBlock != nullptr && m_pMainDlg->IsConnected();
}

void CSystemDlg::StoreAndSend(const std::string& line1, const std::string& line2, bool withTrailingGap) {
  const auto item = DisplayTextCodec::BuildItem(line1, line2, withTrailingGap);
  // Item 16 is 81 bytes: its NUL lands on the first byte after the two rows.
  std::memcpy(m_pSystemBlock->Bytes() + offsetof(KTV_SystemBlock, displayText), item.data(), item.size());
  m_pMainDlg->SendSystemField(kItemText, 0, 0);
}

void CSystemDlg::OnModifyExit() {
  // Offline the text would only reach the block copy, which the next connection replaces.
  if (!Connected()) {
    ShowLinkNotOpenMessage();
    return;
  }
  // A line the platform's length check refuses stops here: nothing is sent, nothing is wiped.
  if (!UpdateData(TRUE)) return;
  const bool chinese = g_bChinese;
  const DisplayTextCodec::Line line1 = DisplayTextCodec::PrepareLine(Utf8ToGbk(m_strLine1));
  if (line1.cut)
    AfxMessageBox(chinese ? "最大长度不能超过18个字符!" : "Maximum length cannot exceed 18 characters!", MB_OK);
  const DisplayTextCodec::Line line2 = DisplayTextCodec::PrepareLine(Utf8ToGbk(m_strLine2));
  if (line2.cut)
    AfxMessageBox(chinese ? "最大长度不能超过18个字符!" : "Maximum length cannot exceed 18 characters!", MB_OK);
  m_strLine1 = GbkToUtf8(line1.bytes);
  m_strLine2 = GbkToUtf8(line2.bytes);
  UpdateData(FALSE);
  StoreAndSend(line1.bytes, line2.bytes, false);
  EndDialog(IDOK);
}

void CSystemDlg::OnRestoreDefaults() {
  if (!Connected()) {
    ShowLinkNotOpenMessage();
    return;
  }
  // A received row too long for its edit fails the read-back with the platform's message; the
  // factory lines replace both rows, so nothing is lost by going on.
  UpdateData(TRUE);
  m_strLine1 = GbkToUtf8(DisplayTextCodec::DefaultLine1());
  m_strLine2 = GbkToUtf8(DisplayTextCodec::DefaultLine2());
  StoreAndSend(DisplayTextCodec::DefaultLine1(), DisplayTextCodec::DefaultLine2(), true);
  EndDialog(IDOK);
}

void CSystemDlg::OnBacklightChanged() {
  const int selection = m_Backlight.GetCurSel();
  if (selection < 0 || selection >= kBacklightEntries) return;
  if (!Connected()) {
    ShowLinkNotOpenMessage();
    // The list shows what the processor keeps, not a choice that went nowhere.
    m_Backlight.SetCurSel(m_nBacklight < kBacklightEntries ? m_nBacklight : -1);
    return;
  }
  m_nBacklight = selection;
  m_pSystemBlock->backlight = static_cast<BYTE>(selection);
  m_pMainDlg->SendSystemField(kItemBacklight, 0, 0);
}

// The whole program turns to the other language, this dialog with it.
// The main window's own language switch, which refreshes every page as RefreshAll does and turns
// every page's skin: done here call by call, the input page and the second output page kept the
// other language's buttons.
void CSystemDlg::OnLanguage() {
  if (m_pMainDlg != nullptr)
    m_pMainDlg->OnToggleLanguage();
  else
    g_bChinese = !g_bChinese;
  SetTexts();
  FillBacklight(Connected() && g_bLockSystem[kBacklightLock] != 0, m_nBacklight < kBacklightEntries ? m_nBacklight : -1);
}

// The two interface texts go into the first row of item 16 and the second half of item 8; only
// item 16 is sent.
void CSystemDlg::OnOkButton() {
  if (!Connected()) {
    ShowLinkNotOpenMessage();
    return;
  }
  if (!UpdateData(TRUE)) return;
  StringToCharBuf(reinterpret_cast<char*>(m_pSystemBlock->displayText), KTV_SystemBlock::kTextLine, m_strInterface1);
  StringToCharBuf(reinterpret_cast<char*>(m_pSystemBlock->secondText + KTV_SystemBlock::kTextLine),
                  KTV_SystemBlock::kTextLine, m_strInterface2);
  m_pMainDlg->SendSystemField(kItemText, 0, 0);
  m_pMainDlg->RefreshAll();
}

void CSystemDlg::OnOK() {}
