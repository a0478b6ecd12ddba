// The input page's rules without a window: backgrounds, source faces, volume and mute, the
// feedback toggle, the pass-filter bounds and the lock table.
#include <gtest/gtest.h>

#include "pages/InputPageRules.h"

namespace {

using namespace InputPageRules;

// Source 300 is out of range and gets the same background as source 1. Only the linked view with
// source 4 hides the parameters.
TEST(InputPageRules, BackgroundAndHidingFollowTheViewLanguageAndSource) {
  struct Case {
    bool linked, chinese;
    int source;
    UINT background;
    bool hides;
  };
  const Case cases[] = {
      {false, true, 4, 193, false}, {false, false, 4, 592, false}, {true, true, 1, 268, false},
      {true, false, 9, 593, false}, {true, true, 4, 723, true},    {true, false, 4, 725, true},
      {true, true, 300, 268, false},
  };
  for (const Case& c : cases) {
    // The two flags print as 0 or 1 digits next to each other, linked first.
    SCOPED_TRACE(testing::Message() << c.linked << c.chinese << " source " << c.source);
    EXPECT_EQ(BackgroundBitmap(c.linked, c.chinese, c.source), c.background);
    EXPECT_EQ(HidesParameters(c.linked, c.source), c.hides);
  }
}

TEST(InputPageRules, TheSourceButtonNamesItsSourceAndNothingElse) {
  // In the expected IDs, the three faces of one source are 10 apart, and neighbouring sources
  // differ by 1. For example, source 9's pressed face is 4329.
  const SourceFaces four = SourceButtonFaces(4);
  EXPECT_EQ(four.normal, 4304u);
  EXPECT_EQ(four.hover, 4314u);
  EXPECT_EQ(four.pressed, 4324u);
  EXPECT_EQ(SourceButtonFaces(9).pressed, 4329u);
  // A device's 10 would otherwise show source 0's hover face.
  for (int bad : {-1, 10, 12, 65535}) EXPECT_EQ(SourceButtonFaces(bad).normal, 0u) << bad;
}

// LimitVolume clamps the volume to the maximum. MuteButtonLevel unmutes a level of 0 to 50, or to
// the maximum if that is lower, as with 30. A non-zero level is kept.
TEST(InputPageRules, VolumesStayUnderTheMaximumAndUnmutingNeverExceedsIt) {
  EXPECT_EQ(LimitVolume(80, 60), 60);
  EXPECT_EQ(LimitVolume(60, 60), 60);
  EXPECT_EQ(LimitVolume(0, 60), 0);
  EXPECT_EQ(MuteButtonLevel(0, 100), 50);
  EXPECT_EQ(MuteButtonLevel(0, 30), 30);
  EXPECT_EQ(MuteButtonLevel(70, 100), 70);
}

TEST(InputPageRules, TheFeedbackButtonSwitchesSuppressionAndRaisesALevelOfZero) {
  struct Case {
    int level;
    bool off;
    FeedbackToggle expected;
  };
  // A non-zero level turns the off flag over. A level of 0 is treated as off whatever the flag
  // says.
  const Case cases[] = {
      {0, false, {true, false, 1, false}},  // level 0 counts as off: switched on at level 1
      {0, true, {true, false, 1, false}},
      {3, true, {false, false, 3, false}},
      {3, false, {false, true, 0, true}},
      {5, false, {false, true, 0, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " off " << c.off);
    const FeedbackToggle t = ToggleFeedback(c.level, c.off);
    EXPECT_EQ(t.raiseLevelToOne, c.expected.raiseLevelToOne);
    EXPECT_EQ(t.off, c.expected.off);
    EXPECT_EQ(t.comboIndex, c.expected.comboIndex);
    EXPECT_EQ(t.buttonsChecked, c.expected.buttonsChecked);
  }
  // Suppression switched off shows index 0. Otherwise the level is shown, and a device level of 9
  // is clamped to index 5.
  EXPECT_EQ(FeedbackComboIndex(0, false), 0);
  EXPECT_EQ(FeedbackComboIndex(4, true), 0);
  EXPECT_EQ(FeedbackComboIndex(4, false), 4);
  EXPECT_EQ(FeedbackComboIndex(9, false), 5) << "a device's 9 shows the highest level";
}

TEST(InputPageRules, EqualPassFrequenciesAreAcceptedACrossingOneIsNot) {
  // The boundary cases: an equal pair is accepted, and one step past equality in the crossing
  // direction is refused.
  EXPECT_TRUE(AcceptsHighPass(1000, 1000));
  EXPECT_FALSE(AcceptsHighPass(1001, 1000));
  EXPECT_TRUE(AcceptsLowPass(1000, 1000));
  EXPECT_FALSE(AcceptsLowPass(999, 1000));
}

TEST(InputPageRules, EachViewObeysItsOwnLockGroup) {
  // One flag array per lock group, sized 9, 8 and 10. Channel 0 is the microphone view and channel
  // 1 the music view.
  int mic[9] = {}, music[8] = {}, system[10] = {};
  struct Case {
    int* flags;
    int flag;
    int channel;
    // A pointer to the InputLocks member under test, applied with .* to each result.
    bool InputLocks::*locked;
  };
  const Case cases[] = {
      {mic, 4, 0, &InputLocks::delay},      {mic, 0, 0, &InputLocks::noiseGate},
      {mic, 2, 0, &InputLocks::cut},        {mic, 1, 0, &InputLocks::limiter},
      {mic, 6, 0, &InputLocks::volume},     {mic, 6, 0, &InputLocks::mute},
      {mic, 3, 0, &InputLocks::polarity},   {mic, 7, 0, &InputLocks::feedback},
      {mic, 7, 0, &InputLocks::feedbackButton}, {music, 4, 1, &InputLocks::delay},
      {music, 6, 1, &InputLocks::volume},   {music, 3, 1, &InputLocks::polarity},
      {system, 3, 1, &InputLocks::sourceButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << " channel " << c.channel);
    EXPECT_FALSE(LocksFor(c.channel, mic, music, system).*c.locked);
    // Each case sets one flag, checks that the member goes from false to true, and then clears the
    // flag so the next case starts from all zeros.
    c.flags[c.flag] = 1;
    EXPECT_TRUE(LocksFor(c.channel, mic, music, system).*c.locked);
    // The other view's group, and the flags the view does not apply, change nothing.
    const InputLocks other = LocksFor(1 - c.channel, mic, music, system);
    // The cross-view check is made only for the microphone and music groups.
    if (c.flags != system) {
      EXPECT_FALSE(other.*c.locked);
    }
    c.flags[c.flag] = 0;
  }
  // Both flags are raised at once, yet neither the music view's feedback lock nor the microphone
  // view's source-button lock is set.
  music[7] = 1;
  system[3] = 1;
  EXPECT_FALSE(LocksFor(1, mic, music, system).feedback) << "the music view has no feedback";
  EXPECT_FALSE(LocksFor(0, mic, music, system).sourceButton) << "nor the microphone view a source";
}

}  // namespace
