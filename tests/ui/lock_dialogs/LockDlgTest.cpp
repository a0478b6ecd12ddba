// The lock dialog through its boxes: what it opens with, the select-all boxes, and what its OK,
// its title-bar close and Escape leave behind.
#include <QTest>

#include <cstring>

#include "LockDialogsFixture.h"
#include "presets/LockDlg.h"
#include "presets/LockFlagTable.h"
#include "presets/LockPassword.h"
#include "tests/support/BuildOutput.h"

namespace lock_dialogs {
namespace {

// The eight microphone item boxes: select-all 2012 turns on only when all eight are checked, and
// flags 3 and 5 of record 27 keep 2006 and 2008 checked and disabled.
constexpr int kMicBoxes[8] = {2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011};
// The six system boxes that stay visible; checking all six by hand checks select-all 2065 even
// though the flags in kHiddenSystemFlags stay clear.
constexpr int kVisibleSystemBoxes[6] = {2056, 2057, 2058, 2060, 2062, 2064};
// m_bLockItem indexes that select-all 2065 sets and clears although no visible box shows them.
constexpr int kHiddenSystemFlags[3] = {52, 54, 56};

class LockDialog : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Exactly six bytes with no terminator; the OK test expects this password to come back
    // unchanged after the record is packed.
    std::memcpy(block.lockRecords[0].password, "Pw1234", 6);
  }
  void TearDown() override {
    // The shared dlg is destroyed here; tests that open their own dialog destroy it themselves.
    dlg.DestroyWindow();
    DialogTest::TearDown();
  }
  // Record 0 is the live record and record 27 holds the fixed locks, whose boxes open disabled.
  void SetStored(int record, std::initializer_list<int> flags) {
    for (int flag : flags) block.lockRecords[record].lockFlags[flag] = TRUE;
  }
  bool Enabled(int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // This also requires the dialog itself to be visible, so once OK or a close hides it, every box
  // reads as not shown.
  bool Shown(int id) { return dlg.IsWindowVisible() && dlg.GetDlgItem(id)->IsWindowVisible(); }
  // True if any entry of the five global lock arrays is nonzero; a refused or discarded dialog
  // must leave all of them clear.
  static bool AnyGlobalLock() {
    for (int f : g_bLockMic) if (f) return true;
    for (int f : g_bLockEffect) if (f) return true;
    for (int f : g_bLockMusic) if (f) return true;
    for (int f : g_bLockOutput) if (f) return true;
    for (int f : g_bLockSystem) if (f) return true;
    return false;
  }

  CLockDlg dlg;
};

TEST_F(LockDialog, OpensOnTheLiveFlagsWithTheFixedFunctionLocksDisabled) {
  SetStored(0, {7, 27, 59});            // 1.Feedback, the effect select-all on its own, 1.Load Data
  SetStored(27, {3, 5, 8, 51, 59});     // fixed: two microphone items, two select-alls, a system item
  Open(dlg);

  EXPECT_TRUE(Checked(dlg, 2004));
  EXPECT_TRUE(Checked(dlg, 2031)) << "a select-all box shows its stored flag";
  EXPECT_TRUE(Checked(dlg, 2056));
  EXPECT_FALSE(Checked(dlg, 2013));
  // These boxes belong to flags 3, 5, 8 and 51 of record 27. Flag 59 is also in record 27, but its
  // box 2056 is a system box and stays enabled.
  for (int id : {2008, 2006, 2012, 2055}) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : {2004, 2031, 2039, 2056, 2065}) EXPECT_TRUE(Enabled(id)) << id << ": system boxes never yield";
  // There is no Cancel button, so the title-bar close and Escape are the only ways out without OK.
  EXPECT_FALSE(Shown(IDCANCEL));
  for (int id : {2059, 2061, 2063, 1399}) EXPECT_FALSE(Shown(id)) << id;
  EXPECT_TRUE(Shown(2064));
  EXPECT_EQ(dlg.m_nVisibleSystemItem, (std::array<int, 6>{7, 6, 5, 3, 1, 8}));
  EXPECT_EQ(dlg.m_FunctionFrame.GetCaption(), "");
}

