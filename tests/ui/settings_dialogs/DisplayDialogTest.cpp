// The display settings inside the main window: opening offline and online, the locks, the exact
// item-16 and item-20 frames, a line that does not fit, a received row that fails the read-back,
// Enter, placement and a picture.
#include <cstring>

#include "SettingsFixture.h"
#include "model/Filter.h"
#include "model/KTV_InRoute.h"
#include "model/MIC_InData.h"
#include "pages/SystemDlg.h"
#include "platform/core/Gbk.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/DialogPlacement.h"

namespace {

// Each test builds the display settings dialog on the fixture's offscreen main window and points
// it at that window's own system block, so what the dialog stores and sends lands in the block and
// command queue the checks read.
class DisplayDialog : public SettingsTest {
protected:
  // Destroys the dialog before the base TearDown destroys its owner window, so the child never
  // outlives its parent.
  void TearDown() override {
    if (dialog && dialog->GetSafeHwnd()) dialog->DestroyWindow();
    SettingsTest::TearDown();
  }
  // The owner, main-window pointer and block must be set before Create, because the dialog reads
  // them while it initialises. Calling Open again after DestroyWindow rebuilds the dialog from the
  // current block and lock flags.
  void Open() {
    dialog = std::make_unique<CSystemDlg>(window.get());
    dialog->m_pMainDlg = window.get();
    dialog->m_pSystemBlock = &block();
    ASSERT_TRUE(dialog->Create(CSystemDlg::IDD, window.get()));
    dialog->ShowWindow(SW_SHOW);
  }
  KTV_SystemBlock& block() { return window->m_SystemBlock; }
  CString Text(int id) { return dialog->GetDlgItem(id)->GetWindowText(); }
  bool Enabled(int id) { return dialog->GetDlgItem(id)->IsWindowEnabled(); }
  void Click(int id) { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  CComboBox& Backlight() { return *dynamic_cast<CComboBox*>(dialog->GetDlgItem(CSystemDlg::kBacklightId)); }
  // Builds the 80 text bytes of the block: every byte becomes a space, then row 1 is copied
  // GBK-encoded from byte 0 and row 2 from byte 40, so each row ends padded with blanks.
  void SetRows(const char* row1, const char* row2) {
    std::memset(block().displayText, ' ', sizeof block().displayText);
    const std::string a = Utf8ToGbk(row1), b = Utf8ToGbk(row2);
    std::memcpy(block().displayText, a.data(), a.size());
    std::memcpy(block().displayText + 40, b.data(), b.size());
  }
  // Reads item 16 as the device receives it: 81 bytes of the raw block starting at displayText,
  // two rows of text plus the closing byte.
  std::vector<BYTE> Item16() const {
    const BYTE* text = window->m_SystemBlock.Bytes() + offsetof(KTV_SystemBlock, displayText);
    return std::vector<BYTE>(text, text + 81);
  }
  static std::vector<BYTE> Bytes(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }
  static std::string Spaces(size_t n) { return std::string(n, ' '); }

  std::unique_ptr<CSystemDlg> dialog;
};

TEST_F(DisplayDialog, OfflineItOpensEmptyAndRefusesToStoreWhatWouldBeLost) {
  SetRows("HELLO", "WORLD");
  block().backlight = 1;
  g_bLockSystem[0] = 1;
  Open();
  CRect rect;
  dialog->GetWindowRect(&rect);
  // The window is 900 − 500 = 400 pixels wide and 570 − 350 = 220 high.
  EXPECT_EQ(rect, CRect(500, 350, 900, 570));
  // Offline, the row edit stays empty and the backlight list sits on entry 0, even though the
  // block holds "HELLO" and backlight 1.
  EXPECT_EQ(Text(1335), "");
  EXPECT_EQ(Backlight().GetCurSel(), 0);
  EXPECT_TRUE(Enabled(1336)) << "no lock applies offline";
  EXPECT_FALSE(dialog->GetDlgItem(1138)->IsWindowVisible());
  EXPECT_FALSE(dialog->GetDlgItem(1169)->IsWindowVisible());
  EXPECT_FALSE(dialog->GetDlgItem(1561)->IsWindowVisible());
  // Modify exit, reset default and the backlight change each answer with the offline message. The
  // block, the queue and the list's selection stay as they were, and the dialog stays open.
  const std::vector<BYTE> before = Item16();
  Click(1336);
  Click(1337);
  Backlight().SetCurSel(1);
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CSystemDlg::kBacklightId, CBN_SELCHANGE), 0);
  EXPECT_EQ(Backlight().GetCurSel(), 0) << "the list shows no choice that went nowhere";
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"请打开连接", "请打开连接", "请打开连接"}));
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_EQ(Item16(), before);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(DisplayDialog, OnlineTheRowsAndLocksOfTheDeviceShow) {
  Connect();
  // Row 1 is padded with blanks on both sides, and the edit shows it trimmed to "HELLO". Row 2 is
  // decoded back from GBK into the same two characters.
  SetRows("  HELLO  ", "前级");
  block().backlight = 1;
  UseLanguage(false);
  Open();
  EXPECT_EQ(dialog->GetWindowText(), "Display");
  EXPECT_EQ(Text(1336), "modify exit");
  // Both frames are the skinned group box; the interface frame keeps its template caption.
  EXPECT_EQ(dynamic_cast<CSxGroupBox&>(*dialog->GetDlgItem(1442)).GetCaption(), "information");
  EXPECT_EQ(dynamic_cast<CSxGroupBox&>(*dialog->GetDlgItem(1443)).GetCaption(), "界面");
  EXPECT_EQ(Text(1335), "HELLO");
  EXPECT_EQ(Text(1330), "前级");
  EXPECT_EQ(Backlight().GetCurSel(), 1);
  CString entry;
  Backlight().GetLBText(0, entry);
  EXPECT_EQ(entry, "Keep On");
  dialog->DestroyWindow();

  // Reopening with lock flags 4 and 0 set cuts the backlight list to one disabled entry. Both row
  // edits show g_strText[0] and are disabled, and so are both send buttons.
  g_bLockSystem[4] = 1;
  g_bLockSystem[0] = 1;
  Open();
  EXPECT_EQ(Backlight().GetCount(), 1);
  EXPECT_FALSE(Enabled(CSystemDlg::kBacklightId));
  EXPECT_FALSE(Enabled(1560));
  for (int id : {1335, 1330}) {
    EXPECT_EQ(Text(id), g_strText[0]);
    EXPECT_FALSE(Enabled(id));
  }
  EXPECT_FALSE(Enabled(1336));
  EXPECT_FALSE(Enabled(1337));
}

