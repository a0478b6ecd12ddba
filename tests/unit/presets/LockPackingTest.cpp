/*
 * Checks the mapping between a record's 12 lock bytes and the dialog's lock flags. PackLockFlags
 * writes the ticked flags into the bytes the record already holds; some bytes keep stored bits and
 * others are rebuilt from the flags alone. UnpackLockBytes reads the flags back out. A case table
 * pins each byte rule, a random round trip shows stored bits never leak into the flags, and a
 * repack test shows which received bits survive. The flag table's box ids, captions, select-all
 * flags and hidden flags are checked too.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

#include "presets/LockFlagTable.h"
#include "presets/LockPacking.h"
#include "tests/support/ByteText.h"

namespace {

// raw.at throws when the text holds fewer than 12 bytes; bytes past the twelfth are ignored.
LockBytes BytesFromHex(const std::string& hex) {
  const std::string raw = HexToBytes(hex);
  LockBytes bytes{};
  for (size_t n = 0; n < bytes.size(); ++n) bytes[n] = static_cast<BYTE>(raw.at(n));
  return bytes;
}

std::string HexOf(const LockBytes& bytes) { return BytesToHex(std::string(bytes.begin(), bytes.end())); }

LockFlags FlagsSet(std::initializer_list<int> set) {
  LockFlags flags{};
  for (int n : set) flags[static_cast<size_t>(n)] = 1;
  return flags;
}

LockFlags AllFlags() {
  LockFlags flags{};
  flags.fill(1);
  return flags;
}

// `stored` is what the record held before packing, `flags` the ticked set, and `packed` the
// expected result.
struct PackCase {
  const char* what;
  const char* stored;
  LockFlags flags;
  const char* packed;
};

const PackCase kPackCases[] = {
    {"nothing ticked clears every flag bit; byte 10 keeps its bits without a flag",
     "ff ff ff ff ff ff ff ff ff ff ff ff", {}, "00 00 00 00 00 00 00 00 00 00 fc 00"},
    {"everything ticked on zero bytes", "00 00 00 00 00 00 00 00 00 00 00 00", AllFlags(),
     "ff 01 ff ff 07 ff 00 ff ff ff 03 00"},
    {"one flag of each byte lands on its bit",
     "00 00 00 00 00 00 00 00 00 00 00 00", FlagsSet({0, 8, 11, 19, 28, 36, 41, 49, 52, 60}),
     "01 01 01 01 00 01 00 01 21 01 01 00"},
    {"byte 4: flag 9 alone is 1 whatever the byte held", "00 00 00 00 ff 00 00 00 00 00 00 00",
     FlagsSet({9}), "00 00 00 00 01 00 00 00 00 00 00 00"},
    {"byte 4: flags 9 and 10 on a stored 0x0f give 3", "00 00 00 00 0f 00 00 00 00 00 00 00",
     FlagsSet({9, 10}), "00 00 00 00 03 00 00 00 00 00 00 00"},
    {"byte 4: all three flags keep the stored high bits", "00 00 00 00 f8 00 00 00 00 00 00 00",
     FlagsSet({9, 10, 27}), "00 00 00 00 ff 00 00 00 00 00 00 00"},
    {"byte 4: the select-all flag alone", "00 00 00 00 f8 00 00 00 00 00 00 00", FlagsSet({27}),
     "00 00 00 00 04 00 00 00 00 00 00 00"},
    {"byte 10: stored 0xfc with its two flags cleared", "00 00 00 00 00 00 00 00 00 00 fc 00", {},
     "00 00 00 00 00 00 00 00 00 00 fc 00"},
    {"byte 10: both flags set on top of the stored bits", "00 00 00 00 00 00 00 00 00 00 a4 00",
     FlagsSet({60, 61}), "00 00 00 00 00 00 00 00 00 00 a7 00"},
    {"byte 1 is 1 exactly when flag 8 is set, whatever it held", "00 fe 00 00 00 00 00 00 00 00 00 00",
     FlagsSet({8}), "00 01 00 00 00 00 00 00 00 00 00 00"},
    {"bytes 6 and 11 are always 0", "00 00 00 00 00 00 aa 00 00 00 00 55", AllFlags(),
     "ff 01 ff ff 07 ff 00 ff ff ff 03 00"},
    {"the other bytes keep no stale bit", "5a 00 a5 3c 00 c3 00 0f f0 99 00 00", FlagsSet({1, 20, 30, 45, 58}),
     "02 00 02 00 00 04 00 10 00 40 00 00"},
};

}  // namespace

TEST(LockPacking, PacksEveryCaseByTheByteRules) {
  for (const PackCase& c : kPackCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HexOf(PackLockFlags(BytesFromHex(c.stored), c.flags)), c.packed);
  }
}

// The seed is fixed so any failure repeats. ASSERT stops at the first failing round and prints its
// stored bytes.
TEST(LockPacking, UnpackingAPackedSetGivesTheFlagsBackWhateverWasStored) {
  std::mt19937 random(19);
  for (int round = 0; round < 2000; ++round) {
    LockBytes stored{};
    for (BYTE& b : stored) b = static_cast<BYTE>(random());
    LockFlags flags{};
    for (int& f : flags) f = static_cast<int>(random() & 1);
    ASSERT_EQ(UnpackLockBytes(PackLockFlags(stored, flags)), flags) << HexOf(stored);
  }
}

TEST(LockPacking, BytesAsThePackerWritesThemSurviveAnUnpackAndPack) {
  // Bytes that follow the packer's own rules come back unchanged; the others lose exactly what
  // the rules drop.
  struct Case {
    const char* received;
    const char* repacked;
  } cases[] = {
      {"ff 01 ff ff ff ff 00 ff ff ff ff 00", "ff 01 ff ff ff ff 00 ff ff ff ff 00"},
      {"12 00 34 56 03 78 00 9a bc de f1 00", "12 00 34 56 03 78 00 9a bc de f1 00"},
      {"00 00 00 00 fb 00 00 00 00 00 00 00", "00 00 00 00 03 00 00 00 00 00 00 00"},
      {"00 ff 00 00 00 00 11 00 00 00 00 22", "00 01 00 00 00 00 00 00 00 00 00 00"},
  };
  // Byte 4 received as fb unpacks to flags 9 and 10 only, since bit 2 (flag 27, value 04) is
  // clear, and repacking those two gives 03. In the last case byte 1 ff becomes 01, and bytes 6
  // and 11 become 00.
  for (const Case& c : cases) {
    const LockBytes received = BytesFromHex(c.received);
    EXPECT_EQ(HexOf(PackLockFlags(received, UnpackLockBytes(received))), c.repacked) << c.received;
  }
}

// LockFlagOfBox must invert LockFlagRowOf(n).boxId for every flag, and no two flags may share a
// caption entry. Box id 1 maps to no flag (-1). Each of the five listed boxes is a select-all
// flag, and exactly the flags on boxes 2059, 2061 and 2063 are hidden.
TEST(LockFlagTable, EveryFlagHasItsOwnBoxAndCaption) {
  for (int n = 0; n < KTV_LockRecord::kFlagCount; ++n) {
    EXPECT_EQ(LockFlagOfBox(LockFlagRowOf(n).boxId), n);
    for (int m = 0; m < n; ++m) EXPECT_NE(LockFlagRowOf(m).textEntry, LockFlagRowOf(n).textEntry) << m << " " << n;
  }
  EXPECT_EQ(LockFlagOfBox(1), -1);
  const int selectAllBoxes[] = {2012, 2031, 2039, 2055, 2065};
  for (int box : selectAllBoxes) EXPECT_TRUE(IsSelectAllFlag(LockFlagOfBox(box))) << box;
  for (int n = 0; n < KTV_LockRecord::kFlagCount; ++n) {
    const int box = LockFlagRowOf(n).boxId;
    EXPECT_EQ(IsHiddenLockFlag(n), box == 2059 || box == 2061 || box == 2063) << n;
  }
}
