#pragma once
// The main window's record of the current view, which every page reads through a pointer: which
// channel the pages show and whether the second microphone view edits two inputs together.
#include "platform/core/CString.h"

struct PageSelection {
  static constexpr int kInput = 0;
  static constexpr int kOutput = 1;
  static constexpr int kEffect = 10;

  int kind = kInput;  // kInput, kOutput or kEffect
  int channel = 0;    // input 0 or 1, output 0..7, kEffect in the effect view
  int pair = 0;       // 1 in the second microphone view; the output index in an output view
  CString name;
  int spare[3] = {};
};
