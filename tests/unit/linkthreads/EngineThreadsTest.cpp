// The user-interface thread queues transfers and copies out of the engine while a link's worker
// thread takes heads and feeds replies: run under ThreadSanitizer by scripts/extra-tests.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

// Number of frames the window queues. The worker loops until it has fed this many accepted
// replies.
constexpr int kFrames = 2000;

// Builds a reply for the output block of the given channel. Its 120 payload bytes start at the
// channel number and count up, so each channel's reply differs.
DeviceFrame OutputReply(int channel) {
  BYTE payload[120];
  for (int i = 0; i < 120; ++i) payload[i] = static_cast<BYTE>(channel + i);
  return MakeDeviceFrame({REPLY_DATA, 1, 0, BLOCK_OUTPUT, static_cast<BYTE>(channel), 0, 0}, payload, 120);
}

}  // namespace

TEST(EngineThreads, WorkerAnswersWhileTheWindowQueuesAndCopies) {
  InitLinkBuffers();
  g_nLinkType = LINK_NET;
  RecordingMessageTarget owner;
  auto engine = std::make_unique<CKTVCommand>();
  engine->SetOwnerWnd(&owner);
  std::atomic<int> answered{0};

  std::thread worker([&] {
    int channel = 0;
    while (answered < kFrames) {
      // The lock is held for one whole pass, so checking the queue, taking its head and feeding
      // the reply cannot interleave with the window's locked copies. It is released at the end of
      // each pass.
      CSingleLock lock(&g_csLink);  // one pass
      if (engine->GetQueueCount() == 0) continue;
      engine->GetQueueHeadFrame(g_NetTxFrame);
      const DeviceFrame reply = OutputReply(channel);
      channel = (channel + 1) % 8;
      // Only replies the engine accepts count toward the total, so the loop ends once every queued
      // frame has been answered.
      if (engine->FeedReceivedBytes(LINK_NET, reply.data(), static_cast<int>(reply.size()))) ++answered;
    }
  });

  const BYTE zeros[8] = {};
  BYTE copy[CKTVCommand::kImageSize];
  KTV_SystemBlock blockCopy;
  for (int i = 0; i < kFrames; ++i) {
    engine->QueueFrame(
        MakeDeviceFrame({CMD_READ, 1, 0, BLOCK_OUTPUT, static_cast<BYTE>(i % 8), 0, 0}, zeros, 8));
    if (i % 16 == 0) {
      // Every 16th frame the window copies the image and the system block under the same lock the
      // worker holds for its passes.
      CSingleLock lock(&g_csLink);  // what the main window's handlers do
      std::copy_n(engine->GetDeviceImage(), CKTVCommand::kImageSize, copy);
      blockCopy = *engine->GetSystemBlock();
    }
  }
  worker.join();
  EXPECT_EQ(engine->GetQueueCount(), 0);
  // The replies cycle through 8 channels, and 2000 / 8 = 250 notifications are expected, one for
  // every eight replies.
  EXPECT_EQ(owner.Count(WM_BLOCK_RECEIVED), kFrames / 8);
  g_nLinkType = LINK_NONE;
}