// The language switch and the OK button stay hidden, but a command from their owner still runs
// them whole: each ends by refreshing every page from the model.
TEST_F(DisplayDialog, TheHiddenLanguageSwitchTurnsTheWholeWindowToTheOtherLanguageAndRefreshesThePages) {
  Open();
  const CString chineseTitle = window->GetWindowText();
  // Band 2 of microphone 0 is changed in the model only.
  CFilter* band = window->m_Data.GetInRoute().GetMic(0)->GetFilter(2);
  band->SetGainIndex(360);   // not shown yet: the page shows what it showed before
  // The page must not show 360 yet, so the later check can pass only through the refresh that the
  // switch runs.
  ASSERT_NE(window->m_InputEqPage.m_GainSpin[2].GetPos(), 360);
  const auto chineseFeedback = window->m_InputPage.m_FeedbackButton.GetBitmaps();
  const auto chineseMute = window->m_OutputPage2.m_MuteButton.GetBitmaps();
  // The fixture starts in Chinese, so the switch must turn the main window, the dialog and its
  // buttons to English.
  Click(CSystemDlg::kLanguageId);
  EXPECT_FALSE(g_bChinese);
  EXPECT_NE(window->GetWindowText(), chineseTitle);
  EXPECT_EQ(dialog->GetWindowText(), "Display");
  EXPECT_EQ(Text(1336), "modify exit");
  EXPECT_EQ(window->m_InputEqPage.m_GainSpin[2].GetPos(), 360);
  // Comparing the bitmaps before and after shows that each page reloaded its skin for the new
  // language.
  EXPECT_NE(window->m_InputPage.m_FeedbackButton.GetBitmaps(), chineseFeedback) << "the input page's skin";
  EXPECT_NE(window->m_OutputPage2.m_MuteButton.GetBitmaps(), chineseMute) << "the second output page's skin";
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(DisplayDialog, TheHiddenOkStoresTheInterfaceTextsSendsItemSixteenAndRefreshesThePages) {
  Connect();
  Open();
  // The rows are set after opening. OK must keep the block's "row two" and replace row 1 with
  // interface text 1.
  SetRows("row one", "row two");
  CFilter* band = window->m_Data.GetInRoute().GetMic(0)->GetFilter(2);
  band->SetGainIndex(240);
  dialog->GetDlgItem(CSystemDlg::kInterface1Id)->SetWindowText("first");
  dialog->GetDlgItem(CSystemDlg::kInterface2Id)->SetWindowText("second");
  Click(CSystemDlg::kOkButtonId);
  // Expected item 16: "first" padded to 39 bytes plus a 0, then "row two" padded to 40 bytes plus
  // a 0, which is 40 + 41 = 81 bytes.
  std::vector<BYTE> item = Bytes("first" + Spaces(34));
  item.push_back(0);
  const std::vector<BYTE> rowTwo = Bytes("row two" + Spaces(33));
  item.insert(item.end(), rowTwo.begin(), rowTwo.end());
  item.push_back(0);
  EXPECT_EQ(Item16(), item);
  // Interface text 2 is stored at byte 40 of secondText as 39 padded bytes and a 0. It is not
  // sent, because only the item-16 frame is queued.
  const BYTE* second = block().secondText + 40;
  std::vector<BYTE> expectedSecond = Bytes("second" + Spaces(33));
  expectedSecond.push_back(0);
  EXPECT_EQ(std::vector<BYTE>(second, second + 40), expectedSecond);
  EXPECT_EQ(TakeQueued(), std::vector<std::vector<BYTE>>{SystemWrite(16, item)});
  // Gain 240 was set in the model before OK, so reaching the spin shows that OK ended by
  // refreshing the pages.
  EXPECT_EQ(window->m_InputEqPage.m_GainSpin[2].GetPos(), 240);
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(DisplayDialog, ModifyExitSendsTheCentredLinesAsItemSixteen) {
  Connect();
  Open();
  dialog->GetDlgItem(1335)->SetWindowText("abc");
  dialog->GetDlgItem(1330)->SetWindowText("a中");
  Click(1336);
  // Each line starts with 20 blank bytes. Row 1 is 20 + 8 + 3 + 6 + 2 = 39 bytes. In row 2, "a" is
  // followed by a blank before the two-byte GBK character, giving 20 + 8 + 4 + 6 + 3 = 41 bytes.
  // With the closing 0 that makes 81.
  const std::string text = Spaces(20) + Spaces(8) + "abc" + Spaces(6) + Spaces(2) + Spaces(20) + Spaces(8) + "a " +
                           Utf8ToGbk("中") + Spaces(6) + Spaces(3);
  std::vector<BYTE> item = Bytes(text);
  item.push_back(0);
  ASSERT_EQ(item.size(), 81u);
  EXPECT_EQ(Item16(), item);
  EXPECT_EQ(TakeQueued(), std::vector<std::vector<BYTE>>{SystemWrite(16, item)});
  // The edit is rewritten with the padded form the device received, 8 blanks before and 6 after,
  // and the dialog closes.
  EXPECT_EQ(Text(1335), CString(Spaces(8) + "abc" + Spaces(6)));
  EXPECT_FALSE(dialog->IsWindowVisible());
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(DisplayDialog, ALineThatOutgrowsTheColumnsIsCutWithTheMessage) {
  Connect();
  Open();
  // In GBK this line is 1 + 8 × 2 + 1 = 18 bytes. What is kept at bytes 20 to 37 of item 16 is
  // "a", a blank and the eight characters, so the final "b" is lost.
  dialog->GetDlgItem(1335)->SetWindowText("a中中中中中中中中b");
  Click(1336);
  EXPECT_EQ(sink.Texts(), std::vector<CString>{"最大长度不能超过18个字符!"});
  const std::vector<BYTE> item = Item16();
  EXPECT_EQ(std::string(item.begin() + 20, item.begin() + 38), "a " + Utf8ToGbk("中中中中中中中中"));
  // The cut line is still sent after the message.
  EXPECT_EQ(TakeQueued().size(), 1u);
}

TEST_F(DisplayDialog, ResetDefaultSendsTheFactoryLinesAndLeavesTheEditsAlone) {
  Connect();
  Open();
  dialog->GetDlgItem(1335)->SetWindowText("mine");
  Click(1337);
  // Reset default ignores the edit. Row 1 is 20 + 17 GBK bytes + 2 = 39 bytes, row 2 is 20 + 17 +
  // 2 + 2 = 41, and the closing 0 follows.
  const std::string text = Spaces(20) + Utf8ToGbk("   KTV前级处理器 ") + Spaces(2) + Spaces(20) +
                           Utf8ToGbk("    专业音响     ") + Spaces(2) + Spaces(2);
  std::vector<BYTE> item = Bytes(text);
  item.push_back(0);
  EXPECT_EQ(TakeQueued(), std::vector<std::vector<BYTE>>{SystemWrite(16, item)});
  EXPECT_EQ(Text(1335), "mine");
  EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST_F(DisplayDialog, ChoosingTheBacklightSendsItAtOnceAndStaysOpen) {
  Connect();
  Open();
  // Online, a selection change sends item 20 with the chosen index at once and stores it in the
  // block. The dialog stays open, unlike after the two text buttons.
  Backlight().SetCurSel(1);
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CSystemDlg::kBacklightId, CBN_SELCHANGE), 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::vector<BYTE>>{SystemWrite(20, {1})});
  EXPECT_EQ(block().backlight, 1);
  EXPECT_TRUE(dialog->IsWindowVisible());
}

// A received row longer than the edit may hold fails the read-back: "modify exit" would have
// wiped line 2, so it sends nothing and the dialog stays open; "Reset default" replaces both
// lines anyway, so it goes on after the message.
TEST_F(DisplayDialog, ARowTheReadBackRefusesStopsModifyExitButNotResetDefault) {
  Connect();
  // Row 1 holds 26 characters, more than its edit takes, so the text read back from the edit
  // differs from the block's row.
  SetRows("abcdefghijklmnopqrstuvwxyz", "SECOND");
  Open();
  const std::vector<BYTE> before = Item16();
  // Modify exit stops after one message: item 16 is unchanged, nothing is queued and the dialog
  // stays open.
  Click(1336);
  EXPECT_EQ(sink.Texts().size(), 1u);
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_EQ(Item16(), before);
  EXPECT_TRUE(TakeQueued().empty());

  // Reset default shows a second message but still queues one frame, rewrites item 16 and closes.
  Click(1337);
  EXPECT_EQ(sink.Texts().size(), 2u);
  EXPECT_EQ(TakeQueued().size(), 1u);
  EXPECT_NE(Item16(), before);
  EXPECT_FALSE(dialog->IsWindowVisible());
}

TEST_F(DisplayDialog, EnterLeavesTheDialogOpenAndSendsNothing) {
  Connect();
  Open();
  dialog->GetDlgItem(1335)->SetWindowText("abc");
  dialog->GetDlgItem(1335)->SetFocus();
  // Return reaches the focused edit as a real key press, not as a WM_COMMAND. The dialog must
  // neither close nor send.
  QTest::keyClick(dialog->GetDlgItem(1335)->m_hWnd, Qt::Key_Return);
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_TRUE(TakeQueued().empty());
}

// The dialog shrinks itself to 400 x 220 pixels: whatever it shows must lie within that, the two
// buttons that send the display text above all.
TEST_F(DisplayDialog, EveryShownControlLiesInsideTheWindowItIsSizedTo) {
  Connect();
  Open();
  // These are the controls shown online. Each must be visible and lie inside the 400 × 220 window.
  for (int id : {1560, 1334, 1442, 1335, 1330, 1443, 1331, 1332, 1592, 1336, 1337}) {
    SCOPED_TRACE(id);
    CWnd* control = dialog->GetDlgItem(id);
    ASSERT_TRUE(control->IsWindowVisible());
    EXPECT_TRUE(LiesInsideDialog(*dialog, *control));
  }
}

TEST_F(DisplayDialog, Picture) {
  Connect();
  SetRows("HOME THEATER", "前级");
  Open();
  // Messages are pumped so the dialog has painted before the snapshot is written to the build
  // output.
  PumpMessages();
  ASSERT_TRUE(dialog->SaveSnapshot(BuildOutputPath("dialog_display.png")));
}

}  // namespace
