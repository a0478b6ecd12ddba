// The device-ID search's own port against the simulated processor on a pseudo-terminal: queries go
// out one by one, the port's listener announces the answer, and the engine marks the ID.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "link/KTVCommand.h"
#include "link/KTVSerialWndPort.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"
#include "sim/SimPty.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

constexpr int kAnswerWaitMs = 300;

void QueueQuery(CKTVCommand& engine, int id) {
  const BYTE payload[1] = {static_cast<BYTE>(id)};
  engine.QueueFrame(MakeDeviceFrame({CMD_READ, static_cast<BYTE>(id), static_cast<BYTE>(id), BLOCK_SYSTEM,
                                     SYS_ITEM_ID_QUERY, 0, 0},
                                    payload, 1));
}

}  // namespace

TEST(IdSearch, OnlyTheIdThatAnswersIsMarked) {
  sim::Processor processor(37);
  sim::PtyLink pty(processor);
  ASSERT_TRUE(pty.Start());

  RecordingMessageTarget owner;
  CKTVSerialWndPort port;
  auto engine = std::make_unique<CKTVCommand>();
  engine->SetSerialPort(&port);
  ASSERT_TRUE(engine->OpenSerialPort(pty.SlavePath().c_str(), &owner));
  for (auto& entry : g_nDeviceIDs) entry = 0;
  for (int id = 35; id <= 38; ++id) QueueQuery(*engine, id);

  // What the connection dialog's timer and the main window's serial-event handler do.
  while (engine->GetQueueCount() > 0) {
    const int before = engine->GetQueueCount();
    owner.Clear();
    engine->WriteQueueHead();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    while (engine->GetQueueCount() == before && std::chrono::steady_clock::now() < deadline) {
      if (owner.WaitFor(CSerialWnd::DefaultComMessage(), 1, 20)) {
        owner.Clear();
        engine->PollSerialReceive();
      }
    }
    if (engine->GetQueueCount() == before) engine->RemoveQueueHead();  // nobody answered
  }
  EXPECT_TRUE(engine->CloseSerialPort());
  for (int id = 1; id <= DEVICE_ID_COUNT; ++id)
    EXPECT_EQ(g_nDeviceIDs[id - 1].load(), id == 37 ? 37 : 0) << id;
}
