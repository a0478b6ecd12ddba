// Seeded runs of what a user does with the whole window over the network link (edits on every
// page and on the main panel, link groups, graph drags, disconnecting, editing offline and
// connecting again, recalls, saving the live program to a file and loading it back, late replies):
// after every step that leaves the link idle, the processor's live program is the model's, byte
// for byte, and every visible control shows the model's value.
//
// The storm runs against four processors: a plain one; one that does not know the reads and
// writes of the music inputs and the input route that this program adds to the protocol, and
// keeps its own; one whose replies meet faults at random, of every kind the simulator has, never
// more than two spoiled replies in a row (a frame goes out three times before the link gives up,
// so no link error is due); and one whose replies to those added reads and writes, and only
// those, often come spoiled (a bad check, cut half-way, another device ID, in pieces, behind or
// buried in noise). The processor's music inputs and route may then differ from the window's where
// the processor keeps its own: always for the second, and for the third once the link dropped such
// a read or write whose reply never came (silence, or a reply later than the link's deadline). A
// reply that came spoiled is no excuse: the link sends the frame again until it is answered.
//
// A failure prints its seed, the step it stopped at and every step before it. To replay it:
//   SABREL_USER_STORM_SEED=<seed> link_edit_storm --gtest_filter=UserStorm.Replay
// with SABREL_USER_STORM_PROCESSOR=ignoring, =faults or =spoiled for the other processors. A range of
// seeds ("1000-1399") runs each of them in turn. To shrink a failure, leave steps out with
// SABREL_USER_STORM_STEPS (a list of step numbers and ranges, "0-11,14"): the other steps do what
// they did, as each carries its own seed. Halve the list while it still fails, then drop single
// steps. SABREL_USER_STORM_LENGTH draws longer runs. (The faults of the third processor fall on
// replies by their order, which the user's steps fix but the link's idle polls do not quite: a
// replay meets the same faults on the same transfers and edits, but not always.)
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ControlStorm.h"
#include "LiveImageDiff.h"
#include "RunFolder.h"
#include "ShownControls.h"
#include "UserSteps.h"
#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "sim/SimFaultOption.h"
#include "tests/support/AppHarness.h"
#include "tests/support/ProgramBlocks.h"

namespace {

using Clock = std::chrono::steady_clock;

// The processor the storm runs against (see the top of the file).
enum class StormProcessor { Plain, IgnoringAddedFrames, FaultyReplies, SpoiledAddedReplies };

const char* ProcessorWord(StormProcessor processor) {
  switch (processor) {
    case StormProcessor::IgnoringAddedFrames: return "ignoring";
    case StormProcessor::FaultyReplies: return "faults";
    case StormProcessor::SpoiledAddedReplies: return "spoiled";
    default: return "plain";
  }
}

// The faulty processor's chances of a fault, in thousandths: on a reply to a transfer or an
// edit, and on a reply to an idle link's meters poll (the most frequent, and the least telling).
constexpr int kFaultPerMille = 20;
constexpr int kMetersFaultPerMille = 4;
constexpr int kMostSpoiledRepliesInARow = 2;
// The fourth processor's chance of spoiling a reply to an added read or write, and how: every way
// a reply can arrive but silence and lateness.
constexpr int kAddedReplyFaultPerMille = 500;
const std::vector<sim::Fault> kSpoilingFaults = {sim::Fault::BadCheck, sim::Fault::Disconnect, sim::Fault::WrongId,
                                                 sim::Fault::Stream,   sim::Fault::Split,      sim::Fault::Garbage};

constexpr int kStepsPerSeed = 40;
constexpr int kSeedsPerTest = 3;
// Eight tests of three seeds each, run side by side by CTest.
constexpr unsigned kSeeds[] = {11,  23,   37,   41,   59,   67,   73,   89,   97,   101,  113,  127,
                               131, 1009, 2027, 3037, 4049, 5051, 6067, 7079, 8081, 9091, 10007, 20011};
constexpr int kSeedGroups = static_cast<int>(std::size(kSeeds)) / kSeedsPerTest;
// Some edits reach the model on a timer after the last input (a graph drag's copies to linked
// channels, a held spin): a difference is looked at again after the link caught up once more.
constexpr int kSettleLooks = 3;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "    " + line + "\n";
  return text;
}

