#pragma once
// Where each of the 62 lock flags appears in the lock dialog: its check box and the entry of the
// text table its caption comes from.
#include <array>

#include "presets/LockFlags.h"

struct LockFlagRow {
  int boxId;
  int textEntry;
};

const LockFlagRow& LockFlagRowOf(int flag);

// The flag a lock box edits; -1 for any other control.
int LockFlagOfBox(int boxId);

// The system items whose boxes are shown, as indices into the system group (the six that count
// for the system select-all box); the other three exist, are sent and are honoured elsewhere.
constexpr std::array<int, 6> kVisibleSystemItems = {7, 6, 5, 3, 1, 8};

bool IsHiddenLockFlag(int flag);
