// The whole application on each link when the processor stops answering in the middle of a path,
// or leaves the link altogether: the user is told once, in the link's own words; the window stays
// usable and shows itself disconnected; nothing of the dropped transfer goes out later; and a new
// connection reads the processor afresh, so that the window again holds what the processor holds.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/AppFaults.h"
#include "tests/support/TypeIntoEdit.h"

namespace {

using sim::Fault;

constexpr int kForever = 1000000;

enum class Path { InitialRead, Recall, ReadAllPrograms, Edit };

struct FatalCase {
  const char* name;
  Path path;
  Fault fault;
  int skip;  // replies of the path (the meters poll's not counted) that still come back
};

// Test names carry the case's name; so does the printed parameter.
void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

const FatalCase kInitialRead{"SilenceInTheInitialRead", Path::InitialRead, Fault::Silence, 20};
const FatalCase kRecall{"SilenceInARecall", Path::Recall, Fault::Silence, 6};
const FatalCase kEdit{"SilenceAfterAnEdit", Path::Edit, Fault::Silence, 0};
const FatalCase kReadAll{"SilenceInTheReadOfAllPrograms", Path::ReadAllPrograms, Fault::Silence, 40};
const FatalCase kEveryReplyCut{"EveryReplyCutInARecall", Path::Recall, Fault::Disconnect, 6};
// A device of another kind that keeps talking, or another service at the address: its bytes make
// no frame and must not hold the connect.
const FatalCase kStream{"StreamInTheInitialRead", Path::InitialRead, Fault::Stream, 0};

// Each link gives up on its own clock, which differs between the progress-marked frames of a
// read and an edit's frame, and a recall must give the disabled window back: those three on
// every link, and a peer that keeps talking too, as each link waits for bytes its own way. Giving
// up in the middle of the read of all programs is the same on every link once the link has given
// up; and only the network link drops a connection that is cut.
const std::tuple<int, FatalCase> kFatalRuns[] = {
    {LINK_NET, kInitialRead},    {LINK_NET, kRecall},    {LINK_NET, kEdit},    {LINK_NET, kStream},
    {LINK_NET, kReadAll},        {LINK_NET, kEveryReplyCut},
    {LINK_SERIAL, kInitialRead}, {LINK_SERIAL, kRecall}, {LINK_SERIAL, kEdit}, {LINK_SERIAL, kStream},
    {LINK_USB, kInitialRead},    {LINK_USB, kRecall},    {LINK_USB, kEdit},    {LINK_USB, kStream},
};

// The frame the link gave up on went out as often as the link tries, and nothing after it: the
// last three frames the processor received are that frame, and the one before them another.
void ExpectGaveUpAfterThreeTries(const sim::Processor& processor) {
  constexpr size_t kTries = 3;
  const std::vector<sim::ReceivedFrame> received = processor.Received();
  ASSERT_GE(received.size(), kTries);
  const std::vector<BYTE> last = sim::EncodeFrame(received.back().frame);
  for (size_t i = 1; i <= kTries; ++i) EXPECT_EQ(sim::EncodeFrame(received[received.size() - i].frame), last);
  if (received.size() > kTries) {
    EXPECT_NE(sim::EncodeFrame(received[received.size() - kTries - 1].frame), last);
  }
}

class AppAfterFatalFault : public ::testing::TestWithParam<std::tuple<int, FatalCase>> {
protected:
  int Link() const { return std::get<0>(GetParam()); }
  const FatalCase& Case() const { return std::get<1>(GetParam()); }
};

TEST_P(AppAfterFatalFault, TheUserIsToldOnceTheWindowStaysUsableAndAReconnectReadsAfresh) {
  AppHarness app(Link(), std::string("sabrel-app-faults-fatal-") + LinkName(Link()) + Case().name);
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);
  auto fail = [&] { app.processor.InjectFault(Case().fault, kForever, 0, Case().skip, sim::FaultTarget::AllButMeters); };

