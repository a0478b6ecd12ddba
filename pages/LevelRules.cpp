/*
 * Keeps levels within 0 to kFullScale for display, shows a muted or zero level as 0 with the mute
 * checked, and restores a zero level.
 */
#include "pages/LevelRules.h"

#include <algorithm>

namespace LevelRules {

Shown ForLevel(int level, bool muted) {
  const int shown = std::clamp(level, 0, kFullScale);
  if (muted || shown == 0) return {0, kFullScale, true};
  return {shown, SliderPos(shown), false};
}

int ToggleLevel(int stored, int maximum) {
  if (stored != 0) return stored;
  return std::min(kRestoredLevel, std::max(maximum, 0));
}

int Capped(int level, int maximum) { return std::min(level, maximum); }

}  // namespace LevelRules
