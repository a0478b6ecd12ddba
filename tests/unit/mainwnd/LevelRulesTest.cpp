// Main-panel levels: a slider position or a typed value becomes a level held to its limit, with 0
// meaning muted.
#include <gtest/gtest.h>

#include "mainwnd/LevelRules.h"

namespace {

struct MasterSliderCase {
  int position, limit;
  BOOL dragging;
  int level;
  BOOL muted, moveThumb;
  int thumb;
};

TEST(LevelRules, MasterSliderSnapsAboveOneHundredAndHoldsToTheLimit) {
  const MasterSliderCase cases[] = {
      // Released at 35: 165 snaps to 160 and the thumb lands on it.
      {35, 200, FALSE, 160, FALSE, TRUE, 40},
      // Dragged through the same place: 160 goes out, the thumb stays where the drag put it.
      {35, 200, TRUE, 160, FALSE, FALSE, 40},
      // At and below 100 there is no snapping.
      {101, 200, FALSE, 99, FALSE, TRUE, 101},
      {100, 200, FALSE, 100, FALSE, TRUE, 100},
      {0, 200, FALSE, 200, FALSE, TRUE, 0},
      // With the limit at 100 any position above the middle gives 100; released or dragged, the
      // thumb is put back at 100.
      {20, 100, FALSE, 100, FALSE, TRUE, 100},
      {20, 100, TRUE, 100, FALSE, TRUE, 100},
      // The bottom is muted.
      {200, 200, FALSE, 0, TRUE, TRUE, 200},
      // A limit the device sent past the range does not lift the level past 200.
      {0, 255, FALSE, 200, FALSE, TRUE, 0},
      // A limit that is no multiple of ten caps the snapped level exactly.
      {5, 155, FALSE, 155, FALSE, TRUE, 45},
  };
  for (const MasterSliderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " limit " << c.limit << " dragging " << c.dragging);
    const LevelChange change = LevelRules::MasterFromSlider(c.position, c.limit, c.dragging);
    EXPECT_EQ(change.level, c.level);
    EXPECT_EQ(change.muted, c.muted);
    EXPECT_EQ(change.moveThumb, c.moveThumb);
    EXPECT_EQ(change.thumb, c.thumb);
  }
}

struct ValueCase {
  int value, limit, level;
  BOOL muted;
  int thumb;
};

TEST(LevelRules, MasterValueIsCappedAndPutsTheSliderUpsideDown) {
  const ValueCase cases[] = {
      {150, 200, 150, FALSE, 50}, {150, 120, 120, FALSE, 80}, {0, 200, 0, TRUE, 200}, {250, 200, 200, FALSE, 0},
  };
  for (const ValueCase& c : cases) {
    const LevelChange change = LevelRules::MasterFromValue(c.value, c.limit);
    EXPECT_EQ(change.level, c.level) << c.value;
    EXPECT_EQ(change.muted, c.muted) << c.value;
    EXPECT_TRUE(change.moveThumb);
    EXPECT_EQ(change.thumb, c.thumb) << c.value;
  }
}

TEST(LevelRules, ChannelSliderMovesTheThumbOnlyWhenTheLimitPushesItBack) {
  struct Case {
    int position, limit, level;
    BOOL muted, moveThumb;
    int thumb;
  };
  const Case cases[] = {
      // The bottom stores 0 with the mute flag.
      {100, 100, 0, TRUE, FALSE, 100},
      {30, 100, 70, FALSE, FALSE, 30},
      // Above the limit: the limit, and the thumb goes to 100 - limit.
      {10, 80, 80, FALSE, TRUE, 20},
      {0, 0, 0, TRUE, TRUE, 100},
  };
  for (const Case& c : cases) {
    const LevelChange change = LevelRules::ChannelFromSlider(c.position, c.limit);
    EXPECT_EQ(change.level, c.level) << c.position;
    EXPECT_EQ(change.muted, c.muted) << c.position;
    EXPECT_EQ(change.moveThumb, c.moveThumb) << c.position;
    EXPECT_EQ(change.thumb, c.thumb) << c.position;
  }
}

TEST(LevelRules, ChannelValueIsCappedByItsLimit) {
  const ValueCase cases[] = {
      // Typing 90 with a limit of 80 stores 80.
      {90, 80, 80, FALSE, 20},
      {40, 80, 40, FALSE, 60},
      {0, 80, 0, TRUE, 100},
  };
  for (const ValueCase& c : cases) {
    const LevelChange change = LevelRules::ChannelFromValue(c.value, c.limit);
    EXPECT_EQ(change.level, c.level) << c.value;
    EXPECT_EQ(change.muted, c.muted) << c.value;
    EXPECT_EQ(change.thumb, c.thumb) << c.value;
  }
}

TEST(LevelRules, AToggleRestoresFiftyCappedByTheMaximumAndKeepsOtherLevels) {
  EXPECT_EQ(LevelRules::ToggleLevel(0, 100), 50);
  EXPECT_EQ(LevelRules::ToggleLevel(0, 200), 50);
  EXPECT_EQ(LevelRules::ToggleLevel(0, 20), 20);
  EXPECT_EQ(LevelRules::ToggleLevel(35, 20), 35);  // a stored level is never changed by a toggle
}

TEST(LevelRules, AMutedChannelShowsZeroAtTheBottomAndDeviceValuesPastTheRangeAreClamped) {
  struct Case {
    int level;
    bool muted;
    int spin, thumb;
    bool shownMuted;
  };
  const Case cases[] = {
      {60, true, 0, 100, true},   {60, false, 60, 40, false}, {0, false, 0, 100, true},
      {0, true, 0, 100, true},    {150, false, 100, 0, false}, {150, true, 0, 100, true},
      {-5, false, 0, 100, true},  {100, false, 100, 0, false},
  };
  for (const Case& c : cases) {
    const LevelRules::ChannelFace face = LevelRules::ChannelFaceOf(c.level, c.muted);
    EXPECT_EQ(face.spin, c.spin) << c.level << (c.muted ? " muted" : "");
    EXPECT_EQ(face.thumb, c.thumb) << c.level << (c.muted ? " muted" : "");
    EXPECT_EQ(face.muted, c.shownMuted) << c.level << (c.muted ? " muted" : "");
  }
}

}  // namespace
