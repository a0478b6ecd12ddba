// The whole application on each link while it writes whole programs and effect groups (a program
// file loaded and sent, a program stored, an effect group stored, the 24-program and ten-group files
// sent) and the processor's replies go wrong.
//  - Faults a link mends: the user is told nothing but the end of the transfer, the processor ends
//    with exactly what was sent, and the frames arrive as a send without faults delivers them, once
//    each and in order; a frame comes twice in a row only where its reply was spoilt, lost or cut
//    and the link resent it.
//  - Faults a link gives up on: the user is told once, in the link's words, and never that the
//    transfer ended; the window stays usable; a new connection reads afresh and writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "SendPath.h"
#include "tests/support/AppFaults.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/ByteText.h"

namespace {

using sim::Fault;
using Frames = std::vector<std::vector<BYTE>>;

constexpr int kForever = 1000000;

struct PlannedFault {
  Fault fault;
  int param;
  int skip;  // replies (the meters poll's not counted) that come back well after the fault before
};

bool IsResent(Fault fault) { return fault == Fault::BadCheck || fault == Fault::Silence || fault == Fault::Disconnect; }

// Every fault a link mends, one after another, `gap` good replies apart: a reply late within the
// wait, in pieces, after garbage, with another device ID, and one spoilt, one lost and one cut off.
std::vector<PlannedFault> EveryMendedFault(int first, int gap) {
  return {{Fault::BadCheck, 0, first}, {Fault::Late, kLateWithinTheWaitMs, gap},   {Fault::Split, 3, gap},     {Fault::Garbage, 0, gap},
          {Fault::WrongId, 0, gap},    {Fault::Silence, 0, gap},   {Fault::Disconnect, 0, gap}};
}

struct RecoverableSend {
  const char* name;
  SendPath path;
  std::vector<PlannedFault> faults;
};

void PrintTo(const RecoverableSend& c, std::ostream* os) { *os << c.name; }

// A stored effect group is two frames, the record and its name: a spoilt or lost reply to the
// record, and garbage before or pieces of the name's. The other paths meet every fault; the 24 programs spread them over
// the whole file.
const RecoverableSend kRecoverableSends[] = {
    {"LoadedProgramFile", SendPath::LoadedProgram, EveryMendedFault(1, 1)},
    {"StoredProgram", SendPath::StoredProgram, EveryMendedFault(0, 1)},
    {"StoredEffectGroup", SendPath::StoredEffectGroup, {{Fault::BadCheck, 0, 0}, {Fault::Garbage, 0, 1}}},
    {"SavedEffectGroup", SendPath::SavedEffectGroup, {{Fault::Silence, 0, 0}, {Fault::Split, 3, 1}}},
    {"AllProgramsFile", SendPath::AllPrograms, EveryMendedFault(20, 45)},
    {"AllEffectGroupsFile", SendPath::AllEffectGroups, EveryMendedFault(1, 1)},
};

// Everything the processor took since a mark but the meters polls, as it arrived.
Frames FramesSince(const sim::Processor& processor, size_t mark) {
  const std::vector<sim::ReceivedFrame> received = processor.Received();
  Frames frames;
  for (size_t i = mark; i < received.size(); ++i) {
    const sim::Frame& f = received[i].frame;
    if (f.cmd == CMD_READ && f.type == BLOCK_SYSTEM && f.b8 == SYS_ITEM_METERS) continue;
    frames.push_back(sim::EncodeFrame(f));
  }
  return frames;
}

std::string FrameText(const std::vector<BYTE>& frame) { return BytesToHex(std::string(frame.begin(), frame.end())); }

std::string FirstFrameDifference(const Frames& got, const Frames& expected) {
  for (size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
    if (got[i] != expected[i])
      return "frame " + std::to_string(i) + ": " + FrameText(got[i]) + " where a send without faults had " +
             FrameText(expected[i]);
  return std::to_string(got.size()) + " frames where a send without faults had " + std::to_string(expected.size());
}

// Each test has files of its own: the runner runs the tests of one link and path side by side, and
// one's file must not be written over, or removed, under the other.
std::string ConfigName(int link, const char* kind, SendPath path) {
  return std::string("sabrel-send-faults-") + kind + "-" + LinkName(link) + SendPathName(path);
}

std::string FileStem(int link, const char* kind, SendPath path) {
  return (std::filesystem::path(::testing::TempDir()) / (ConfigName(link, kind, path) + "-file")).string();
}

// Connected after the initial read, with the send's file written and the processor holding
// something else where the send goes.
void ConnectAndPrepare(AppHarness& app, SendPathRun& run) {
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);
  run.PrepareOffline();
  ASSERT_TRUE(app.ConnectAndRead());
  run.PrepareOnline();
  app.sink.Clear();
  run.SpoilProcessor();
}

// ---------------------------------------------------------------------------------------------
// Faults a link mends

class SendUnderRecoverableFaults : public ::testing::TestWithParam<std::tuple<int, RecoverableSend>> {
protected:
  int Link() const { return std::get<0>(GetParam()); }
  const RecoverableSend& Case() const { return std::get<1>(GetParam()); }
};

TEST_P(SendUnderRecoverableFaults, TheProcessorHoldsWhatWasSentAndEveryFrameArrivedOnceInOrder) {
  AppHarness app(Link(), ConfigName(Link(), "mend", Case().path));
  SendPathRun run(app, Case().path, FileStem(Link(), "mend", Case().path));
  ConnectAndPrepare(app, run);
  if (HasFatalFailure()) return;

  // A send without faults: the frames the path sends, in their order.
  size_t mark = app.processor.Received().size();
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForEnd()) << run.Situation();
  const Frames clean = FramesSince(app.processor, mark);
  run.ExpectProcessorHoldsWhatWasSent();

