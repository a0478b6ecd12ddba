/*
 * Applies the lock dialog's box clicks to its working copy of the flags. The fixed-lock flags are
 * consulted only for function groups. After an item click, every group's select-all flag is
 * recomputed from its items.
 */
#include "presets/LockSelection.h"

#include "presets/LockFlagTable.h"

LockSelection::LockSelection(const LockFlags& flags, const LockFlags& fixedFlags)
    : m_flags(flags), m_fixed(fixedFlags) {}

bool LockSelection::IsFixed(int flag) const {
  return IsFunctionLock(GroupOfFlag(flag)) && m_fixed[static_cast<size_t>(flag)] != 0;
}

bool LockSelection::IsBoxEnabled(int flag) const { return !IsFixed(flag); }

void LockSelection::ClickItem(int flag) {
  // Out-of-range flags and disabled boxes are ignored.
  if (flag < 0 || flag >= KTV_LockRecord::kFlagCount || !IsBoxEnabled(flag)) return;
  if (IsSelectAllFlag(flag)) {
    ClickSelectAll(GroupOfFlag(flag));
    return;
  }
  Flag(flag) = Flag(flag) ? 0 : 1;
  UpdateSelectAll();
}

void LockSelection::ClickSelectAll(LockGroup group) {
  const LockGroupSpan span = SpanOf(group);
  int& selectAll = Flag(span.SelectAllFlag());
  selectAll = selectAll ? 0 : 1;
  for (int flag = span.first; flag < span.SelectAllFlag(); ++flag) {
    // There is no UpdateSelectAll here. After clearing, a fixed item may stay set while the
    // select-all flag stays cleared.
    if (selectAll)
      Flag(flag) = 1;
    else if (!IsFixed(flag))
      Flag(flag) = 0;
  }
}

bool LockSelection::AllItemsLocked(LockGroup group) const {
  const LockGroupSpan span = SpanOf(group);
  if (group == LockGroup::System) {
    // Hidden system items are not checked, so the system select-all flag can be set while they are
    // clear.
    for (int item : kVisibleSystemItems)
      if (!Flag(span.first + item)) return false;
    return true;
  }
  for (int flag = span.first; flag < span.SelectAllFlag(); ++flag)
    if (!Flag(flag)) return false;
  return true;
}

void LockSelection::UpdateSelectAll() {
  for (LockGroup group : kLockGroups) Flag(SpanOf(group).SelectAllFlag()) = AllItemsLocked(group) ? 1 : 0;
}
