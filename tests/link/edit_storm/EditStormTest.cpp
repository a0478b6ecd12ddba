// Thousands of random edits through the window's controls while the link runs: afterwards the
// processor's live program equals the model's, byte for byte. The edits are seeded (the seed is
// printed on failure; SABREL_STORM_SEED repeats a run) and counted (SABREL_STORM_EDITS).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ControlStorm.h"
#include "LiveImageDiff.h"
#include "tests/support/AppHarness.h"

namespace {

constexpr int kDefaultEdits = 3000;
constexpr unsigned kDefaultSeed = 20240611;
constexpr int kCheckpointEdits = 50;

unsigned StormSeed() {
  const char* chosen = std::getenv("SABREL_STORM_SEED");
  return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : kDefaultSeed;
}

int StormEdits() {
  const char* chosen = std::getenv("SABREL_STORM_EDITS");
  return chosen ? std::atoi(chosen) : kDefaultEdits;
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

class EditStorm : public ::testing::TestWithParam<int> {};

TEST_P(EditStorm, LeavesTheProcessorHoldingWhatTheModelHolds) {
  const unsigned seed = StormSeed();
  const int edits = StormEdits();
  SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(edits) +
               " edits (SABREL_STORM_SEED and SABREL_STORM_EDITS repeat the run)");
  AppHarness app(GetParam(), std::string("sabrel-edit-storm-") + LinkName(GetParam()));
  ASSERT_TRUE(app.created);
  // The processor starts from a whole, valid program: the model's own defaults as it packs them.
  app.processor.SetImage(0, PackModelImage(app.window->m_Data));
  ASSERT_TRUE(app.ConnectAndRead());
  CKTV_Data& data = app.window->m_Data;
  ASSERT_TRUE(app.WaitForLinkIdle());
  ASSERT_EQ(Lines(DiffLiveImage(PackModelImage(data), app.processor.Image(0))), "") << "before the storm";

  const size_t mark = app.processor.Received().size();
  ControlStorm storm(*app.window, seed);
  for (int done = 0; done < edits;) {
    // Between checkpoints the link runs alongside the edits; at each one it catches up, and a
    // difference is pinned to the edits since the last checkpoint (a later edit of the same
    // record would otherwise hide a lost one).
    for (int i = 0; i < kCheckpointEdits && done < edits; ++i, ++done) {
      storm.EditOnce();
      PumpMessages();
    }
    ASSERT_TRUE(app.WaitForLinkIdle()) << storm.RecentEdits();
    ASSERT_EQ(Lines(DiffLiveImage(PackModelImage(data), app.processor.Image(0))), "")
        << "after " << done << " edits; the edits since the last checkpoint:\n" << storm.RecentEdits();
    storm.ForgetRecentEdits();
  }

  EXPECT_TRUE(app.window->IsConnected()) << "the link closed during the storm";
  EXPECT_GT(WritesSince(app.processor, mark), edits / 10) << "the storm hardly reached the processor";
}

INSTANTIATE_TEST_SUITE_P(Links, EditStorm, ::testing::Values(LINK_NET),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

}  // namespace
