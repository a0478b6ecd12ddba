// Thousands of random edits through the window's controls while the link runs: afterwards the
// processor's live program equals the model's, byte for byte. The edits are seeded (the seed is
// printed on failure; SABREL_STORM_SEED repeats a run) and counted (SABREL_STORM_EDITS); the
// processor is checked every SABREL_STORM_CHECKPOINT edits (1 pins a difference to one edit). The
// storm runs on each link; the serial and USB links carry fewer edits by default, as each of their
// exchanges takes longer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ControlStorm.h"
#include "LiveImageDiff.h"
#include "tests/support/AppHarness.h"

namespace {

struct StormLink {
  int link;
  int defaultEdits;
};

void PrintTo(const StormLink& s, std::ostream* os) { *os << LinkName(s.link); }

const StormLink kStormLinks[] = {{LINK_NET, 1000}, {LINK_SERIAL, 400}, {LINK_USB, 300}};

constexpr unsigned kDefaultSeed = 20240611;
constexpr int kDefaultCheckpointEdits = 50;
constexpr int kSettleLooks = 3;

unsigned StormSeed() {
  const char* chosen = std::getenv("SABREL_STORM_SEED");
  return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : kDefaultSeed;
}

int EnvironmentCount(const char* name, int byDefault) {
  const char* chosen = std::getenv(name);
  return chosen ? std::max(1, std::atoi(chosen)) : byDefault;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

int WritesSince(const sim::Processor& processor, size_t mark) {
  const std::vector<sim::ReceivedFrame> received = processor.Received();
  int writes = 0;
  for (size_t i = mark; i < received.size(); ++i) writes += received[i].frame.cmd == CMD_WRITE ? 1 : 0;
  return writes;
}

// Waits for the link to catch up and compares. Some edits reach the model only on a timer after
// the last input (a graph drag's copies to linked channels, a held spin), so a difference is
// looked at again after the link caught up once more: a late edit is then sent and gone, while a
// lost one stays.
std::string SettledDifferences(AppHarness& app) {
  std::string differences;
  for (int look = 0; look < kSettleLooks; ++look) {
    if (!app.WaitForLinkIdle()) return "the link did not catch up";
    differences = Lines(DiffLiveImage(PackModelImage(app.window->m_Data), app.processor.Image(0)));
    if (differences.empty()) break;
  }
  return differences;
}

class EditStorm : public ::testing::TestWithParam<StormLink> {};

TEST_P(EditStorm, LeavesTheProcessorHoldingWhatTheModelHolds) {
  const unsigned seed = StormSeed();
  const int edits = EnvironmentCount("SABREL_STORM_EDITS", GetParam().defaultEdits);
  const int checkpointEdits = EnvironmentCount("SABREL_STORM_CHECKPOINT", kDefaultCheckpointEdits);
  SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(edits) +
               " edits, checkpoint every " +
               std::to_string(checkpointEdits) + " (SABREL_STORM_SEED, SABREL_STORM_EDITS and SABREL_STORM_CHECKPOINT repeat the run)");
  AppHarness app(GetParam().link, std::string("sabrel-edit-storm-") + LinkName(GetParam().link));
  ASSERT_TRUE(app.created);
  // The processor starts from a whole, valid program: the model's own defaults as it packs them.
  app.processor.SetImage(0, PackModelImage(app.window->m_Data));
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_EQ(SettledDifferences(app), "") << "before the storm";

  const size_t mark = app.processor.Received().size();
  ControlStorm storm(*app.window, seed);
  for (int done = 0; done < edits;) {
    // Between checkpoints the link runs alongside the edits; at each one it catches up, and a
    // difference is pinned to the edits since the last checkpoint (a later edit of the same
    // record would otherwise hide a lost one).
    for (int i = 0; i < checkpointEdits && done < edits; ++i, ++done) {
      storm.EditOnce();
      PumpMessages();
    }
    ASSERT_EQ(SettledDifferences(app), "")
        << "after " << done << " edits; the edits since the last checkpoint:\n" << storm.RecentEdits();
    storm.ForgetRecentEdits();
  }

  EXPECT_TRUE(app.window->IsConnected()) << "the link closed during the storm";
  EXPECT_GT(WritesSince(app.processor, mark), edits / 10) << "the storm hardly reached the processor";
}

INSTANTIATE_TEST_SUITE_P(Links, EditStorm, ::testing::ValuesIn(kStormLinks),
                         [](const ::testing::TestParamInfo<StormLink>& info) { return std::string(LinkName(info.param.link)); });

}  // namespace
