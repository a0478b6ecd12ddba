// Seeded runs of what a user does with the whole window over the network link (edits on every
// page and on the main panel, link groups, graph drags, disconnecting, editing offline and
// connecting again, recalls, saving the live program to a file and loading it back, late replies):
// after every step that leaves the link idle, the processor's live program is the model's, byte
// for byte, and every visible control shows the model's value.
//
// A failure prints its seed, the step it stopped at and every step before it. To replay it:
//   SABREL_USER_STORM_SEED=<seed> link_edit_storm --gtest_filter=UserStorm.Replay
// and to shrink it, leave steps out with SABREL_USER_STORM_STEPS (a list of step numbers and
// ranges, "0-11,14"): the other steps do what they did, as each carries its own seed. Halve the
// list while it still fails, then drop single steps. SABREL_USER_STORM_LENGTH draws longer runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ControlStorm.h"
#include "LiveImageDiff.h"
#include "ShownControls.h"
#include "UserSteps.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/support/AppHarness.h"
#include "tests/support/ProgramBlocks.h"

namespace {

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

// What differs once the link is idle: the live programs, then the controls.
std::string Disagreements(AppHarness& app) {
  // A drag on the graph reaches the page's controls on the graph's next tick.
  if (!PumpUntil([&] { return !app.window->m_Graph.IsChangePending(); })) return "  the graph kept its drag\n";
  std::string program;
  if (app.window->IsConnected()) {
    for (int look = 0; look < kSettleLooks; ++look) {
      if (!app.WaitForLinkIdle()) return "  the link did not catch up\n";
      program = Lines(DiffLiveImage(PackModelImage(app.window->m_Data), app.processor.Image(0)));
      if (program.empty()) break;
    }
  }
  const std::string controls = Lines(ControlsNotShowingTheModel(*app.window));
  std::string text;
  if (!program.empty()) text += "  the model's live program (model) and the processor's differ:\n" + program;
  if (!controls.empty()) text += "  controls not showing the model's value:\n" + controls;
  return text;
}

// Stored programs that a recall tells apart from the live one, each within the controls' ranges;
// the other slots keep the processor's own fresh program.
void SeedStoredPrograms(sim::Processor& processor) {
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
  processor.ClearLog();
}

// The command that runs the seed again with the selected steps (all of them when none are named).
std::string ReplayCommand(unsigned seed, int length, const std::string& selection) {
  return "SABREL_USER_STORM_SEED=" + std::to_string(seed) +
         (length != kStepsPerSeed ? " SABREL_USER_STORM_LENGTH=" + std::to_string(length) : "") +
         (selection.empty() ? "" : " SABREL_USER_STORM_STEPS=" + selection) +
         " link_edit_storm --gtest_filter=UserStorm.Replay";
}

void RunSeed(unsigned seed, int length, const std::string& selection) {
  // Every failure of the run, wherever it is found, says how to run it again; a failure at a step
  // also names the steps up to it.
  SCOPED_TRACE("seed " + std::to_string(seed) + "; replay: " + ReplayCommand(seed, length, selection));
  std::vector<int> numbers;
  const std::vector<UserStep> steps = SelectSteps(DrawUserSteps(seed, length), selection, numbers);
  const auto replayUpTo = [&](int number) {
    return ReplayCommand(seed, length, selection.empty() ? "0-" + std::to_string(number) : selection);
  };
  AppHarness app(LINK_NET, "sabrel-user-storm-" + std::to_string(seed));
  ASSERT_TRUE(app.created);
  SeedStoredPrograms(app.processor);
  ASSERT_TRUE(app.ConnectAndRead());
  const std::string first = Disagreements(app);
  ASSERT_EQ(first, "") << "before the first step";

  ControlStorm storm(*app.window, seed);
  const std::string file = ScratchDir() + "sabrel-user-storm-" + std::to_string(seed) + ".diazq";
  std::string done;
  int unsettled = 0;  // steps still to run before the link is waited for
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool wasConnected = app.window->IsConnected();
    const std::string did = CarryOut(steps[i], app, storm, file);
    done += "    " + std::to_string(numbers[i]) + ": " + steps[i].Describe() + ": " + did + "\n";
    const bool dropped = wasConnected && !app.window->IsConnected() && steps[i].kind != UserStep::Disconnect;
    if (did.rfind(kStepWentWrong, 0) == 0 || dropped) {
      ADD_FAILURE() << "seed " << seed << ", step " << numbers[i] << (dropped ? " lost the link" : " went wrong")
                    << "; the steps:\n" << done << "  replay: " << replayUpTo(numbers[i]);
      return;
    }
    // A late reply's step and the steps it unsettles go on without waiting; the last step waits.
    if (steps[i].kind == UserStep::LateReply) unsettled = 1 + kStepsUnsettledByALateReply;
    if (unsettled > 0 && --unsettled > 0 && i + 1 < steps.size()) continue;
    const std::string wrong = Disagreements(app);
    if (wrong.empty()) continue;
    ADD_FAILURE() << "seed " << seed << ", after step " << numbers[i] << ":\n"
                  << wrong << "  the steps:\n"
                  << done << "  replay: " << replayUpTo(numbers[i]);
    return;
  }
  EXPECT_EQ(app.processor.PendingFaults(), 0) << "a late reply never came; the steps:\n" << done;
  std::filesystem::remove(file);
}

class UserStormSeeds : public ::testing::TestWithParam<int> {};

TEST_P(UserStormSeeds, KeepTheProcessorTheWindowAndItsControlsAgreeing) {
  for (int i = 0; i < kSeedsPerTest; ++i) {
    RunSeed(kSeeds[GetParam() * kSeedsPerTest + i], kStepsPerSeed, "");
  }
}

INSTANTIATE_TEST_SUITE_P(UserStorm, UserStormSeeds, ::testing::Range(0, kSeedGroups));

// One seed of the developer's choice, with a selection of its steps: see the top of the file.
TEST(UserStorm, Replay) {
  const std::string seed = Environment("SABREL_USER_STORM_SEED");
  if (seed.empty()) GTEST_SKIP() << "SABREL_USER_STORM_SEED names the seed to replay";
  const std::string length = Environment("SABREL_USER_STORM_LENGTH");
  RunSeed(static_cast<unsigned>(std::stoul(seed)), length.empty() ? kStepsPerSeed : std::stoi(length),
          Environment("SABREL_USER_STORM_STEPS"));
}

}  // namespace