  run.SpoilProcessor();
  app.sink.Clear();
  mark = app.processor.Received().size();
  int expectedResends = 0;
  for (const PlannedFault& f : Case().faults) {
    app.processor.InjectFault(f.fault, 1, f.param, f.skip, sim::FaultTarget::AllButMeters);
    expectedResends += IsResent(f.fault) ? 1 : 0;
  }
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(run.WaitForEnd()) << run.Situation();
  EXPECT_EQ(app.processor.PendingFaults(), 0) << "the send ended before every fault had hit it";
  EXPECT_EQ(app.sink.Texts(), run.EndText().IsEmpty() ? std::vector<CString>{} : std::vector<CString>{run.EndText()});
  run.ExpectProcessorHoldsWhatWasSent();
  int resends = 0;
  const Frames arrived = WithoutResends(FramesSince(app.processor, mark), resends);
  EXPECT_TRUE(arrived == clean) << FirstFrameDifference(arrived, clean);
  EXPECT_EQ(resends, expectedResends);
  EXPECT_TRUE(app.window->IsWindowEnabled());
  EXPECT_TRUE(app.window->IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Faults, SendUnderRecoverableFaults,
                         ::testing::Combine(::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                                            ::testing::ValuesIn(kRecoverableSends)),
                         [](const ::testing::TestParamInfo<std::tuple<int, RecoverableSend>>& info) {
                           return std::string(LinkName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------------------------
// Faults a link gives up on

struct FatalSend {
  const char* name;
  SendPath path;
  Fault fault;
  int skip;  // replies of the send that still come back
};

void PrintTo(const FatalSend& c, std::ostream* os) { *os << c.name; }

// Every path falls silent part-way on the network link, whose connection is also cut in the middle
// of the 24 programs; the serial and USB links give up on their own clocks, on a progress-marked
// block, a name and the lock read of the 24-program send. A saved effect group whose record is
// never acknowledged is never said to be saved.
const std::tuple<int, FatalSend> kFatalSends[] = {
    {LINK_NET, {"SilenceInALoadedProgramFile", SendPath::LoadedProgram, Fault::Silence, 6}},
    {LINK_NET, {"SilenceInAStoredProgram", SendPath::StoredProgram, Fault::Silence, 4}},
    {LINK_NET, {"SilenceAfterAStoredEffectRecord", SendPath::StoredEffectGroup, Fault::Silence, 1}},
    {LINK_NET, {"SilenceBeforeASavedEffectRecordIsStored", SendPath::SavedEffectGroup, Fault::Silence, 0}},
    {LINK_NET, {"EveryReplyCutInTheAllProgramsFile", SendPath::AllPrograms, Fault::Disconnect, 100}},
    {LINK_NET, {"SilenceInTheAllEffectGroupsFile", SendPath::AllEffectGroups, Fault::Silence, 9}},
    {LINK_SERIAL, {"SilenceInALoadedProgramFile", SendPath::LoadedProgram, Fault::Silence, 6}},
    {LINK_SERIAL, {"SilenceAfterAStoredEffectRecord", SendPath::StoredEffectGroup, Fault::Silence, 1}},
    {LINK_SERIAL, {"SilenceInTheAllProgramsFile", SendPath::AllPrograms, Fault::Silence, 57}},
    {LINK_USB, {"SilenceInAStoredProgram", SendPath::StoredProgram, Fault::Silence, 1}},
    {LINK_USB, {"SilenceBeforeASavedEffectRecordIsStored", SendPath::SavedEffectGroup, Fault::Silence, 0}},
    {LINK_USB, {"SilenceInTheAllEffectGroupsFile", SendPath::AllEffectGroups, Fault::Silence, 12}},
    {LINK_USB, {"SilenceInTheAllProgramsFile", SendPath::AllPrograms, Fault::Silence, 71}},
};

class SendAfterFatalFault : public ::testing::TestWithParam<std::tuple<int, FatalSend>> {
protected:
  int Link() const { return std::get<0>(GetParam()); }
  const FatalSend& Case() const { return std::get<1>(GetParam()); }
};

TEST_P(SendAfterFatalFault, TheUserIsToldOnceNothingIsReportedDoneAndAReconnectWritesNothing) {
  AppHarness app(Link(), ConfigName(Link(), "fatal", Case().path));
  SendPathRun run(app, Case().path, FileStem(Link(), "fatal", Case().path));
  ConnectAndPrepare(app, run);
  if (HasFatalFailure()) return;

  app.processor.InjectFault(Case().fault, kForever, 0, Case().skip, sim::FaultTarget::AllButMeters);
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(PumpUntil([&] { return !app.window->IsConnected(); }));
  PumpMessages();
  ExpectToldOnceAndDisconnected(app);

  app.processor.ClearFaults();
  ExpectReconnectReadsAfresh(app);
}

INSTANTIATE_TEST_SUITE_P(Faults, SendAfterFatalFault, ::testing::ValuesIn(kFatalSends),
                         [](const ::testing::TestParamInfo<std::tuple<int, FatalSend>>& info) {
                           return std::string(LinkName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