TEST_F(LockDialog, TextsFollowTheLanguageCurrentWhenItOpens) {
  struct Case {
    bool chinese;
    const char *caption, *box2030, *box2040, *line1400, *ok;
  } cases[] = {
      {true, "选择锁定数据", "18.右回声相位", "9.总音量", "3.保存数据时，“系统锁”信息不会保存到数据组中。", "确定"},
      {false, "Selection lock data", "18.REcho Polarity", "9.All Volume",
       "3.When you save the data,\"System Lock\"information will not be saved in the data group.", "OK"},
  };
  for (const Case& c : cases) {
    UseLanguage(c.chinese);
    // A new dialog for each language, because its texts are set from the language in force when it
    // opens.
    CLockDlg opened;
    Open(opened);
    EXPECT_EQ(opened.GetWindowText(), c.caption);
    EXPECT_EQ(Text(opened, 2030), c.box2030);
    EXPECT_EQ(Text(opened, 2040), c.box2040);
    EXPECT_EQ(Text(opened, 1400), c.line1400);
    EXPECT_EQ(Text(opened, IDOK), c.ok);
    opened.DestroyWindow();
  }
}

TEST_F(LockDialog, TheMicrophoneSelectAllFollowsItsItems) {
  Open(dlg);
  for (int id : kMicBoxes) {
    EXPECT_FALSE(Checked(dlg, 2012));
    Click(dlg, id);
    EXPECT_TRUE(Checked(dlg, id));
  }
  EXPECT_TRUE(Checked(dlg, 2012));
  // The microphone select-all is flag 8, and m_bLockItem mirrors the box: 1 here, and back to 0
  // once one item is unchecked.
  EXPECT_EQ(dlg.m_bLockItem[8], 1);
  Click(dlg, 2009);
  EXPECT_FALSE(Checked(dlg, 2012));
  EXPECT_EQ(dlg.m_bLockItem[8], 0);
}

TEST_F(LockDialog, ClearingASelectAllLeavesTheFixedLocksSet) {
  SetStored(27, {3, 5});
  Open(dlg);
  Click(dlg, 2012);
  for (int id : kMicBoxes) EXPECT_TRUE(Checked(dlg, id)) << id;
  // The second click clears every item except the two fixed ones, 2006 and 2008.
  Click(dlg, 2012);
  for (int id : kMicBoxes) EXPECT_EQ(Checked(dlg, id), id == 2008 || id == 2006) << id;
  EXPECT_FALSE(Checked(dlg, 2012));
  // A click on a disabled box is ignored, so the fixed lock stays checked.
  Click(dlg, 2008);  // disabled: nothing changes
  EXPECT_TRUE(Checked(dlg, 2008));
}

TEST_F(LockDialog, TheSystemSelectAllCoversTheHiddenItemsButCountsOnlyTheVisibleOnes) {
  Open(dlg);
  Click(dlg, 2065);
  for (int id : kVisibleSystemBoxes) EXPECT_TRUE(Checked(dlg, id)) << id;
  for (int flag : kHiddenSystemFlags) EXPECT_EQ(dlg.m_bLockItem[static_cast<size_t>(flag)], 1) << flag;
  Click(dlg, 2065);
  // Clearing resets every flag from 52 to 61, the hidden ones and the visible ones alike.
  for (int flag = 52; flag <= 61; ++flag) EXPECT_EQ(dlg.m_bLockItem[static_cast<size_t>(flag)], 0) << flag;

  for (int id : kVisibleSystemBoxes) Click(dlg, id);
  EXPECT_TRUE(Checked(dlg, 2065)) << "the hidden items stay clear";
}

