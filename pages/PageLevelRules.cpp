/*
 * Thin page-side wrappers over LevelRules. They add the value a mute toggle shows and the cap of a
 * level by its maximum.
 */
#include "pages/PageLevelRules.h"

#include "mainwnd/LevelRules.h"

#include <algorithm>

namespace PageLevelRules {

Shown ForLevel(int level, bool muted) {
  const LevelRules::ChannelFace face = LevelRules::ChannelFaceOf(level, muted);
  return {face.spin, face.thumb, face.muted};
}

int ToggleLevel(int stored, int maximum) { return LevelRules::ToggleLevel(stored, maximum); }

// Unmuting (muted is true) shows the stored or restored level clamped to 0..100, so a stored 120
// shows 100. Muting shows 0. The level returned is the same in both cases.
Toggled ToggleMute(bool muted, int stored, int maximum) {
  const int level = ToggleLevel(stored, maximum);
  return {level, muted ? std::clamp(level, 0, kFullScale) : 0, !muted};
}

int Capped(int level, int maximum) { return std::min(level, maximum); }

}  // namespace PageLevelRules
