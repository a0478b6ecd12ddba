// The password flow and the lock dialog's OK against the simulated processor: what they send,
// the processor keeps, and a later connection reads the same locks and password back.
#include <gtest/gtest.h>

#include <memory>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "presets/LockFlowActions.h"
#include "presets/LockPacking.h"
#include "presets/LockPassword.h"
#include "presets/LockRecordWrites.h"
#include "presets/LockSelection.h"
#include "sim/SimProcessor.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

// One connection to the processor: its command engine, and the main window's block copy that
// the dialogs edit. Frames go out from the head of the queue as a link sends them.
class Connection : public CLockFlowHost {
public:
  explicit Connection(sim::Processor& processor) : m_processor(processor) {
    engine.SetOwnerWnd(&owner);
  }

  BOOL IsLinkOpen() const override { return TRUE; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return *engine.GetSystemBlock(); }
  void SendSystemField(int item, int index, int extra) override {
    ASSERT_EQ(item, LockFlowActions::kLockRecordItem);
    Exchange(BuildLockWriteFrame(data, block, index, extra));
  }
  void RefreshLinkCombos() override {}
  void RefreshPages() override {}
  void ShowLinkNotOpenMessage() override { FAIL() << "the link is open"; }

  // What the main window does on connecting: reads lock slot 0 and takes the engine's block over.
  void ReadLiveLocks() {
    const BYTE request[KTV_LockRecord::kWireBytes] = {};
    Exchange(data.BuildCommandFrame(CMD_LOCK_READ, 0, LOCK_ITEM_READ, 0, request, KTV_LockRecord::kWireBytes));
    CSingleLock lock(&g_csLink);
    block = *engine.GetSystemBlock();
    block.lockRecords[0].UnpackLockBits();
  }

  void Exchange(DeviceFrame frame) {
    ASSERT_FALSE(frame.empty());
    const DeviceFrame sent = frame;
    ASSERT_NE(engine.QueueFrame(std::move(frame)), nullptr);
    std::vector<BYTE> reply;
    for (const sim::Output& out : m_processor.Receive(sent.data(), sent.size()))
      reply.insert(reply.end(), out.bytes.begin(), out.bytes.end());
    ASSERT_TRUE(engine.FeedReceivedBytes(LINK_NET, reply.data(), static_cast<int>(reply.size())));
    ASSERT_EQ(engine.GetQueueCount(), 0);
  }

  RecordingMessageTarget owner;
  CKTVCommand engine;
  CKTV_Data data;
  KTV_SystemBlock block{};

private:
  sim::Processor& m_processor;
};

class LockFlowAgainstProcessor : public ::testing::Test {
protected:
  void SetUp() override {
    InitLinkBuffers();
    g_nLinkType = LINK_NET;
  }
  void TearDown() override { g_nLinkType = LINK_NONE; }

  // Runs one step of the flow as the dialog in `from` does, and returns where it leads.
  static PasswordFlowState Step(Connection& link, PasswordFlowState from, PasswordEvent event,
                                const CString& password = {}, const LockFlags& flags = {}) {
    const PasswordTransition step = NextPasswordStep(from, event, link.IsLinkOpen());
    LockFlowActions(link, link.block).Perform(step.effect, password, flags);
    return step.next;
  }

  sim::Processor processor;
};

}  // namespace

TEST_F(LockFlowAgainstProcessor, APasswordAndLocksSetInOneSessionHoldInTheNext) {
  LockFlags locked{};
  {
    Connection first(processor);
    first.ReadLiveLocks();
    ASSERT_FALSE(HasLockPassword(first.block.lockRecords[0]));

    // The settings dialog without a password: "PASSWORD SETUP", the new password twice, then
    // the lock dialog it leads to: the microphone group, the output volume and "1.Load Data".
    PasswordFlowState at = Step(first, {PasswordDialog::Settings}, PasswordEvent::SetupPassword);
    at = Step(first, at, ClassifyPasswordEntries("k4R7q2", "k4R7q2"), "k4R7q2");
    ASSERT_EQ(at.dialog, PasswordDialog::Lock);

    LockSelection selection(LockFlagsOf(first.block.lockRecords[0]), LockFlagsOf(first.block.lockRecords[27]));
    selection.ClickSelectAll(LockGroup::Mic);
    selection.ClickItem(49);
    selection.ClickItem(59);
    locked = selection.Flags();
    at = Step(first, at, PasswordEvent::Ok, {}, locked);
    EXPECT_EQ(at.dialog, PasswordDialog::MainWindow);
  }

  Connection second(processor);
  second.ReadLiveLocks();
  EXPECT_EQ(StoredLockPassword(second.block.lockRecords[0]), "k4R7q2");
  EXPECT_EQ(LockFlagsOf(second.block.lockRecords[0]), locked);

  // The password is asked for and accepted, then removed.
  PasswordFlowState at = Step(second, {PasswordDialog::Settings}, PasswordEvent::PasswordAccepted);
  at = Step(second, at, PasswordEvent::RemovePassword);
  at = Step(second, at, PasswordEvent::Ok);
  EXPECT_EQ(at, (PasswordFlowState{PasswordDialog::PasswordInfo, 0, 0, TRUE}));

  Connection third(processor);
  third.ReadLiveLocks();
  EXPECT_FALSE(HasLockPassword(third.block.lockRecords[0]));
  EXPECT_EQ(LockFlagsOf(third.block.lockRecords[0]), locked);
}