// What differs once the link is idle: the live programs (but what the processor keeps of its
// own), then the controls.
std::string Disagreements(AppHarness& app, KeptByProcessor kept) {
  // A drag on the graph reaches the page's controls on the graph's next tick.
  if (!PumpUntil([&] { return !app.window->m_Graph.IsChangePending(); })) return "  the graph kept its drag\n";
  std::string program;
  if (app.window->IsConnected()) {
    for (int look = 0; look < kSettleLooks; ++look) {
      if (!app.WaitForLinkIdle()) return "  the link did not catch up\n";
      program = Lines(DiffLiveImage(PackModelImage(app.window->m_Data), app.processor.Image(0), kept));
      if (program.empty()) break;
    }
  }
  const std::string controls = Lines(ControlsNotShowingTheModel(*app.window));
  std::string text;
  if (!program.empty()) text += "  the model's live program (model) and the processor's differ:\n" + program;
  if (!controls.empty()) text += "  controls not showing the model's value:\n" + controls;
  return text;
}

// Music inputs and a route unlike a new model's and unlike each slot's: the window shows them only
// once it has read them.
void ShapeMusicAndRoute(CKTV_Data& program, int slot) {
  for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m) {
    CMusic_InData& music = *program.GetInRoute().GetMusic(m);
    music.SetLevelWord1(static_cast<WORD>(100 + 10 * slot + m));
    music.GetFilter(m)->SetGainIndex(CFilter::FLAT_GAIN_INDEX - 4 * (slot + 1));
  }
  program.GetInRoute().SetRouteByte(0, static_cast<BYTE>(11 + slot));
}

void SeedMusicAndRoute(sim::Processor& processor, int slot) {
  auto program = std::make_unique<CKTV_Data>();
  program->SetDeviceID(AppHarness::kDeviceId);
  ShapeMusicAndRoute(*program, slot);
  std::vector<DeviceFrame> frames = {program->BuildRouteBlockFrame(slot)};
  for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m) frames.push_back(program->BuildMusicBlockFrame(m, slot));
  for (const DeviceFrame& frame : frames)
    EXPECT_TRUE(processor.Seed(frame.data(), frame.size())) << "the processor refused a seeding frame";
}

// Stored programs that a recall tells apart from the live one, each within the controls' ranges;
// the other slots keep the processor's own fresh program. The live program and the seeded slots
// have music inputs and routes of their own.
void SeedStoredPrograms(sim::Processor& processor) {
  SeedMusicAndRoute(processor, 0);
  for (int slot = 1; slot <= sim::kPrograms; slot += 2)
    SeedProgram(processor, slot, [slot](CKTV_Data& program) {
      program.GetOutRoute().GetOutput(slot % OUTPUT_COUNT)->SetMasterVolume(static_cast<BYTE>(60 + slot));
      program.GetOutRoute().GetOutput((slot + 3) % OUTPUT_COUNT)->SetDelay(static_cast<WORD>(10 + slot));
      program.GetOutRoute().GetOutput((slot + 5) % OUTPUT_COUNT)->SetMute(slot % 3 == 0);
      CMIC_InData& mic = *program.GetInRoute().GetMic(slot % 2);
      mic.SetVolume(static_cast<BYTE>(30 + slot));
      mic.SetMute(slot % 4 == 1);
      mic.SetNoiseGate(static_cast<BYTE>(slot));
      program.SetLeftEchoDelay(static_cast<BYTE>(40 + slot));
      program.SetEffectMute(slot % 5 == 0);
    }, AppHarness::kDeviceId);
  for (int slot = 1; slot <= sim::kPrograms; slot += 2) SeedMusicAndRoute(processor, slot);
  processor.ClearLog();
}

// The command that runs the seed again with the selected steps (all of them when none are named).
std::string ReplayCommand(StormProcessor processor, unsigned seed, int length, const std::string& selection) {
  return "SABREL_USER_STORM_SEED=" + std::to_string(seed) +
         (processor != StormProcessor::Plain ? std::string(" SABREL_USER_STORM_PROCESSOR=") + ProcessorWord(processor) : "") +
         (length != kStepsPerSeed ? " SABREL_USER_STORM_LENGTH=" + std::to_string(length) : "") +
         (selection.empty() ? "" : " SABREL_USER_STORM_STEPS=" + selection) +
         " link_edit_storm --gtest_filter=UserStorm.Replay";
}

// A frame the processor's reply never answered in time: none came, or it came past the link's
// deadline. Any other fault still shows the link that the processor knows the frame.
bool NeverAnsweredInTime(const sim::ReceivedFrame& received, int deadlineMs) {
  if (!received.replyFault) return false;
  return *received.replyFault == sim::Fault::Silence ||
         (*received.replyFault == sim::Fault::Late && received.replyDelayMs >= deadlineMs);
}

bool SameRequest(const sim::Frame& a, const sim::Frame& b) {
  return a.cmd == b.cmd && a.slot == b.slot && a.type == b.type && a.b8 == b.b8 && a.b9 == b.b9 && a.payload == b.payload;
}

bool IsMusicOrRouteRead(const sim::Frame& f) {
  return f.cmd == CMD_READ && ((f.type == BLOCK_INPUT && f.b8 >= 1 && f.b8 <= 2) || f.type == BLOCK_ROUTE);
}

