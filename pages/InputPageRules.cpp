/*
 * Window-free rules behind the input page: they pick bitmaps by view, language and source, bound
 * volumes and mute levels, compute the feedback toggle and map the model's lock-flag arrays to the
 * controls they close. Nothing here keeps state, so each function can be called with plain values.
 */
#include "pages/InputPageRules.h"

#include <algorithm>

namespace InputPageRules {

namespace {

// Each face set is three runs of consecutive IDs: source 3 gets 4303, 4313 and 4323.
constexpr UINT kSourceNormalFirst = 4300, kSourceHoverFirst = 4310, kSourcePressedFirst = 4320;

// Flag numbers of a group in the lock arrays.
constexpr int kLockNoiseGate = 0, kLockLimiter = 1, kLockCut = 2, kLockPolarity = 3, kLockDelay = 4;
constexpr int kLockVolume = 6, kLockFeedback = 7;
constexpr int kLockSourceSelection = 3;

// A null array reads as every flag clear.
bool Set(const int* flags, int index) { return flags != nullptr && flags[index] != 0; }

}  // namespace

UINT BackgroundBitmap(bool linked, bool chinese, int source) {
  if (!linked) return chinese ? kMicBackgroundChinese : kMicBackgroundEnglish;
  if (source == kSource71) return chinese ? kSource71BackgroundChinese : kSource71BackgroundEnglish;
  return chinese ? kMusicBackgroundChinese : kMusicBackgroundEnglish;
}

bool HidesParameters(bool linked, int source) { return linked && source == kSource71; }

bool IsValidSource(int source) { return source >= 0 && source < kSourceCount; }

SourceFaces SourceButtonFaces(int source) {
  // An out-of-range source returns all-zero faces.
  if (!IsValidSource(source)) return {};
  const UINT s = static_cast<UINT>(source);
  return {kSourceNormalFirst + s, kSourceHoverFirst + s, kSourcePressedFirst + s};
}

// The upper bound is the lower of the view's maximum and kVolumeMax, and a negative volume gives
// 0.
int LimitVolume(int volume, int maximum) { return std::clamp(volume, 0, std::min(maximum, kVolumeMax)); }

int MuteButtonLevel(int stored, int maximum) {
  if (stored != 0) return stored;
  // A stored 0 with maximum 30 gives 30, and a negative maximum gives 0.
  return std::min(kUnmuteLevel, std::max(maximum, 0));
}

FeedbackToggle ToggleFeedback(int level, bool off) {
  FeedbackToggle t;
  // Level 0 is raised to 1 and counted as off, so the toggle turns it on: combo 1, buttons
  // unchecked. Level 3 not off gives off true, combo 0, buttons checked. Level 7 off gives combo
  // 5.
  if (level == 0) {
    t.raiseLevelToOne = true;
    level = 1;
    off = true;
  }
  t.off = !off;
  t.comboIndex = t.off ? 0 : std::min(level, kFeedbackLevels);
  t.buttonsChecked = t.off;
  return t;
}

int FeedbackComboIndex(int level, bool off) {
  if (FeedbackButtonChecked(level, off)) return 0;
  return std::min(level, kFeedbackLevels);
}

bool FeedbackButtonChecked(int level, bool off) { return off || level == 0; }

bool AcceptsHighPass(int frequency, int lowPass) { return frequency <= lowPass; }

bool AcceptsLowPass(int frequency, int highPass) { return frequency >= highPass; }

InputLocks LocksFor(int channel, const int* micFlags, const int* musicFlags, const int* systemFlags) {
  const bool mic = channel == 0;
  const int* flags = mic ? micFlags : musicFlags;
  InputLocks l;
  l.delay = Set(flags, kLockDelay);
  l.noiseGate = Set(flags, kLockNoiseGate);
  l.cut = Set(flags, kLockCut);
  l.limiter = Set(flags, kLockLimiter);
  l.volume = Set(flags, kLockVolume);
  // Mute shares the volume flag, so one flag closes both.
  l.mute = Set(flags, kLockVolume);
  l.polarity = Set(flags, kLockPolarity);
  // Feedback controls lock only in the microphone view. The source button locks only in the music
  // view, from system flag 3.
  l.feedback = mic && Set(flags, kLockFeedback);
  l.feedbackButton = l.feedback;
  l.sourceButton = !mic && Set(systemFlags, kLockSourceSelection);
  return l;
}

}  // namespace InputPageRules
