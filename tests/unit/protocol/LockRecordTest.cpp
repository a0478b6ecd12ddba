/*
 * Checks how KTV_LockRecord spreads its packed lockBits bytes into one BOOL per flag in lockFlags,
 * and packs them back.
 */
#include <gtest/gtest.h>

#include "link/KTV_LockRecord.h"

TEST(LockRecord, OutputBitsComeFromByte8LowBitsThenByte7ThenByte8HighBits) {
  KTV_LockRecord record{};
  // 0xE1 sets bits 0, 5, 6 and 7. Bit 0 gives flag 36, and bits 5 to 7 give flags 49 to 51, which
  // follow byte 7's eight flags, 41 to 48.
  record.lockBits[8] = 0xE1;
  record.UnpackLockBits();
  const BOOL* output = record.lockFlags + KTV_LockRecord::kOutputFlags;
  EXPECT_EQ(record.lockFlags[36], TRUE);
  for (int n = 37; n <= 40; ++n) EXPECT_EQ(record.lockFlags[n], FALSE) << n;
  for (int n = 49; n <= 51; ++n) EXPECT_EQ(record.lockFlags[n], TRUE) << n;
  EXPECT_EQ(output[0], TRUE);
}

TEST(LockRecord, EveryFlagHasItsOwnBitAndPackingUndoesUnpacking) {
  // Each flag alone sets exactly one bit, never in bytes 6 and 11.
  for (int n = 0; n < KTV_LockRecord::kFlagCount; ++n) {
    KTV_LockRecord record{};
    record.lockFlags[n] = TRUE;
    record.PackLockBits();
    int bits = 0;
    // __builtin_popcount is a GCC/Clang builtin that counts the set bits of each byte.
    for (BYTE b : record.lockBits) bits += __builtin_popcount(b);
    EXPECT_EQ(bits, 1) << n;
    EXPECT_EQ(record.lockBits[6] | record.lockBits[11], 0) << n;
    record.UnpackLockBits();
    for (int m = 0; m < KTV_LockRecord::kFlagCount; ++m)
      EXPECT_EQ(record.lockFlags[m], m == n ? TRUE : FALSE);
  }
  // The effect group starts with byte 4 bits 0 and 1, then byte 3, byte 2, and byte 4 bit 2.
  KTV_LockRecord record{};
  // Byte 3 bit 0 becomes effect flag 2, after byte 4's bits 0 and 1. Byte 4 bit 2 becomes effect
  // flag 18, after 2 + 8 + 8.
  record.lockBits[3] = 0x01;
  record.lockBits[4] = 0x04;
  record.UnpackLockBits();
  EXPECT_EQ(record.lockFlags[KTV_LockRecord::kEffectFlags + 2], TRUE);
  EXPECT_EQ(record.lockFlags[KTV_LockRecord::kEffectFlags + 18], TRUE);
}
