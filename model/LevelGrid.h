#pragma once
// The grid of the levels that reach 200 % (the master level and the volume dialog's totals, edit
// kind 27): every whole per cent up to 100, tens above it. The spin, a typed level and the
// slider's keys all keep to it, so the level the processor gets is the one the panel shows.
class LevelGrid {
public:
  static constexpr int kFineTop = 100;    // the whole per cents end here
  static constexpr int kCoarseStep = 10;  // the step above them

  // The grid level at or below level.
  static constexpr int Snap(int level) {
    return level > kFineTop ? (level - kFineTop) / kCoarseStep * kCoarseStep + kFineTop : level;
  }
  // The size of one step from level, up or down: 100 steps up by ten and down by one.
  static constexpr int StepFrom(int level, bool up) {
    return (up ? level >= kFineTop : level > kFineTop) ? kCoarseStep : 1;
  }
};
