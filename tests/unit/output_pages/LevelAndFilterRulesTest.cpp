// The level and pass-filter rules of the channel pages.
#include <gtest/gtest.h>

#include "pages/PageLevelRules.h"
#include "pages/PassFilterRules.h"

namespace {

// Each row gives a level and mute state and what the page should show. The slider reads 100 minus
// the clamped spin value, so level 70 shows spin 70 and slider 30. Muted rows show spin 0 and
// slider 100. The mute box is checked when muted or when the clamped level is 0, as for 0 and -3.
TEST(LevelRules, HowALevelShowsOnSpinSliderAndMuteButton) {
  struct Case {
    int level;
    bool muted;
    int spin, slider;
    bool checked;
  } cases[] = {
      {70, false, 70, 30, false}, {70, true, 0, 100, true},  {0, false, 0, 100, true},
      {100, false, 100, 0, false}, {255, false, 100, 0, false},  // a device value past the scale shows clamped
      {-3, false, 0, 100, true},
  };
  for (const Case& c : cases) {
    const PageLevelRules::Shown s = PageLevelRules::ForLevel(c.level, c.muted);
    // The level goes into each failure message to tell the rows apart, since most rows share muted
    // false.
    EXPECT_EQ(s.spin, c.spin) << c.level;
    EXPECT_EQ(s.slider, c.slider) << c.level;
    EXPECT_EQ(s.muteChecked, c.checked) << c.level;
  }
}

// ToggleLevel returns a nonzero level as it is. For 0 it returns 50, or the given maximum when
// that is lower: 0 with a maximum of 30 gives 30. Capped takes the smaller of the value and the
// maximum, so 95 against 80 gives 80.
TEST(LevelRules, AMuteToggleKeepsTheLevelAndRestoresFiftyCappedByTheMaximum) {
  EXPECT_EQ(PageLevelRules::ToggleLevel(70), 70);
  EXPECT_EQ(PageLevelRules::ToggleLevel(0), 50);
  EXPECT_EQ(PageLevelRules::ToggleLevel(0, 80), 50);
  EXPECT_EQ(PageLevelRules::ToggleLevel(0, 30), 30);
  EXPECT_EQ(PageLevelRules::ToggleLevel(90, 30), 90) << "a stored level is never changed by a toggle";
  EXPECT_EQ(PageLevelRules::Capped(95, 80), 80);
  EXPECT_EQ(PageLevelRules::Capped(60, 80), 60);
}

// The returned level is stored even when the press mutes: a stored 0 becomes 50 in both
// directions. Shown is 0 after muting. After unmuting it is the level clamped to the scale, so 230
// stays 230 as the level but shows as 100.
TEST(LevelRules, AMutePressStoresTheRestoredLevelAndShowsItOnlyWhenUnmuting) {
  struct Case {
    bool muted;
    int stored, maximum;
    int level, shown;
    bool nowMuted;
  } cases[] = {
      {false, 70, 100, 70, 0, true}, {true, 70, 100, 70, 70, false}, {true, 0, 100, 50, 50, false},
      {false, 0, 100, 50, 0, true},  {true, 0, 30, 30, 30, false},
      {true, 230, 100, 230, 100, false},  // a device value past the scale shows clamped
  };
  for (const Case& c : cases) {
    const PageLevelRules::Toggled t = PageLevelRules::ToggleMute(c.muted, c.stored, c.maximum);
    EXPECT_EQ(t.level, c.level) << c.muted << " " << c.stored;
    EXPECT_EQ(t.shown, c.shown) << c.muted << " " << c.stored;
    EXPECT_EQ(t.muted, c.nowMuted) << c.muted << " " << c.stored;
  }
}

// Equal frequencies pass both checks. A high-pass of 800 against 500, or a low-pass of 400 against
// 500, fails. CappedLowPass lowers 800 to the limit 500 only when both flags are true. A value
// already under the limit, or either flag false, passes through unchanged.
TEST(PassFilterRules, TheFiltersMayMeetButNotCrossAndTheSubwooferIsCapped) {
  EXPECT_TRUE(PassFilterRules::HighPassFits(500, 500));
  EXPECT_FALSE(PassFilterRules::HighPassFits(800, 500));
  EXPECT_TRUE(PassFilterRules::LowPassFits(500, 500));
  EXPECT_FALSE(PassFilterRules::LowPassFits(400, 500));
  EXPECT_EQ(PassFilterRules::CappedLowPass(800, true, true, 500), 500);
  EXPECT_EQ(PassFilterRules::CappedLowPass(300, true, true, 500), 300);
  EXPECT_EQ(PassFilterRules::CappedLowPass(800, false, true, 500), 800);
  EXPECT_EQ(PassFilterRules::CappedLowPass(800, true, false, 500), 800);
}

}  // namespace
