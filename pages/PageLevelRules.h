#pragma once
// The rules shared by every level on the pages: how a level shows on its spin, its upside-down
// slider and its mute button, the level an unmute restores, and a level capped by its maximum.

namespace PageLevelRules {

constexpr int kFullScale = 100;      // levels are percent; the slider runs upside down over them
constexpr int kRestoredLevel = 50;   // what unmuting a channel left at level 0 brings back

struct Shown {
  int spin;
  int slider;
  bool muteChecked;
};

// A muted channel and a channel at level 0 show 0 with the mute button checked. A level outside
// 0..100 (from the device or a file) shows clamped; the model keeps it.
Shown ForLevel(int level, bool muted);

// The level a mute toggle stores: the stored one, or when that is 0 the restored level, never
// more than the channel's maximum.
int ToggleLevel(int stored, int maximum = kFullScale);

// A press of a mute button: the level stored, what the spin and slider show, and the new state.
// Unmuting shows the stored level (clamped, as ForLevel shows it); muting shows 0 and keeps the
// level for the next unmute.
struct Toggled {
  int level;
  int shown;
  bool muted;
};
Toggled ToggleMute(bool muted, int stored, int maximum = kFullScale);

// The slider position of a level and the level of a slider position.
inline int SliderPos(int level) { return kFullScale - level; }
inline int LevelAt(int sliderPos) { return kFullScale - sliderPos; }

// A level typed or dragged above the user's maximum comes back to the maximum.
int Capped(int level, int maximum);

}  // namespace PageLevelRules
