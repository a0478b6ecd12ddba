#pragma once
// The lock dialog's working copy of the 62 lock flags and the rules of its boxes: an item box
// inverts its flag and the select-all boxes follow; a select-all box sets or clears its whole
// group. A function lock that the recalled program fixed (the fixed-lock record) cannot be
// unlocked here: its box is disabled and clearing its group leaves it alone.
#include "presets/LockFlags.h"

class LockSelection {
public:
  LockSelection(const LockFlags& flags, const LockFlags& fixedFlags);

  const LockFlags& Flags() const { return m_flags; }
  bool IsLocked(int flag) const { return Flag(flag) != 0; }
  // System boxes are always enabled.
  bool IsBoxEnabled(int flag) const;

  // An item's box: inverts the flag, then the select-all flags follow. A select-all flag is
  // handed to ClickSelectAll; a disabled box changes nothing.
  void ClickItem(int flag);
  // Inverts the group's select-all flag. Set: every item of the group is set (the system group's
  // hidden items too). Cleared: every item is cleared but fixed function locks; the select-all
  // flag stays cleared even when some items stay set.
  void ClickSelectAll(LockGroup group);
  // Each select-all flag becomes set exactly when every item of its group is set; for the system
  // group only the visible items count.
  void UpdateSelectAll();

private:
  int& Flag(int flag) { return m_flags[static_cast<size_t>(flag)]; }
  int Flag(int flag) const { return m_flags[static_cast<size_t>(flag)]; }
  bool IsFixed(int flag) const;
  bool AllItemsLocked(LockGroup group) const;

  LockFlags m_flags;
  LockFlags m_fixed;
};