TEST_F(LockDialog, OkPacksTheRecordSendsItPublishesTheFlagsAndEnds) {
  // Stored byte 4 of 0x0f with flags 9 and 10 set and 27 clear goes out as 3; byte 10's bits
  // without a flag survive; byte 1 follows flag 8 alone.
  KTV_LockRecord& live = block.lockRecords[0];
  live.lockBits[4] = 0x0f;
  live.lockBits[10] = 0xfc;
  live.lockBits[6] = 0x77;
  Open(dlg);
  Click(dlg, 2030);  // flag 9
  Click(dlg, 2029);  // flag 10
  Click(dlg, 2012);  // the microphone group
  Click(dlg, 2056);  // 1.Load Data
  Click(dlg, IDOK);

  EXPECT_FALSE(dlg.IsWindowVisible());
  EXPECT_EQ(dlg.NextStep().dialog, PasswordDialog::MainWindow);
  // The record is sent first, then the combos and pages are refreshed, in this order.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0", "refresh combos", "refresh pages"}));
  EXPECT_EQ(host.frames, (std::vector<std::string>{"5a 5a 5a ee 83 01 00 00 00 a2 00 12 "
                                                   "ff 01 00 00 03 00 00 00 00 80 fc 00 "
                                                   "50 77 31 32 33 34 90 aa"}));
  // OK writes the checked flags into the live record and the global lock arrays, and leaves the
  // stored password as it was.
  EXPECT_EQ(live.lockFlags[9], TRUE);
  EXPECT_EQ(live.lockFlags[59], TRUE);
  EXPECT_EQ(StoredLockPassword(live), "Pw1234");
  EXPECT_EQ(g_bLockMic[8], 1);
  EXPECT_EQ(g_bLockEffect[1], 1);
  EXPECT_EQ(g_bLockSystem[7], 1);
  EXPECT_EQ(g_bLockSystem[9], 0);
}

TEST_F(LockDialog, WithoutALinkOkSaysSoAndChangesNothing) {
  host.linkOpen = FALSE;
  // A byte copy of the block, compared with memcmp after OK to prove that nothing was written.
  const KTV_SystemBlock before = block;
  Open(dlg);
  Click(dlg, 2012);
  Click(dlg, IDOK);

  EXPECT_EQ(host.calls, (std::vector<std::string>{"link message"}));
  EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0);
  EXPECT_FALSE(AnyGlobalLock());
  EXPECT_TRUE(dlg.IsWindowVisible()) << "the user may connect and try again";
}

TEST_F(LockDialog, TheTitleBarCloseAndEscapeDiscardEveryChange) {
  const KTV_SystemBlock before = block;
  for (bool escape : {false, true}) {
    // Both close paths run on a fresh dialog that has pending changes to the system select-all and
    // box 2004.
    CLockDlg closing;
    Open(closing);
    Click(closing, 2065);
    Click(closing, 2004);
    if (escape)
      QTest::keyClick(closing.GetDlgItem(2004)->m_hWnd, Qt::Key_Escape);
    else
      closing.SendMessage(WM_CLOSE);
    EXPECT_FALSE(closing.IsWindowVisible()) << escape;
    EXPECT_EQ(closing.NextStep().dialog, PasswordDialog::MainWindow);
    closing.DestroyWindow();
  }
  // Neither path sent anything to the host, changed the block or published any lock.
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0);
  EXPECT_FALSE(AnyGlobalLock());
}

TEST_F(LockDialog, PicturesInBothLanguages) {
  // A mix of stored and fixed flags, so the snapshots show checked, unchecked and disabled boxes.
  SetStored(0, {0, 1, 9, 26, 36, 50, 57, 59});
  SetStored(27, {1});
  for (bool chinese : {true, false}) {
    UseLanguage(chinese);
    CLockDlg shown;
    Open(shown);
    ASSERT_TRUE(shown.SaveSnapshot(BuildOutputPath(chinese ? "dialog_lock_zh.png" : "dialog_lock_en.png")));
    shown.DestroyWindow();
  }
}

}  // namespace
}  // namespace lock_dialogs
