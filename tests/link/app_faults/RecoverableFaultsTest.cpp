// The whole application on each link while the processor's replies go wrong in the ways a link
// mends (a late reply within the wait, a reply in pieces, garbage before it, another device ID, or
// one reply spoilt, lost or cut off, which the link resends): the user is told nothing but the ends
// of the transfers, every transfer completes, and every edit reaches the processor once, in order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/AppFaults.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/TypeIntoEdit.h"

namespace {

using sim::Fault;

struct Recoverable {
  const char* name;
  Fault fault;
  int param;
  int resends;  // how often the frame whose reply the fault hits goes out again
};

// Test names carry the case's name; so does the printed parameter.
void PrintTo(const Recoverable& c, std::ostream* os) { *os << c.name; }

const Recoverable kRecoverable[] = {
    {"LateWithinTheWait", Fault::Late, kLateWithinTheWaitMs, 0},
    {"SplitReply", Fault::Split, 3, 0},
    {"GarbageBeforeTheReply", Fault::Garbage, 0, 0},
    {"OtherDeviceId", Fault::WrongId, 0, 0},
    {"BadCheckByte", Fault::BadCheck, 0, 1},
    {"OneReplyLost", Fault::Silence, 0, 1},
    {"DisconnectMidReply", Fault::Disconnect, 0, 1},
};

// Where the fault hits, counted in replies other than the meters poll's: a program name in the
// middle of the initial read; output 8 of a recall, whose reply ends the transfer; the second edit.
constexpr int kInitialReadSkip = 20;
constexpr int kRecallLastBlockSkip = 15;
constexpr int kSecondEditSkip = 1;

class AppUnderRecoverableFault : public ::testing::TestWithParam<std::tuple<int, Recoverable>> {
protected:
  int Link() const { return std::get<0>(GetParam()); }
  const Recoverable& Case() const { return std::get<1>(GetParam()); }
  void Inject(AppHarness& app, int skip) {
    app.processor.InjectFault(Case().fault, 1, Case().param, skip, sim::FaultTarget::AllButMeters);
  }
  // The transfer ended with its one announcement, and nothing else was said.
  static void ExpectQuietEnd(AppHarness& app) {
    EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
    app.sink.Clear();
  }
  static void ExpectUsableAndConnected(AppHarness& app) {
    EXPECT_TRUE(app.window->IsWindowEnabled());
    EXPECT_TRUE(app.window->IsConnected());
    EXPECT_TRUE(app.window->m_ConnectButton.GetCheck());
  }
};

TEST_P(AppUnderRecoverableFault, TransfersCompleteSilentlyAndEveryEditArrivesOnceInOrder) {
  AppHarness app(Link(), std::string("sabrel-app-faults-mend-") + LinkName(Link()) + Case().name);
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);

  Inject(app, kInitialReadSkip);
  ASSERT_TRUE(app.Connect());
  ASSERT_TRUE(app.WaitForTransferEnd());
  ExpectQuietEnd(app);
  ExpectModelHoldsLiveProgram(app);

  // A fault the link mends by resending also hits the block whose reply ends a recall: the end is
  // announced once and the window comes back. (The other faults change nothing a recall adds to
  // the initial read; the read of all programs below meets them in long replies.)
  if (Case().resends > 0) {
    Inject(app, kRecallLastBlockSkip);
    ClickControl(*app.window, kSlotThreeButtonId);
    ASSERT_TRUE(app.WaitForTransferEnd());
    ExpectQuietEnd(app);
    EXPECT_EQ(app.processor.CurrentProgram(), 3);
    ExpectModelHoldsLiveProgram(app);
  }

  ClickControl(*app.window, kEffectViewButtonId);
  ASSERT_TRUE(app.WaitForLinkIdle());
  const size_t mark = app.processor.Received().size();
  Inject(app, kSecondEditSkip);
  std::vector<std::vector<BYTE>> edits;
  for (const char* delay : {"100", "120", "140"}) {
    TypeIntoEdit(app.window->m_EffectPage, kLeftEchoDelayEditId, delay);
    BYTE record[8] = {};
    app.window->m_Data.PackEchoRecord(record);
    edits.emplace_back(record, record + 8);
    ASSERT_TRUE(app.WaitForLinkIdle());
  }
  int resends = 0;
  EXPECT_EQ(WithoutResends(WritesTo(app.processor, mark, BLOCK_EFFECT, 0, kEchoRecordItem), resends), edits);
  EXPECT_EQ(resends, Case().resends);
  EXPECT_TRUE(app.sink.Texts().empty());
  ExpectUsableAndConnected(app);
  ExpectModelHoldsLiveProgram(app);
}

INSTANTIATE_TEST_SUITE_P(Faults, AppUnderRecoverableFault,
                         ::testing::Combine(::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                                            ::testing::ValuesIn(kRecoverable)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Recoverable>>& info) {
                           return std::string(LinkName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// The read of all programs through one bad check byte, one reply cut off and a run of replies in
// pieces: it completes without a word, its file is asked for once, and every stored program is the
// processor's own.
class ReadAllProgramsUnderFaults : public ::testing::TestWithParam<int> {};

TEST_P(ReadAllProgramsUnderFaults, EveryProgramArrivesAndTheFileIsAskedForOnce) {
  AppHarness app(GetParam(), std::string("sabrel-app-faults-read-all-") + LinkName(GetParam()));
  ASSERT_TRUE(app.created);
  SeedAllPrograms(app.processor);
  ASSERT_TRUE(app.ConnectAndRead());
  const std::string file = ::testing::TempDir() + "sabrel-app-faults-all-" + LinkName(GetParam()) + ".datzq";
  journeys::ForgetFile(file);
  app.sink.QueueFileAnswer(CString(file.c_str()));
  // A program takes 13 replies: the faults hit programs 5, 13 and 18.
  const auto target = sim::FaultTarget::AllButMeters;
  app.processor.InjectFault(Fault::BadCheck, 1, 0, 60, target);
  app.processor.InjectFault(Fault::Disconnect, 1, 0, 100, target);
  app.processor.InjectFault(Fault::Split, 13, 4, 60, target);
  app.window->PcSaveAllPrograms();
  ASSERT_TRUE(PumpUntil([&] { return !app.sink.FileDialogs().empty(); }, 300000));
  PumpMessages();

  EXPECT_EQ(app.sink.FileDialogs().size(), 1u);
  EXPECT_TRUE(app.sink.Texts().empty());
  EXPECT_TRUE(app.window->IsWindowEnabled());
  EXPECT_TRUE(app.window->IsConnected());
  for (int slot = 1; slot <= sim::kPrograms; ++slot) {
    SCOPED_TRACE(slot);
    const CLinkTransfers::ProgramImage& stored = (*app.window->m_ProgramImages)[static_cast<size_t>(slot - 1)];
    ExpectSameBlocks(ImageBlocks(std::vector<BYTE>(stored.begin(), stored.end()), slot),
                     ImageBlocks(app.processor.Image(slot)));
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ReadAllProgramsUnderFaults, ::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

}  // namespace
