#pragma once
// One lock record of the processor's system block: the lock bits of one program slot and its
// password (the 18 bytes that travel in lock frames), then the bits unpacked into flags.
#include <cstddef>

#include "platform/core/Types.h"

struct KTV_LockRecord {
  static constexpr int kLockBytes = 12;
  static constexpr int kPasswordBytes = 6;
  static constexpr int kWireBytes = kLockBytes + kPasswordBytes;  // what lock frames carry
  static constexpr int kFlagCount = 62;

  // Where each group's flags start in `lockFlags`, and how many it has (the last one of a group
  // is its "select all" box).
  static constexpr int kMicFlags = 0, kMicCount = 9;
  static constexpr int kEffectFlags = 9, kEffectCount = 19;
  static constexpr int kMusicFlags = 28, kMusicCount = 8;
  static constexpr int kOutputFlags = 36, kOutputCount = 16;
  static constexpr int kSystemFlags = 52, kSystemCount = 10;

  BYTE lockBits[kLockBytes];      // bytes 0..5 and 7..10 carry bits; 6 and 11 none
  BYTE password[kPasswordBytes];
  BYTE spare[2];
  BOOL lockFlags[kFlagCount];     // the bits unpacked, in group order

  // Where a flag lives among the lock bytes.
  struct LockBit {
    BYTE byte;
    BYTE bit;
  };
  static LockBit LockBitOf(int flag);

  // The 18 bytes of a lock frame.
  BYTE* WireBytes() { return lockBits; }
  const BYTE* WireBytes() const { return lockBits; }

  // Spreads the lock bits into `lockFlags`; `PackLockBits` is the inverse and leaves the bytes
  // without flags (6 and 11, and bits above the defined ones) as they are.
  void UnpackLockBits();
  void PackLockBits();
};
static_assert(sizeof(KTV_LockRecord) == 268);
static_assert(offsetof(KTV_LockRecord, password) == 12);
static_assert(offsetof(KTV_LockRecord, lockFlags) == 20);
