#include "pages/PageLevelRules.h"

#include "mainwnd/LevelRules.h"

#include <algorithm>

namespace PageLevelRules {

Shown ForLevel(int level, bool muted) {
  const int shown = std::clamp(level, 0, kFullScale);
  if (muted || shown == 0) return {0, kFullScale, true};
  return {shown, SliderPos(shown), false};
}

int ToggleLevel(int stored, int maximum) { return LevelRules::ToggleLevel(stored, maximum); }

Toggled ToggleMute(bool muted, int stored, int maximum) {
  const int level = ToggleLevel(stored, maximum);
  return {level, muted ? std::clamp(level, 0, kFullScale) : 0, !muted};
}

int Capped(int level, int maximum) { return std::min(level, maximum); }

}  // namespace PageLevelRules