  size_t editMark = 0;
  std::vector<BYTE> lastEdit;
  if (Case().path == Path::InitialRead) {
    fail();
    ASSERT_TRUE(app.Connect());
  } else {
    ASSERT_TRUE(app.ConnectAndRead());
    if (Case().path == Path::Edit) {
      ClickControl(*app.window, kEffectViewButtonId);
      ASSERT_TRUE(app.WaitForLinkIdle());
      editMark = app.processor.Received().size();
    }
    fail();
  }
  switch (Case().path) {
    case Path::Recall: ClickControl(*app.window, kSlotThreeButtonId); break;
    case Path::ReadAllPrograms: app.window->PcSaveAllPrograms(); break;
    case Path::Edit: {
      // The first edit goes out and is never answered; the second waits behind it.
      TypeIntoEdit(app.window->m_EffectPage, kLeftEchoDelayEditId, "100");
      BYTE record[8] = {};
      app.window->m_Data.PackEchoRecord(record);
      lastEdit.assign(record, record + 8);
      ASSERT_TRUE(PumpUntil([&] { return !WritesTo(app.processor, editMark, BLOCK_EFFECT, 0, kEchoRecordItem).empty(); }));
      TypeIntoEdit(app.window->m_EffectPage, kLeftEchoDelayEditId, "120");
      break;
    }
    default: break;
  }
  ASSERT_TRUE(PumpUntil([&] { return !app.window->IsConnected(); }));
  ExpectToldOnceAndDisconnected(app);
  ExpectGaveUpAfterThreeTries(app.processor);
  EXPECT_TRUE(app.sink.FileDialogs().empty()) << "nothing to save";
  if (Case().path == Path::Edit) {
    // The unanswered edit went out as the same bytes each time the link tried; the one behind it
    // never went out.
    const std::vector<std::vector<BYTE>> writes = WritesTo(app.processor, editMark, BLOCK_EFFECT, 0, kEchoRecordItem);
    EXPECT_EQ(writes, std::vector<std::vector<BYTE>>(3, lastEdit));
  }

  app.processor.ClearFaults();
  ExpectReconnectReadsAfresh(app);
}

INSTANTIATE_TEST_SUITE_P(Faults, AppAfterFatalFault, ::testing::ValuesIn(kFatalRuns),
                         [](const ::testing::TestParamInfo<std::tuple<int, FatalCase>>& info) {
                           return std::string(LinkName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// The network module goes away in the middle of the read of all programs: the link cannot
// reconnect and says so at once; while it is away a connection fails with the same words; back on
// its port, it is reached again.
TEST(AppWhenTheProcessorLeaves, TheNetworkModuleGoesAwayAndComesBack) {
  AppHarness app(LINK_NET, "sabrel-app-faults-net-gone");
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);
  ASSERT_TRUE(app.ConnectAndRead());
  const size_t mark = app.processor.Received().size();
  app.window->PcSaveAllPrograms();
  constexpr int kSomeFrames = 30;
  ASSERT_TRUE(PumpUntil([&] { return app.processor.Received().size() >= mark + kSomeFrames; }));
  app.StopNetServer();
  ASSERT_TRUE(PumpUntil([&] { return !app.window->IsConnected(); }));
  ExpectToldOnceAndDisconnected(app);

  app.sink.Clear();
  EXPECT_FALSE(app.Connect());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{LinkFailureText(LINK_NET)});
  EXPECT_FALSE(app.window->m_ConnectButton.GetCheck());

  ASSERT_TRUE(app.RestartNetServer());
  ExpectReconnectReadsAfresh(app);
}

// The USB processor is pulled out during a recall: after the resends the user is told; while it is
// out a connection fails with the same words; plugged in again, it is reached again.
TEST(AppWhenTheProcessorLeaves, TheUsbProcessorIsPulledOutAndPluggedInAgain) {
  AppHarness app(LINK_USB, "sabrel-app-faults-usb-gone");
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);
  ASSERT_TRUE(app.ConnectAndRead());
  app.UnplugUsb();
  ClickControl(*app.window, kSlotThreeButtonId);
  ASSERT_TRUE(PumpUntil([&] { return !app.window->IsConnected(); }));
  ExpectToldOnceAndDisconnected(app);

  app.sink.Clear();
  EXPECT_FALSE(app.Connect());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{LinkFailureText(LINK_USB)});

  app.ReplugUsb();
  ExpectReconnectReadsAfresh(app);
}

}  // namespace
