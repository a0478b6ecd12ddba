// What a reply announces on a link's worker thread reaches the window with a frame the worker writes
// once the batch time has passed (or when it has nothing more to write), never after the end of the
// transfer it belongs to.
#include <thread>

#include "link/LinkWorker.h"
#include "tests/unit/protocol/EngineFixture.h"
#include "tests/unit/protocol/ReplyFrames.h"

namespace {

constexpr auto kNoPause = [](int) {};

class HeldPosts : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    worker.Attach(engine.get(), &owner, nullptr);
    engine->HoldPostsOfThisThread();
  }
  void TearDown() override {
    engine->StopHoldingPosts();
    EngineTest::TearDown();
  }
  void SetBatchMs(int ms) {
    LinkTiming timing;
    timing.announcementBatchMs = ms;
    worker.SetTiming(timing);
  }
  // The worker takes the head and writes it.
  void WriteHead() {
    CSingleLock lock(&g_csLink);
    engine->GetQueueHeadFrame(g_UsbTxFrame);
    worker.FrameWritten(worker.Timing().usbWaitMs);
  }
  // The request kOutput7Live answers; `readEnd` marks it as the last of a read.
  void QueueOutput7Read(bool readEnd) {
    const BYTE zeros[8] = {};
    CSendData* unit = engine->QueueFrame(MakeDeviceFrame({CMD_READ, 1, 0, BLOCK_OUTPUT, 7, ITEM_SET_READ, 0}, zeros, 8));
    unit->SetReadEnd(readEnd ? TRUE : FALSE);
  }

  LinkWorker worker{LINK_USB, g_UsbTxFrame};
  const Posted blockReceived{WM_BLOCK_RECEIVED, 0};
};

}  // namespace

TEST_F(HeldPosts, AnAnnouncementWaitsUntilAFrameIsWrittenAfterTheBatchTime) {
  SetBatchMs(0);
  QueueOutput7Read(false);
  QueueRequests(1);
  WriteHead();
  ASSERT_TRUE(Feed(kOutput7Live));
  worker.ReplyAccepted(kNoPause);
  EXPECT_TRUE(Posts().empty());
  WriteHead();
  EXPECT_EQ(Posts(), std::vector<Posted>{blockReceived});
}

TEST_F(HeldPosts, WithinTheBatchTimeAnnouncementsGatherUntilTheTransferEnds) {
  SetBatchMs(3'600'000);
  for (bool last : {false, false, true}) QueueOutput7Read(last);
  WriteHead();
  for (int reply = 0; reply < 3; ++reply) {
    ASSERT_TRUE(Feed(kOutput7Live));
    worker.ReplyAccepted(kNoPause);
    if (reply == 2) break;
    WriteHead();
    EXPECT_TRUE(Posts().empty()) << "after reply " << reply;
  }
  EXPECT_EQ(Posts(), (std::vector<Posted>{blockReceived, blockReceived, blockReceived,
                                          {WM_TRANSFER_END, TRANSFER_END_DATA}}));
}

TEST_F(HeldPosts, TheEndOfATransferFollowsWhatItsLastReplyAnnounced) {
  QueueOutput7Read(true);
  WriteHead();
  ASSERT_TRUE(Feed(kOutput7Live));
  worker.ReplyAccepted(kNoPause);
  EXPECT_EQ(Posts(), (std::vector<Posted>{blockReceived, {WM_TRANSFER_END, TRANSFER_END_DATA}}));
}

TEST_F(HeldPosts, NothingHeldOutlastsTheWorkerAndOtherThreadsPostAtOnce) {
  QueueOutput7Read(false);
  WriteHead();
  ASSERT_TRUE(Feed(kOutput7Live));
  worker.ReplyAccepted(kNoPause);
  engine->StopHoldingPosts();  // the worker's thread ends
  EXPECT_EQ(Posts(), std::vector<Posted>{blockReceived});

  owner.Clear();
  engine->HoldPostsOfThisThread();
  QueueOutput7Read(false);
  std::thread([&] { EXPECT_TRUE(Feed(kOutput7Live)); }).join();
  EXPECT_EQ(Posts(), std::vector<Posted>{blockReceived});
}

// The worker asks as it looks for its next frame: a transfer's last announcement does not wait
// for the scan and the poll that an empty queue leads to.
TEST_F(HeldPosts, WhatIsHeldGoesOutOnceTheQueueHasRunEmpty) {
  SetBatchMs(3'600'000);
  for (int read = 0; read < 2; ++read) QueueOutput7Read(false);
  for (int reply = 0; reply < 2; ++reply) {
    WriteHead();
    ASSERT_TRUE(Feed(kOutput7Live));
    worker.ReplyAccepted(kNoPause);
    engine->ReleaseHeldPostsIfQueueEmpty();
    if (reply == 0) {
      EXPECT_TRUE(Posts().empty()) << "a read is still queued";
    }
  }
  EXPECT_EQ(Posts(), (std::vector<Posted>{blockReceived, blockReceived}));
}
