#include "mainwnd/LevelRules.h"

#include <algorithm>

namespace LevelRules {

namespace {

// A limit from the device may be anything a byte holds; it never lifts a level past the range.
int Cap(int level, int limit, int maximum) { return std::min(level, std::clamp(limit, 0, maximum)); }

LevelChange Capped(int level, int limit, int maximum, int thumbOrigin) {
  LevelChange change;
  change.level = Cap(level, limit, maximum);
  change.muted = change.level == 0 ? TRUE : FALSE;
  change.moveThumb = change.level != level ? TRUE : FALSE;
  change.thumb = thumbOrigin - change.level;
  return change;
}

}  // namespace

LevelChange MasterFromSlider(int position, int limit, BOOL dragging) {
  int level = kMasterMax - std::clamp(position, 0, kMasterMax);
  if (level > kMasterFineMax) level = level / kMasterCoarseStep * kMasterCoarseStep;
  LevelChange change = Capped(level, limit, kMasterMax, kMasterMax);
  if (!dragging) change.moveThumb = TRUE;
  return change;
}

LevelChange MasterFromValue(int value, int limit) {
  LevelChange change = Capped(std::clamp(value, 0, kMasterMax), limit, kMasterMax, kMasterMax);
  change.moveThumb = TRUE;
  return change;
}

LevelChange ChannelFromSlider(int position, int limit) {
  return Capped(kChannelMax - std::clamp(position, 0, kChannelMax), limit, kChannelMax, kChannelMax);
}

LevelChange ChannelFromValue(int value, int limit) {
  LevelChange change = Capped(std::clamp(value, 0, kChannelMax), limit, kChannelMax, kChannelMax);
  change.moveThumb = TRUE;
  return change;
}

int ToggleLevel(int level, int maximum) {
  if (level != 0) return level;
  return std::min(kRestoredLevel, std::max(maximum, 0));
}

// A device value past the range is shown at the end of the range; the model keeps it.
ChannelFace ChannelFaceOf(int level, bool muted) {
  const int shown = std::clamp(level, 0, kChannelMax);
  if (muted || shown == 0) return {0, kChannelMax, true};
  return {shown, kChannelMax - shown, false};
}

}  // namespace LevelRules
