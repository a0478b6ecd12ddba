#pragma once
// What the lock arrays allow on the main panel: which level controls are locked (on/off button
// disabled, slider hidden, spin showing the lock text), whether the feedback and output mute
// buttons can be used, and what the link-group combos offer.
#include <optional>
#include <vector>

#include "platform/core/CString.h"

class MainPanelLockView {
public:
  // The second microphone's signal source that has no level of its own on the panel (the 7.1
  // optical input).
  static constexpr int kOpticalSource = 4;

  struct Level {
    bool locked;        // on/off button disabled, slider hidden, spin locked
    bool sliderShown;
  };

  struct State {
    bool feedbackEnabled;
    Level mic1, effect, mic2, master;
    // Enabled or disabled; none when the device variant leaves the buttons as they are.
    std::optional<bool> outputMutesEnabled;
    bool linkCombosLocked;
  };

  // From g_bLockMic, g_bLockEffect, g_bLockMusic, g_bLockOutput and g_nDeviceVariant, with the
  // second microphone's signal source.
  static State Current(int mic2Source);

  // Whether the second microphone group's curve and on/off buttons (and, unless its level is
  // locked, its level controls) are shown for a signal source.
  static bool ShowsMic2Group(int mic2Source) { return mic2Source != kOpticalSource; }

  // The entries of a link-group combo: the lock text alone while links are locked, else the
  // labels of link groups 1..8 in the language.
  static std::vector<CString> LinkComboEntries(bool locked, bool chinese);
};
