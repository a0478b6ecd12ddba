// The wait the storms rely on, AppHarness::WaitForLinkIdle, against a meters read whose replies
// are spoiled: the link sends the read again and again before anything queued behind it goes
// out, and those sends look like new polls to the processor. The wait returns only once an edit
// made meanwhile has reached the processor.
#include <gtest/gtest.h>

#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "tests/support/AppFaults.h"

namespace {

constexpr int kEditedOutput = 2;

TEST(LinkIdleWait, WaitsForAnEditQueuedBehindASpoiledMetersRead) {
  AppHarness app(LINK_NET, "sabrel-link-idle-wait");
  ASSERT_TRUE(app.created);
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(app.WaitForLinkIdle());

  // The idle link's next meters read goes unanswered twice and is answered late the third time
  // (a frame goes out three times before the link gives up).
  app.processor.InjectFault(sim::Fault::Silence);
  app.processor.InjectFault(sim::Fault::Silence);
  app.processor.InjectFault(sim::Fault::Late, 1, kLateWithinTheWaitMs);
  // Its first reply has been held back: it awaits its answer, and an edit now waits behind it.
  ASSERT_TRUE(PumpUntil([&] { return app.processor.PendingFaults() == 2; }));
  CKTV_OutData& output = *app.window->m_Data.GetOutRoute().GetOutput(kEditedOutput);
  output.SetMasterVolume(static_cast<BYTE>(output.GetMasterVolume() == 70 ? 71 : 70));

  ASSERT_TRUE(app.WaitForLinkIdle());
  ExpectModelHoldsLiveProgram(app);
  EXPECT_EQ(app.processor.PendingFaults(), 0);
  EXPECT_TRUE(app.window->IsConnected());
}

}  // namespace
