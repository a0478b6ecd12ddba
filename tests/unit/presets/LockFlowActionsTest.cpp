/*
 * Checks LockFlowActions by running each password-flow step the way a dialog does.
 * NextPasswordStep picks an effect from the dialog state, the event and the link state. Perform
 * then applies that effect to the main window's system block, the engine's copy and the
 * process-wide lock arrays. The fixture keeps a snapshot of the block from before the step, so
 * each test can name exactly which byte offsets changed. FakeHost rebuilds the frame for every
 * send from the main block at that moment, so the recorded hex shows what the device would
 * receive. The password text helpers and the lock write frame builder are also checked directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "presets/LockFlowActions.h"
#include "presets/LockPassword.h"
#include "presets/LockRecordWrites.h"
#include "tests/support/ByteText.h"

namespace {

// Copies `count` bytes into a string and hands it to BytesToHex, which the expectations show as
// lowercase pairs separated by single spaces.
std::string Hex(const BYTE* bytes, int count) {
  return BytesToHex(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
}
std::string Hex(const DeviceFrame& frame) { return Hex(frame.data(), static_cast<int>(frame.size())); }

// The main window as the dialogs see it: its block copy sends through the real frame builder, and
// every call is written down in order.
class FakeHost : public CLockFlowHost {
public:
  FakeHost(KTV_SystemBlock& main, bool linkOpen) : m_main(main), m_linkOpen(linkOpen) {}

  BOOL IsLinkOpen() const override { return m_linkOpen; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return engine; }
  // The frame is built from the main block, not the engine copy, at the moment of the send, so it
  // shows whether the action wrote the block before sending; `item` goes only into the call text.
  void SendSystemField(int item, int index, int extra) override {
    calls.push_back("send " + std::to_string(item) + " " + std::to_string(index) + " " + std::to_string(extra));
    frames.push_back(Hex(BuildLockWriteFrame(data, m_main, index, extra)));
  }
  void RefreshLinkCombos() override { calls.push_back("refresh combos"); }
  void RefreshPages() override { calls.push_back("refresh pages"); }
  void ShowLinkNotOpenMessage() override { calls.push_back("link message"); }

  KTV_SystemBlock engine{};
  // Used only as the first argument to BuildLockWriteFrame.
  CKTV_Data data;
  std::vector<std::string> calls;
  std::vector<std::string> frames;

private:
  KTV_SystemBlock& m_main;
  bool m_linkOpen;
};

class LockFlowActionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A live record with locks and an old password, and the engine's copy in step with it.
    KTV_LockRecord& live = main.lockRecords[0];
    const BYTE lockBits[12] = {0x81, 0x00, 0x00, 0x00, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x00};
    std::memcpy(live.lockBits, lockBits, sizeof lockBits);
    // Copies six bytes with no terminator, since the password field holds exactly six.
    std::memcpy(live.password, "old123", 6);
    // A non-zero byte next to the password, so an action that cleared more than the password would
    // show up in ChangedBytes.
    live.spare[0] = 0x5a;
    // Derives lockFlags from the lock bytes just copied in, so record 0's flags and bytes agree
    // before any step.
    live.UnpackLockBits();
    // Record 27 carries a flag so the lock test can show that only record 0 is rewritten.
    main.lockRecords[27].lockFlags[3] = TRUE;
    std::memcpy(main.programNames[1], "Karaoke", 7);
    // The engine copy and the snapshot are taken after every edit above, so both start equal to
    // main and ChangedBytes starts empty.
    host.engine = main;
    before = main;
    // The lock arrays are globals shared by every test. They are zeroed before and after each test
    // so locks published in one test cannot leak into the next.
    ResetGlobalLocks();
  }
  void TearDown() override { ResetGlobalLocks(); }

  static void ResetGlobalLocks() {
    std::fill(std::begin(g_bLockMic), std::end(g_bLockMic), 0);
    std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
    std::fill(std::begin(g_bLockMusic), std::end(g_bLockMusic), 0);
    std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
    std::fill(std::begin(g_bLockSystem), std::end(g_bLockSystem), 0);
  }

  // The bytes of `block` that differ from `before`, as offsets.
  std::vector<int> ChangedBytes(const KTV_SystemBlock& block) const {
    std::vector<int> changed;
    for (int n = 0; n < KTV_SystemBlock::kSize; ++n)
      if (block.Bytes()[n] != before.Bytes()[n]) changed.push_back(n);
    return changed;
  }

  // Runs one step of the flow the way a dialog does.
  PasswordTransition Step(PasswordFlowState from, PasswordEvent event, const CString& password = {},
                          const LockFlags& flags = {}) {
    // The link state comes from the fixture's host, which is open. Perform is called even when the
    // effect is None.
    const PasswordTransition step = NextPasswordStep(from, event, host.IsLinkOpen());
    actions.Perform(step.effect, password, flags);
    return step;
  }

  KTV_SystemBlock main{};
  KTV_SystemBlock before{};
  FakeHost host{main, true};
  // Members are built in declaration order, so `main` exists before `host` and `actions` take
  // references to it.
  LockFlowActions actions{host, main};
};

const std::vector<int> kPasswordBytes = {12, 13, 14, 15, 16, 17};

// The live record's lock bytes as the fixture stores them, to lock slot 0.
constexpr const char* kHeader = "5a 5a 5a ee 83 01 00 00 00 a2 00 12 ";
constexpr const char* kLiveLocks = "81 00 00 00 f8 00 00 00 00 00 f0 00 ";

}  // namespace

// Matching entries of six letters or digits classify as EntriesComplete. The first-password branch
// sends index 0 with extra 0, and the frame carries the live lock bytes unchanged, followed by the
// new password bytes.
TEST_F(LockFlowActionsTest, SettingAFirstPasswordWritesSixBytesSendsThemAndOpensTheLockDialog) {
  const PasswordFlowState first{PasswordDialog::SetPassword, PWMODE_SET};
  const PasswordTransition step = Step(first, ClassifyPasswordEntries("Ab12cd", "Ab12cd"), "Ab12cd");

  EXPECT_EQ(step.next.dialog, PasswordDialog::Lock);
  EXPECT_EQ(ChangedBytes(main), kPasswordBytes);
  EXPECT_EQ(Hex(main.lockRecords[0].password, 6), "41 62 31 32 63 64");
  EXPECT_EQ(ChangedBytes(host.engine), kPasswordBytes);
  EXPECT_EQ(Hex(host.engine.lockRecords[0].password, 6), "41 62 31 32 63 64");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0"}));
  EXPECT_EQ(host.frames, (std::vector<std::string>{std::string(kHeader) + kLiveLocks + "41 62 31 32 63 64 9c aa"}));
  EXPECT_TRUE(HasLockPassword(host.engine.lockRecords[0]));
}

// The event is given directly, with no classification. A change leads to the info prompt with
// unlocked FALSE and moves only the six password bytes; "ZZ9900" appears in the frame as 5a 5a 39
// 39 30 30.
TEST_F(LockFlowActionsTest, ChangingThePasswordLeavesTheLockBytesAndOpensTheInfoPrompt) {
  const PasswordFlowState changing{PasswordDialog::SetPassword, PWMODE_CHANGE};
  const PasswordTransition step = Step(changing, PasswordEvent::EntriesComplete, "ZZ9900");

  EXPECT_EQ(step.next, (PasswordFlowState{PasswordDialog::PasswordInfo, 0, 0, FALSE}));
  EXPECT_EQ(ChangedBytes(main), kPasswordBytes);
  EXPECT_EQ(StoredLockPassword(main.lockRecords[0]), "ZZ9900");
  EXPECT_EQ(StoredLockPassword(host.engine.lockRecords[0]), "ZZ9900");
  EXPECT_EQ(host.frames, (std::vector<std::string>{std::string(kHeader) + kLiveLocks + "5a 5a 39 39 30 30 bb aa"}));
}

// The main block and the frame get six zero bytes, while the engine copy gets six spaces.
// StoredLockPassword reads both as empty, so neither record counts as having a password. The pages
// are refreshed after the send.
TEST_F(LockFlowActionsTest, RemovingThePasswordSendsZerosKeepsSpacesInTheEngineAndRefreshes) {
  const PasswordTransition step = Step({PasswordDialog::UnLockPassword}, PasswordEvent::Ok);

  EXPECT_EQ(step.next, (PasswordFlowState{PasswordDialog::PasswordInfo, 0, 0, TRUE}));
  EXPECT_EQ(ChangedBytes(main), kPasswordBytes);
  EXPECT_EQ(Hex(main.lockRecords[0].password, 6), "00 00 00 00 00 00");
  EXPECT_EQ(ChangedBytes(host.engine), kPasswordBytes);
  EXPECT_EQ(Hex(host.engine.lockRecords[0].password, 6), "20 20 20 20 20 20");
  EXPECT_FALSE(HasLockPassword(main.lockRecords[0]));
  EXPECT_FALSE(HasLockPassword(host.engine.lockRecords[0]));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0", "refresh pages"}));
  EXPECT_EQ(host.frames, (std::vector<std::string>{std::string(kHeader) + kLiveLocks + "00 00 00 00 00 00 bb aa"}));
}

// Flag 9 is the effect group's first item and flag 27 its select-all. Byte 4 therefore packs to 01
// + 04 = 05, and the stored f8 bits are dropped because flag 10 is clear. The frame carries the
// packed bytes with the old password "old123". Each flag is published to its group's array at its
// offset within the group: flag 27 goes to g_bLockEffect[18] and flag 61 to g_bLockSystem[9].
TEST_F(LockFlowActionsTest, TheLockDialogsOkPacksSendsPublishesAndRefreshes) {
  LockFlags flags{};
  for (int n : {0, 8, 9, 27, 36, 50, 59, 61}) flags[static_cast<size_t>(n)] = 1;
  const PasswordTransition step = Step({PasswordDialog::Lock}, PasswordEvent::Ok, {}, flags);

  EXPECT_EQ(step.next.dialog, PasswordDialog::MainWindow);
  // Byte 4 loses its stored bits with flag 10 clear; byte 10 keeps its bits without a flag.
  EXPECT_EQ(Hex(main.lockRecords[0].lockBits, 12), "01 01 00 00 05 00 00 00 41 80 f2 00");
  for (int n = 0; n < KTV_LockRecord::kFlagCount; ++n) EXPECT_EQ(main.lockRecords[0].lockFlags[n], flags[n]) << n;
  EXPECT_EQ(StoredLockPassword(main.lockRecords[0]), "old123");
  EXPECT_EQ(main.lockRecords[27].lockFlags[3], TRUE);
  EXPECT_EQ(host.engine.lockRecords[0].lockBits[0], 0x81);  // the engine learns it from the device
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0", "refresh combos", "refresh pages"}));
  EXPECT_EQ(host.frames,
            (std::vector<std::string>{std::string(kHeader) + "01 01 00 00 05 00 00 00 41 80 f2 00 " +
                                      "6f 6c 64 31 32 33 53 aa"}));
  EXPECT_EQ(g_bLockMic[0], 1);
  EXPECT_EQ(g_bLockMic[8], 1);
  EXPECT_EQ(g_bLockEffect[0], 1);
  EXPECT_EQ(g_bLockEffect[18], 1);
  EXPECT_EQ(g_bLockOutput[0], 1);
  EXPECT_EQ(g_bLockOutput[14], 1);
  EXPECT_EQ(g_bLockSystem[7], 1);
  EXPECT_EQ(g_bLockSystem[9], 1);
  EXPECT_EQ(g_bLockSystem[8], 0);
  EXPECT_EQ(g_bLockMusic[0], 0);
}

// A separate offline host and action set share the same main block. Every case yields the
// LinkNotOpen effect, which only shows the message. The four cases thus leave four messages, no
// changed bytes and no published lock.
TEST_F(LockFlowActionsTest, WithoutALinkNoChangeHappensAndTheUserIsTold) {
  FakeHost offline(main, false);
  offline.engine = main;
  LockFlowActions offlineActions(offline, main);
  LockFlags allLocked{};
  allLocked.fill(1);
  struct Case {
    PasswordFlowState from;
    PasswordEvent event;
  } cases[] = {
      {{PasswordDialog::SetPassword, PWMODE_SET}, PasswordEvent::EntriesComplete},
      {{PasswordDialog::SetPassword, PWMODE_CHANGE}, PasswordEvent::EntriesComplete},
      {{PasswordDialog::UnLockPassword}, PasswordEvent::Ok},
      {{PasswordDialog::Lock}, PasswordEvent::Ok},
  };
  for (const Case& c : cases) {
    const PasswordTransition step = NextPasswordStep(c.from, c.event, offline.IsLinkOpen());
    offlineActions.Perform(step.effect, "Ab12cd", allLocked);
    EXPECT_FALSE(step.endsDialog);
  }
  EXPECT_EQ(offline.calls, std::vector<std::string>(4, "link message"));
  EXPECT_TRUE(ChangedBytes(main).empty());
  EXPECT_TRUE(ChangedBytes(offline.engine).empty());
  EXPECT_EQ(g_bLockSystem[9], 0);
}

// SetPassword itself refuses anything that is not exactly six ASCII letters or digits: empty,
// five, seven, a space, a hyphen or non-ASCII bytes. It does not filter the text first, and a
// refusal makes no call and no write.
TEST_F(LockFlowActionsTest, OnlyACompletePasswordIsEverStored) {
  for (const char* bad : {"", "Ab12c", "Ab12cd7", "Ab 12c", "Ab-12c", "\xe5\xaf\x86\xe7\xa0\x81"}) {
    EXPECT_FALSE(actions.SetPassword(bad)) << bad;
  }
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(ChangedBytes(main).empty());
  EXPECT_TRUE(ChangedBytes(host.engine).empty());
}

// FilterPasswordText drops every byte that is not an ASCII letter or digit, then keeps at most
// six. So "Ab 1-2.c" becomes "Ab12c" and "abcdefgh" becomes "abcdef".
TEST(LockPassword, EntriesKeepOnlyTheirLettersAndDigitsUpToSix) {
  struct Case {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Ab12cd", "Ab12cd"}, {"Ab 1-2.c", "Ab12c"},     {"abcdefgh", "abcdef"},
      {"\xe5\xaf\x86 a1", "a1"}, {"\t\r\nZ9", "Z9"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterPasswordText(c.typed), c.kept) << c.typed;
}

// Spaces around the text are not part of it, and a zero byte ends it. So {' ','a','b',' ',0,'z'}
// reads as "ab" and a leading zero reads as empty. An empty stored password accepts no entry, not
// even an empty one.
TEST(LockPassword, ARecordHasAPasswordWhenItsBytesReadAsText) {
  struct Case {
    const char bytes[6];
    const char* stored;
  } cases[] = {
      {{'A', 'b', '1', '2', 'c', 'd'}, "Ab12cd"}, {{0, 0, 0, 0, 0, 0}, ""},
      {{' ', ' ', ' ', ' ', ' ', ' '}, ""},        {{' ', 'a', 'b', ' ', 0, 'z'}, "ab"},
      {{0, 'a', 'b', 'c', 'd', 'e'}, ""},
  };
  for (const Case& c : cases) {
    KTV_LockRecord record{};
    std::memcpy(record.password, c.bytes, 6);
    EXPECT_EQ(StoredLockPassword(record), c.stored);
    EXPECT_EQ(HasLockPassword(record), *c.stored != '\0');
    EXPECT_EQ(IsEnteredPasswordAccepted(c.stored, record), *c.stored != '\0');
  }
  KTV_LockRecord record{};
  std::memcpy(record.password, "Ab12cd", 6);
  // Acceptance needs an exact match: other letter case, a missing character or a trailing space is
  // refused.
  for (const char* wrong : {"ab12cd", "Ab12c", "Ab12cd ", ""}) EXPECT_FALSE(IsEnteredPasswordAccepted(wrong, record)) << wrong;
}

// Frame byte 6 carries the index either way. With extra 0 the lock bytes come from record 0 (01),
// and with extra 1 from record 5 (02). An index below 0 or equal to kLockRecords gives an empty
// frame.
TEST(LockWriteFrame, ItemFiftyTwoSendsRecordZeroOrTheRecordItNames) {
  KTV_SystemBlock block{};
  block.lockRecords[0].lockBits[0] = 0x01;
  block.lockRecords[5].lockBits[0] = 0x02;
  CKTV_Data data;
  EXPECT_EQ(Hex(BuildLockWriteFrame(data, block, 5, 0)),
            "5a 5a 5a ee 83 01 05 00 00 a2 00 12 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 36 aa");
  EXPECT_EQ(Hex(BuildLockWriteFrame(data, block, 5, 1)),
            "5a 5a 5a ee 83 01 05 00 00 a2 00 12 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 35 aa");
  EXPECT_TRUE(BuildLockWriteFrame(data, block, KTV_SystemBlock::kLockRecords, 1).empty());
  EXPECT_TRUE(BuildLockWriteFrame(data, block, -1, 0).empty());
}
