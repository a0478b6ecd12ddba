// What each lock flag does to the main panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "mainwnd/MainPanelLockView.h"
#include "model/DataDefine.h"

namespace {

using State = MainPanelLockView::State;

// Each row sets at most one lock flag, array[index], plus the device variant and the source, and
// gives the panel state expected from them. The mic 1, effect and master columns each stand for
// both "unlocked" and "slider shown". Mic 2 has its own slider column because the source can hide
// that slider alone.
struct Case {
  const char* what;
  int* array;      // null: no flag set
  int index;
  int variant;
  int source;
  bool feedback, mic1, effect, mic2, mic2Slider, master;   // enabled / unlocked / shown
  std::optional<bool> mutes;
  bool combosLocked;
};

// Locking the mic 2 level both locks it and hides its slider, while source 4 only hides the
// slider. The output mutes are expected disabled only for an output-volume lock on variant 0, and
// unset (nullopt) on variants 1 and 2.
const Case kCases[] = {
    {"nothing locked", nullptr, 0, 0, 0, true, true, true, true, true, true, true, false},
    {"feedback", g_bLockMic, LOCK_MIC_FEEDBACK, 0, 0, false, true, true, true, true, true, true, false},
    {"mic 1 level", g_bLockMic, LOCK_MIC_VOLUME, 0, 0, true, false, true, true, true, true, true, false},
    {"effect level", g_bLockEffect, LOCK_EFFECT_VOLUME, 0, 0, true, true, false, true, true, true, true, false},
    {"mic 2 level", g_bLockMusic, LOCK_MUSIC_VOLUME, 0, 0, true, true, true, false, false, true, true, false},
    {"optical source", nullptr, 0, 0, 4, true, true, true, true, false, true, true, false},
    {"master", g_bLockOutput, LOCK_OUTPUT_MASTER, 0, 0, true, true, true, true, true, false, true, false},
    {"output volume, variant 0", g_bLockOutput, LOCK_OUTPUT_VOLUME, 0, 0, true, true, true, true, true, true, false,
     false},
    {"output volume, variant 1", g_bLockOutput, LOCK_OUTPUT_VOLUME, 1, 0, true, true, true, true, true, true,
     std::nullopt, false},
    {"nothing, variant 2", nullptr, 0, 2, 0, true, true, true, true, true, true, std::nullopt, false},
    {"links", g_bLockOutput, LOCK_OUTPUT_LINK, 0, 0, true, true, true, true, true, true, true, true},
    // flags the main panel does not look at
    {"mic EQ", g_bLockMic, LOCK_MIC_EQ, 0, 0, true, true, true, true, true, true, true, false},
    {"output EQ", g_bLockOutput, LOCK_OUTPUT_EQ, 0, 0, true, true, true, true, true, true, true, false},
};

// The lock arrays are process-wide, so they are zeroed before every row and at the end of the
// test. Otherwise a flag set for one row would still be set for the next.
void ClearLocks() {
  std::fill(std::begin(g_bLockMic), std::end(g_bLockMic), 0);
  std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
  std::fill(std::begin(g_bLockMusic), std::end(g_bLockMusic), 0);
  std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
}

}  // namespace

TEST(MainPanelLockView, EachFlagLocksItsControls) {
  for (const Case& c : kCases) {
    ClearLocks();
    if (c.array) c.array[c.index] = 1;
    // The variant is process-wide too and is set on every row, because most rows rely on it being
    // 0.
    g_nDeviceVariant = c.variant;
    const State s = MainPanelLockView::Current(c.source);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(s.feedbackEnabled, c.feedback);
    EXPECT_EQ(!s.mic1.locked, c.mic1);
    EXPECT_EQ(s.mic1.sliderShown, c.mic1);
    EXPECT_EQ(!s.effect.locked, c.effect);
    EXPECT_EQ(s.effect.sliderShown, c.effect);
    EXPECT_EQ(!s.mic2.locked, c.mic2);
    EXPECT_EQ(s.mic2.sliderShown, c.mic2Slider);
    EXPECT_EQ(!s.master.locked, c.master);
    EXPECT_EQ(s.master.sliderShown, c.master);
    EXPECT_EQ(s.outputMutesEnabled, c.mutes);
    EXPECT_EQ(s.linkCombosLocked, c.combosLocked);
  }
  // Back to nothing locked on variant 0, so ShowsMic2Group is checked in the plain state and no
  // lock is left in the globals.
  ClearLocks();
  g_nDeviceVariant = 0;
  EXPECT_FALSE(MainPanelLockView::ShowsMic2Group(MainPanelLockView::kOpticalSource));
  EXPECT_TRUE(MainPanelLockView::ShowsMic2Group(3));
}

// The first argument is whether links are locked, the second whether the texts are Chinese. Locked
// gives the single lock text. Unlocked gives eight group names numbered from 1, so index 4 is
// "Link5".
TEST(MainPanelLockView, LinkCombosOfferTheLockTextOrTheEightGroups) {
  EXPECT_EQ(MainPanelLockView::LinkComboEntries(true, true), std::vector<CString>{"锁定"});
  EXPECT_EQ(MainPanelLockView::LinkComboEntries(true, false), std::vector<CString>{"Lock"});
  const std::vector<CString> chinese = MainPanelLockView::LinkComboEntries(false, true);
  ASSERT_EQ(chinese.size(), 8u);
  EXPECT_EQ(chinese.front(), "联调1");
  EXPECT_EQ(chinese.back(), "联调8");
  EXPECT_EQ(MainPanelLockView::LinkComboEntries(false, false)[4], "Link5");
}
