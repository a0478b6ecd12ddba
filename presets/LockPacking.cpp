/*
 * Converts between a lock record's lock bytes and its per-flag array. Packing writes every flag's
 * bit into a copy of the stored bytes, then overwrites the bytes that follow their own rules.
 * Unpacking reads each flag from its bit alone.
 */
#include "presets/LockPacking.h"

#include <algorithm>

namespace {

constexpr int kMicSelectAllByte = 1;
constexpr int kEffectEdgeByte = 4;
constexpr BYTE kEffectEdgeFlagBits = 0x07;
constexpr int kEmptyBytes[] = {6, 11};

int FlagOf(const LockFlags& flags, int flag) { return flags[static_cast<size_t>(flag)]; }

void PutFlagBit(LockBytes& bytes, int flag, bool locked) {
  const KTV_LockRecord::LockBit where = KTV_LockRecord::LockBitOf(flag);
  const BYTE mask = static_cast<BYTE>(1u << where.bit);
  BYTE& byte = bytes[where.byte];
  byte = locked ? static_cast<BYTE>(byte | mask) : static_cast<BYTE>(byte & ~mask);
}

// A cleared flag of byte 4 takes bits 3..7 down with its own bit, so those survive only when
// all three flags are set.
BYTE PackEffectEdgeByte(BYTE stored, const LockFlags& flags) {
  // Gathers the bits byte 4's flags would set: with only the flags on bits 0 and 1 set, flagBits
  // is 0x03.
  BYTE flagBits = 0;
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag) {
    const KTV_LockRecord::LockBit where = KTV_LockRecord::LockBitOf(flag);
    if (where.byte == kEffectEdgeByte && FlagOf(flags, flag))
      flagBits = static_cast<BYTE>(flagBits | (1u << where.bit));
  }
  // The stored bits outside the flag bits survive only when all three flag bits are set. Stored
  // 0xF8 with flagBits 0x03 packs to 0x03; with 0x07 it packs to 0xFF.
  const BYTE kept = flagBits == kEffectEdgeFlagBits ? static_cast<BYTE>(stored & ~kEffectEdgeFlagBits) : 0;
  return static_cast<BYTE>(kept | flagBits);
}

}  // namespace

LockBytes PackLockFlags(const LockBytes& stored, const LockFlags& flags) {
  // Starting from the stored bytes keeps the bits that carry no flag at their stored values.
  LockBytes bytes = stored;
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag)
    PutFlagBit(bytes, flag, FlagOf(flags, flag) != 0);
  // These overrides run after the per-bit pass, so they replace whatever it put in bytes 1, 4, 6
  // and 11. Byte 1 becomes exactly 0 or 1.
  bytes[kMicSelectAllByte] = FlagOf(flags, SpanOf(LockGroup::Mic).SelectAllFlag()) ? 1 : 0;
  bytes[kEffectEdgeByte] = PackEffectEdgeByte(stored[kEffectEdgeByte], flags);
  for (int empty : kEmptyBytes) bytes[static_cast<size_t>(empty)] = 0;
  return bytes;
}

LockFlags UnpackLockBytes(const LockBytes& bytes) {
  LockFlags flags{};
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag) {
    const KTV_LockRecord::LockBit where = KTV_LockRecord::LockBitOf(flag);
    flags[static_cast<size_t>(flag)] = (bytes[where.byte] >> where.bit) & 1;
  }
  return flags;
}

LockBytes LockBytesOf(const KTV_LockRecord& record) {
  LockBytes bytes{};
  // Copies the first kLockBytes bytes of lockBits.
  std::copy_n(record.lockBits, bytes.size(), bytes.begin());
  return bytes;
}

LockFlags LockFlagsOf(const KTV_LockRecord& record) {
  LockFlags flags{};
  // Any non-zero stored value reads as 1.
  for (size_t n = 0; n < flags.size(); ++n) flags[n] = record.lockFlags[n] ? 1 : 0;
  return flags;
}
