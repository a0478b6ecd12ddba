/*
 * Turns the raw volume-limit bytes into what the settings dialog shows. A channel's byte is
 * clamped to its range and then snapped by the level grid; a channel number outside 0..3 gets a
 * fixed fallback.
 */
#include "link/KTV_SystemBlock.h"

#include <algorithm>

#include "model/LevelGrid.h"

namespace {

int ShownVolume(BYTE raw, int channel) {
  // For example, raw 250 on the total clamps to 200, and raw 5 on the mic clamps to 10, before
  // snapping.
  const int shown = std::clamp<int>(raw, KTV_SystemBlock::kVolumeLimitMin, KTV_SystemBlock::VolumeLimitTop(channel));
  return LevelGrid::Snap(shown);
}

bool IsVolumeChannel(int channel) { return channel >= 0 && channel < KTV_SystemBlock::kVolumeChannels; }

}  // namespace

int KTV_SystemBlock::VolumeLimitTop(int channel) {
  return channel == kVolumeTotal ? kTotalVolumeTop : kChannelVolumeTop;
}

int KTV_SystemBlock::ShownMaximumVolume(int channel) const {
  // The maximum is the even byte of the channel's pair, so channel 2 reads volumeLimits[4]; the
  // power-on value reads the odd byte beside it.
  return IsVolumeChannel(channel) ? ShownVolume(volumeLimits[2 * channel], channel) : kChannelVolumeTop;
}

int KTV_SystemBlock::ShownBootVolume(int channel) const {
  return IsVolumeChannel(channel) ? ShownVolume(volumeLimits[2 * channel + 1], channel) : kVolumeLimitMin;
}
