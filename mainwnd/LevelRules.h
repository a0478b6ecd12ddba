#pragma once
// How a main-panel level control's position or typed value becomes a level. The master slider
// runs 0..200 upside down (position 200 - level), the channel sliders 0..100 (position 100 -
// level); position 0 is the top. Every level is held to its channel's volume limit, and a level of
// 0 always means muted. No window here: the main window applies the result to its controls.
#include "model/KTV_OutData.h"
#include "platform/core/Types.h"

struct LevelChange {
  int level = 0;           // what the model stores
  BOOL muted = FALSE;      // level 0
  BOOL moveThumb = FALSE;  // the slider must be put at `thumb`
  int thumb = 0;           // the slider position that shows `level`
};

namespace LevelRules {

constexpr int kMasterMax = CKTV_OutData::MAX_MASTER_VOLUME;
constexpr int kChannelMax = 100;
// Above this the master moves in steps of ten.
constexpr int kMasterFineMax = 100;
constexpr int kMasterCoarseStep = 10;
// What an on/off or mute button brings a channel back at when its stored level is 0.
constexpr int kRestoredLevel = 50;

// The master slider released or stepped (dragging FALSE), or moved while dragged: the level is
// snapped to tens above 100 and capped by the limit. A released thumb lands on the level; a
// dragged thumb is left where the drag put it unless the limit pushes it back.
LevelChange MasterFromSlider(int position, int limit, BOOL dragging);
// The master edit or spin.
LevelChange MasterFromValue(int value, int limit);
// A channel slider (microphone 1, microphones 2 and 3, the effect), released or dragged alike.
LevelChange ChannelFromSlider(int position, int limit);
// A channel edit or spin.
LevelChange ChannelFromValue(int value, int limit);

// The level a mute or on/off toggle leaves: a stored 0 becomes 50, but never above the channel's
// maximum.
int ToggleLevel(int level, int maximum);

// What a channel's level controls show for its stored level, on the main panel and on the pages
// alike, after every path (a toggle, a read, a load, a language switch): while the channel is
// muted (a stored 0 is muted too) the spin shows 0 and the thumb sits at the bottom; otherwise
// the spin shows the level, a device value past the range at its end, and the thumb sits at
// 100 - level. Unmuting shows the stored level again.
struct ChannelFace {
  int spin;
  int thumb;
  bool muted;
};
ChannelFace ChannelFaceOf(int level, bool muted);

}  // namespace LevelRules