bool IsMusicBlockWrite(const sim::Frame& f) {
  return f.cmd == CMD_WRITE && f.type == BLOCK_INPUT && f.b8 >= 1 && f.b8 <= 2 &&
         f.payload.size() == static_cast<size_t>(DeviceImage::MUSIC_BLOCK_SIZE);
}

// What the processor keeps of its own since the user connected: what it ignores, or what the link
// dropped after a deadline passed with no reply (a frame written again was not dropped).
KeptByProcessor KeptOfItsOwn(const AppHarness& app, StormProcessor processor, Clock::time_point connected) {
  if (processor == StormProcessor::IgnoringAddedFrames) return {true, true};
  KeptByProcessor kept;
  if (processor == StormProcessor::Plain) return kept;
  const std::vector<sim::ReceivedFrame> log = app.processor.Received();
  const int deadlineMs = app.Timing().netReceiveTimeoutMs;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].at < connected || !NeverAnsweredInTime(log[i], deadlineMs)) continue;
    if (i + 1 < log.size() && SameRequest(log[i + 1].frame, log[i].frame)) continue;
    if (IsMusicOrRouteRead(log[i].frame)) kept = {true, true};
    if (IsMusicBlockWrite(log[i].frame)) kept.music = true;
  }
  return kept;
}

// The faults the processor's replies met since the user connected, one line each, with the
// request they answered (command, block type, slot, byte 8, byte 9, payload length) and its
// place among the frames received since.
std::string FaultsMet(const AppHarness& app, Clock::time_point connected) {
  std::string text;
  int place = 0;
  for (const sim::ReceivedFrame& received : app.processor.Received()) {
    if (received.at < connected) continue;
    ++place;
    if (!received.replyFault) continue;
    const sim::Frame& f = received.frame;
    char line[160];
    std::snprintf(line, sizeof line, "    frame %d: cmd %u type %u slot %u byte8 %u byte9 %u, %zu bytes: %s\n", place,
                  unsigned{f.cmd}, unsigned{f.type}, unsigned{f.slot}, unsigned{f.b8}, unsigned{f.b9}, f.payload.size(),
                  sim::FaultKindName(*received.replyFault));
    text += line;
  }
  return text.empty() ? "" : "  the faults the replies met since the connection:\n" + text;
}

void PrepareProcessor(sim::Processor& processor, StormProcessor kind, unsigned seed) {
  SeedStoredPrograms(processor);
  if (kind == StormProcessor::IgnoringAddedFrames) processor.SetUnknownRequests({true, true});
  if (kind == StormProcessor::FaultyReplies)
    processor.SetRandomFaults({seed, kFaultPerMille, kMetersFaultPerMille, kMostSpoiledRepliesInARow, kLateWithinTheWaitMs,
                               sim::FaultTarget::AnyReply, {}});
  if (kind == StormProcessor::SpoiledAddedReplies)
    processor.SetRandomFaults({seed, kAddedReplyFaultPerMille, 0, kMostSpoiledRepliesInARow, kLateWithinTheWaitMs,
                               sim::FaultTarget::AddedRequests, kSpoilingFaults});
}

void RunSeed(StormProcessor processor, unsigned seed, int length, const std::string& selection) {
  // Every failure of the run, wherever it is found, says how to run it again; a failure at a step
  // also names the steps up to it.
  SCOPED_TRACE("seed " + std::to_string(seed) + "; replay: " + ReplayCommand(processor, seed, length, selection));
  std::vector<int> numbers;
  const std::vector<UserStep> steps = SelectSteps(DrawUserSteps(seed, length), selection, numbers);
  const auto replayUpTo = [&](int number) {
    return ReplayCommand(processor, seed, length, selection.empty() ? "0-" + std::to_string(number) : selection);
  };
  const RunFolder folder("sabrel-user-storm-" + std::to_string(seed));
  ASSERT_TRUE(folder.Made());
  SCOPED_TRACE("the run's settings and program file are kept in " + folder.Path());
  AppHarness app(LINK_NET, folder.Name() + "/settings");
  ASSERT_TRUE(app.created);
  PrepareProcessor(app.processor, processor, seed);
  Clock::time_point connected = Clock::now();
  ASSERT_TRUE(app.ConnectAndRead());
  const std::string first = Disagreements(app, KeptOfItsOwn(app, processor, connected));
  ASSERT_EQ(first, "") << "before the first step\n" << FaultsMet(app, connected);

  ControlStorm storm(*app.window, seed);
  const std::string file = folder.Path() + "live-program.diazq";
  std::string done;
  int unsettled = 0;  // steps still to run before the link is waited for
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool wasConnected = app.window->IsConnected();
    if (!wasConnected && steps[i].kind == UserStep::Connect) connected = Clock::now();
    const std::string did = CarryOut(steps[i], app, storm, file);
    done += "    " + std::to_string(numbers[i]) + ": " + steps[i].Describe() + ": " + did + "\n";
    const bool dropped = wasConnected && !app.window->IsConnected() && steps[i].kind != UserStep::Disconnect;
    if (did.rfind(kStepWentWrong, 0) == 0 || dropped) {
      ADD_FAILURE() << "seed " << seed << ", step " << numbers[i] << (dropped ? " lost the link" : " went wrong")
                    << "; the steps:\n" << done << FaultsMet(app, connected) << "  replay: " << replayUpTo(numbers[i]);
      return;
    }
    // A late reply's step and the steps it unsettles go on without waiting; the last step waits.
    if (steps[i].kind == UserStep::LateReply) unsettled = 1 + kStepsUnsettledByALateReply;
    if (unsettled > 0 && --unsettled > 0 && i + 1 < steps.size()) continue;
    const std::string wrong = Disagreements(app, KeptOfItsOwn(app, processor, connected));
    if (wrong.empty()) continue;
    ADD_FAILURE() << "seed " << seed << ", after step " << numbers[i] << ":\n"
                  << wrong << FaultsMet(app, connected) << "  the steps:\n"
                  << done << "  replay: " << replayUpTo(numbers[i]);
    return;
  }
  EXPECT_EQ(app.processor.PendingFaults(), 0) << "a late reply never came; the steps:\n" << done;
}

