#pragma once
// The rules of the input page that need no window: which background and which signal-source
// faces a view shows, when the parameter controls give way to the 7.1-channel input, the volume
// and mute arithmetic, the feedback-suppression toggle, the pass-filter bounds and which controls
// the lock flags close.
#include "model/MIC_InData.h"
#include "platform/core/Types.h"

namespace InputPageRules {

constexpr int kSourceCount = CMIC_InData::LAST_SIGNAL_SOURCE + 1;  // sources 0..9
constexpr int kSource71 = 4;          // the 7.1-channel optical input takes the page over
constexpr int kVolumeMax = CMIC_InData::MAX_VOLUME;
constexpr int kUnmuteLevel = 50;      // what unmuting a channel stored at 0 brings back
constexpr int kFeedbackLevels = CMIC_InData::MAX_FEEDBACK_LEVEL;  // levels 1..5; combo item 0 is the off word

// Backgrounds of the page (all 528 x 175).
constexpr UINT kMicBackgroundChinese = 193, kMicBackgroundEnglish = 592;
constexpr UINT kMusicBackgroundChinese = 268, kMusicBackgroundEnglish = 593;
// The 7.1-channel face carries one caption, so it has one bitmap for each language.
constexpr UINT kSource71BackgroundChinese = 723, kSource71BackgroundEnglish = 725;

UINT BackgroundBitmap(bool linked, bool chinese, int source);
// In the linked (music) view the 7.1-channel input leaves only the source button and the lamp.
bool HidesParameters(bool linked, int source);

// The signal-source button's faces for a source: normal, hover and pressed, each naming the
// source. A source outside 0..9 (only a device can send one) gets no face rather than the face of
// some other bitmap.
struct SourceFaces {
  UINT normal = 0, hover = 0, pressed = 0;
};
SourceFaces SourceButtonFaces(int source);
bool IsValidSource(int source);

// A volume as the view's maximum allows it.
int LimitVolume(int volume, int maximum);
// The level the mute button works with: the stored one, or 50 (capped by the view's maximum)
// when the stored level is 0, so that unmuting never leaves the channel silent or above its cap.
int MuteButtonLevel(int stored, int maximum);

// What the feedback button does, from the input's feedback level and off flag.
struct FeedbackToggle {
  bool raiseLevelToOne = false;   // a level of 0 is first raised to 1 and counts as off
  bool off = false;               // the new off flag
  int comboIndex = 0;             // 0 the off word, else the level
  bool buttonsChecked = false;    // page button 1141 and main-panel button 1151
};
FeedbackToggle ToggleFeedback(int level, bool off);
// How a stored feedback state shows: the combo item and whether the buttons are checked.
int FeedbackComboIndex(int level, bool off);
bool FeedbackButtonChecked(int level, bool off);

// Equal frequencies are allowed; the high-pass never goes above the low-pass.
bool AcceptsHighPass(int frequency, int lowPass);
bool AcceptsLowPass(int frequency, int highPass);

// Which controls the view's lock flags close.
struct InputLocks {
  bool delay = false, noiseGate = false, cut = false, limiter = false, volume = false;
  bool feedback = false;        // combo 1521 (microphone view only)
  bool mute = false, polarity = false;
  bool feedbackButton = false;  // microphone view only
  bool sourceButton = false;    // music view only: the source-selection lock
};
// channel 0 reads the microphone flags, any other the music flags; each array as the model
// keeps it (9 microphone, 8 music, 10 system flags).
InputLocks LocksFor(int channel, const int* micFlags, const int* musicFlags, const int* systemFlags);

}  // namespace InputPageRules
