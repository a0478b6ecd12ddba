#pragma once
// The 62 lock flags of a lock record in flag-number order, the twelve lock bytes they travel in,
// and the five groups they fall into. The last flag of every group is its select-all box.
#include <array>

#include "link/KTV_LockRecord.h"
#include "platform/core/Types.h"

using LockFlags = std::array<int, KTV_LockRecord::kFlagCount>;  // non-zero = locked
using LockBytes = std::array<BYTE, KTV_LockRecord::kLockBytes>;

enum class LockGroup { Mic, Effect, Music, Output, System };

constexpr std::array<LockGroup, 5> kLockGroups = {LockGroup::Mic, LockGroup::Effect, LockGroup::Music,
                                                  LockGroup::Output, LockGroup::System};

struct LockGroupSpan {
  int first;
  int count;
  constexpr int SelectAllFlag() const { return first + count - 1; }
};

constexpr LockGroupSpan SpanOf(LockGroup group) {
  switch (group) {
    case LockGroup::Mic: return {KTV_LockRecord::kMicFlags, KTV_LockRecord::kMicCount};
    case LockGroup::Effect: return {KTV_LockRecord::kEffectFlags, KTV_LockRecord::kEffectCount};
    case LockGroup::Music: return {KTV_LockRecord::kMusicFlags, KTV_LockRecord::kMusicCount};
    case LockGroup::Output: return {KTV_LockRecord::kOutputFlags, KTV_LockRecord::kOutputCount};
    case LockGroup::System: break;
  }
  return {KTV_LockRecord::kSystemFlags, KTV_LockRecord::kSystemCount};
}

constexpr LockGroup GroupOfFlag(int flag) {
  for (LockGroup group : kLockGroups) {
    const LockGroupSpan span = SpanOf(group);
    if (flag >= span.first && flag < span.first + span.count) return group;
  }
  return LockGroup::System;
}

// Function locks travel with a program and yield to its fixed locks; system locks stay in the
// processor and have no fixed counterpart.
constexpr bool IsFunctionLock(LockGroup group) { return group != LockGroup::System; }

constexpr bool IsSelectAllFlag(int flag) { return SpanOf(GroupOfFlag(flag)).SelectAllFlag() == flag; }