class UserStormSeeds : public ::testing::TestWithParam<int> {};

TEST_P(UserStormSeeds, KeepTheProcessorTheWindowAndItsControlsAgreeing) {
  for (int i = 0; i < kSeedsPerTest; ++i) {
    RunSeed(StormProcessor::Plain, kSeeds[GetParam() * kSeedsPerTest + i], kStepsPerSeed, "");
  }
}

INSTANTIATE_TEST_SUITE_P(UserStorm, UserStormSeeds, ::testing::Range(0, kSeedGroups));

// A few seeds against each of the other processors, two tests each, run side by side.
struct OtherProcessorSeeds {
  StormProcessor processor;
  unsigned seeds[2];
};

const OtherProcessorSeeds kOtherProcessorSeeds[] = {
    {StormProcessor::IgnoringAddedFrames, {17, 29}},
    {StormProcessor::IgnoringAddedFrames, {43, 61}},
    {StormProcessor::FaultyReplies, {19, 31}},
    {StormProcessor::FaultyReplies, {47, 71}},
    {StormProcessor::SpoiledAddedReplies, {13, 53}},
    {StormProcessor::SpoiledAddedReplies, {79, 83}},
};

class UserStormOtherProcessors : public ::testing::TestWithParam<OtherProcessorSeeds> {};

TEST_P(UserStormOtherProcessors, KeepTheProcessorTheWindowAndItsControlsAgreeing) {
  for (unsigned seed : GetParam().seeds) RunSeed(GetParam().processor, seed, kStepsPerSeed, "");
}

INSTANTIATE_TEST_SUITE_P(UserStorm, UserStormOtherProcessors, ::testing::ValuesIn(kOtherProcessorSeeds),
                         [](const ::testing::TestParamInfo<OtherProcessorSeeds>& info) {
                           std::string word = ProcessorWord(info.param.processor);
                           word[0] = static_cast<char>(word[0] - 'a' + 'A');
                           return word + std::to_string(info.index % 2);
                         });

StormProcessor ProcessorNamed(const std::string& word) {
  for (StormProcessor p : {StormProcessor::IgnoringAddedFrames, StormProcessor::FaultyReplies,
                           StormProcessor::SpoiledAddedReplies})
    if (word == ProcessorWord(p)) return p;
  return StormProcessor::Plain;
}

// One seed (or a range of seeds) of the developer's choice, with a selection of its steps: see the
// top of the file.
TEST(UserStorm, Replay) {
  const std::string seeds = Environment("SABREL_USER_STORM_SEED");
  if (seeds.empty()) GTEST_SKIP() << "SABREL_USER_STORM_SEED names the seed to replay";
  const std::string length = Environment("SABREL_USER_STORM_LENGTH");
  const size_t dash = seeds.find('-');
  const unsigned first = static_cast<unsigned>(std::stoul(seeds));
  const unsigned last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(seeds.substr(dash + 1)));
  for (unsigned seed = first; seed <= last; ++seed)
    RunSeed(ProcessorNamed(Environment("SABREL_USER_STORM_PROCESSOR")), seed,
            length.empty() ? kStepsPerSeed : std::stoi(length), Environment("SABREL_USER_STORM_STEPS"));
}

}  // namespace
