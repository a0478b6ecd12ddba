#pragma once
// A value from the model onto a numeric pair. Values from the device or a file can lie outside
// the pair's range; they are shown clamped, without the spin's refusal box in the middle of a
// refresh and without leaving the previous channel's value in the control. The model keeps the
// raw value until the user edits it.
#include <algorithm>

#include "controls/NumSpin.h"

inline void ShowOnSpin(CNumSpin& spin, int value) {
  int lower = 0, upper = 0;
  spin.GetRange32(lower, upper);
  if (lower > upper) std::swap(lower, upper);
  spin.SetPos(std::clamp(value, lower, upper));
}
