// Lock bytes of the system block copy to lock flags and the process-wide lock arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "mainwnd/MainPanelLocks.h"
#include "model/DataDefine.h"

namespace {

enum Group { kMic, kEffect, kMusic, kOutput, kSystem, kNoGroup };

// One row of kBits: a bit of the live record's lockBits and the single flag it should set. The
// effect bytes are not in order: flags 0–1 come from byte 4 bits 0–1, flags 2–9 from byte 3, 10–17
// from byte 2, and 18 from byte 4 bit 2.
struct Bit {
  int byte, bit;
  Group group;
  int flag;
};

// The lock-bit table, its ends and its turns.
constexpr Bit kBits[] = {
    {0, 0, kMic, 0},     {0, 7, kMic, 7},       {1, 0, kMic, 8},
    {4, 0, kEffect, 0},  {4, 1, kEffect, 1},    {3, 0, kEffect, 2},  {3, 7, kEffect, 9},
    {2, 0, kEffect, 10}, {2, 7, kEffect, 17},   {4, 2, kEffect, 18},
    {5, 0, kMusic, 0},   {5, 6, kMusic, 6},     {5, 7, kMusic, 7},
    {8, 0, kOutput, 0},  {8, 4, kOutput, 4},    {7, 0, kOutput, 5},  {7, 7, kOutput, 12},
    {8, 5, kOutput, 13}, {8, 7, kOutput, 15},
    {9, 0, kSystem, 0},  {9, 7, kSystem, 7},    {10, 0, kSystem, 8}, {10, 1, kSystem, 9},
    {6, 0, kNoGroup, 0}, {6, 7, kNoGroup, 0},   {1, 1, kNoGroup, 0}, {4, 3, kNoGroup, 0}, {10, 2, kNoGroup, 0},
};

struct Array {
  Group group;
  int* flags;
  int count;
};
// Each count is one past the highest flag kBits reaches in that group, for example effect flag 18
// gives 19. SetFlags and FillArrays never look past these counts.
const Array kArrays[] = {
    {kMic, g_bLockMic, 9}, {kEffect, g_bLockEffect, 19}, {kMusic, g_bLockMusic, 8},
    {kOutput, g_bLockOutput, 16}, {kSystem, g_bLockSystem, 10},
};

// Which (group, flag) pairs of the lock arrays are set.
std::vector<std::pair<Group, int>> SetFlags() {
  std::vector<std::pair<Group, int>> set;
  for (const Array& a : kArrays) {
    for (int i = 0; i < a.count; ++i)
      if (a.flags[i]) set.emplace_back(a.group, i);
  }
  return set;
}

void FillArrays(int value) {
  for (const Array& a : kArrays) std::fill(a.flags, a.flags + a.count, value);
}

class MainPanelLocksTest : public testing::Test {
protected:
  void SetUp() override { FillArrays(0); }
  // TakeSystemBlock also writes g_byLockBytes, so it is cleared on the way out along with the flag
  // arrays.
  void TearDown() override {
    FillArrays(0);
    std::memset(g_byLockBytes, 0, sizeof g_byLockBytes);
  }

  // Blocks are large; keep them off the stack.
  std::unique_ptr<KTV_SystemBlock> copy = std::make_unique<KTV_SystemBlock>();
  std::unique_ptr<KTV_SystemBlock> engine = std::make_unique<KTV_SystemBlock>();
  KTV_LockRecord& Live() { return copy->lockRecords[MainPanelLocks::kLiveRecord]; }
  KTV_LockRecord& Working() { return copy->lockRecords[MainPanelLocks::kWorkingRecord]; }
};

// Byte i becomes first + i, wrapping as a BYTE, so each value shows its position. The tests rely
// on password[0] sitting at wire byte 12: first 100 gives password[0] = 112.
void FillBytes(KTV_LockRecord& record, BYTE first) {
  for (int i = 0; i < KTV_LockRecord::kWireBytes; ++i) record.WireBytes()[i] = static_cast<BYTE>(first + i);
}

}  // namespace

// Each pass starts from an empty block and empty flags and sets one bit, so exactly that row's
// flag, or none, may appear. For example, byte 7 bit 7 (0x80) must set output flag 12 and nothing
// else. The raw byte is published even for bits that map to no flag, such as byte 6.
TEST_F(MainPanelLocksTest, EachLockBitSetsItsOneFlagOfTheSystemBlock) {
  for (const Bit& b : kBits) {
    *copy = {};
    FillArrays(0);
    Live().lockBits[b.byte] = static_cast<BYTE>(1u << b.bit);
    MainPanelLocks::TakeSystemBlock(*copy);
    std::vector<std::pair<Group, int>> expected;
    if (b.group != kNoGroup) expected.emplace_back(b.group, b.flag);
    EXPECT_EQ(SetFlags(), expected) << "byte " << b.byte << " bit " << b.bit;
    EXPECT_EQ(g_byLockBytes[b.byte], 1u << b.bit);
  }
}

// Live byte 9 is forced to 0x01, so system flag 0 is the only system flag expected. On the working
// record, byte 0 = 0x80 must set mic flag 7. Its byte 9 = 0x02 must not set system flag 1, and the
// TRUE placed at system flag 0 must survive.
TEST_F(MainPanelLocksTest, SystemBlockPublishesTheSystemFlagsAndSpreadsTheWorkingRecordsChannelsOnly) {
  FillBytes(Live(), 1);
  Live().lockBits[9] = 0x01;
  Working().lockBits[0] = 0x80;
  Working().lockBits[9] = 0x02;   // the working record's system flags are the lock dialog's own
  Working().lockFlags[KTV_LockRecord::kSystemFlags] = TRUE;
  MainPanelLocks::TakeSystemBlock(*copy);
  EXPECT_EQ(std::memcmp(g_byLockBytes, Live().WireBytes(), 18), 0);
  EXPECT_EQ(g_bLockSystem[0], 1);
  EXPECT_TRUE(Live().lockFlags[KTV_LockRecord::kSystemFlags]);
  EXPECT_TRUE(Working().lockFlags[KTV_LockRecord::kMicFlags + 7]);
  EXPECT_TRUE(Working().lockFlags[KTV_LockRecord::kSystemFlags]);
  EXPECT_FALSE(Working().lockFlags[KTV_LockRecord::kSystemFlags + 1]);
}

// 0x40 in byte 0 is bit 6, which is mic flag 6. The 0xFF in byte 9 must set no system flag, and
// g_bLockSystem[3], set beforehand, must stay.
TEST_F(MainPanelLocksTest, CurrentProgramKeepsTheLiveBytesAndLeavesTheSystemFlags) {
  Live().lockBits[0] = 0x40;    // microphone volume
  Live().lockBits[9] = 0xFF;    // system bits are not taken from a program
  g_bLockSystem[3] = 1;
  engine->lockRecords[MainPanelLocks::kWorkingRecord].lockBits[0] = 0xFF;
  ASSERT_TRUE(MainPanelLocks::TakeProgram(*copy, *engine, 0));
  EXPECT_EQ(Live().lockBits[0], 0x40);
  EXPECT_EQ(g_bLockMic[LOCK_MIC_VOLUME], 1);
  EXPECT_EQ(g_bLockMic[0], 0);
  EXPECT_EQ(g_bLockSystem[3], 1);
  EXPECT_EQ(g_bLockSystem[0], 0);
  EXPECT_EQ(Working().lockBits[0], 0) << "program 0 takes no record from the engine";
}

// Live holds 100, 101, …, so its password[0] is 112 before the call and must stay 112 while its
// lock bytes come from record 5. For a stored program, the working flags come from the engine's
// working record, unlike for program 0.
TEST_F(MainPanelLocksTest, StoredProgramBringsItsRecordAndItsLockBitsButNotItsPassword) {
  FillBytes(Live(), 100);
  FillBytes(engine->lockRecords[5], 1);
  engine->lockRecords[5].lockBits[5] = 0x40;   // music volume
  engine->lockRecords[MainPanelLocks::kWorkingRecord].lockBits[8] = 0x04;   // output link
  ASSERT_TRUE(MainPanelLocks::TakeProgram(*copy, *engine, 5));
  EXPECT_EQ(std::memcmp(&copy->lockRecords[5], &engine->lockRecords[5], sizeof(KTV_LockRecord)), 0);
  EXPECT_EQ(std::memcmp(Live().lockBits, engine->lockRecords[5].lockBits, KTV_LockRecord::kLockBytes), 0);
  EXPECT_EQ(Live().password[0], 112) << "the live password stays";
  EXPECT_EQ(std::memcmp(g_byLockBytes, Live().WireBytes(), 18), 0);
  EXPECT_EQ(g_bLockMusic[LOCK_MUSIC_VOLUME], 1);
  EXPECT_EQ(g_bLockSystem[0], 0);
  EXPECT_TRUE(Working().lockFlags[KTV_LockRecord::kOutputFlags + LOCK_OUTPUT_LINK]);
}

// Every engine record is filled, so a rejection cannot come from an empty source. A rejected
// number must leave the block byte for byte unchanged and set no flag.
TEST_F(MainPanelLocksTest, ProgramNumbersOutsideTheTablesChangeNothing) {
  FillBytes(Live(), 9);
  for (int n = 0; n < KTV_SystemBlock::kLockRecords; ++n) FillBytes(engine->lockRecords[n], 50);
  const KTV_SystemBlock before = *copy;
  for (int n : {-1, 25, 26, 27, 28, 255}) {
    EXPECT_FALSE(MainPanelLocks::TakeProgram(*copy, *engine, n)) << n;
    EXPECT_EQ(std::memcmp(copy.get(), &before, sizeof before), 0) << n;
    EXPECT_TRUE(SetFlags().empty()) << n;
  }
}

// With bytes 0xE0 + i, the kept bytes read 0xE6, 0xE9, 0xEA and 0xEB, and password[5] reads 0xF1.
// The system flag set beforehand must survive, and the working record must end as an exact copy of
// the cleared live record.
TEST_F(MainPanelLocksTest, ClearingTheLiveRecordKeepsByteSixTheSystemBitsAndThePassword) {
  FillBytes(Live(), 0xE0);
  std::fill(Live().lockFlags, Live().lockFlags + KTV_LockRecord::kFlagCount, TRUE);
  g_bLockSystem[2] = 1;
  MainPanelLocks::ClearLive(*copy);
  for (int byte : {0, 1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(Live().lockBits[byte], 0) << byte;
  for (int byte : {6, 9, 10, 11}) EXPECT_EQ(Live().lockBits[byte], 0xE0 + byte) << byte;
  EXPECT_EQ(Live().password[5], 0xE0 + 17);
  for (BOOL flag : Live().lockFlags) EXPECT_FALSE(flag);
  EXPECT_EQ(SetFlags(), (std::vector<std::pair<Group, int>>{{kSystem, 2}}));
  EXPECT_EQ(std::memcmp(g_byLockBytes, Live().WireBytes(), 18), 0);
  EXPECT_EQ(std::memcmp(&Working(), &Live(), sizeof(KTV_LockRecord)), 0);
}

// The engine's record 0 starts at 30, unlike both kept records (1 and 2). So the final whole-block
// compare shows the engine block was given the window's live and working records as well.
TEST_F(MainPanelLocksTest, BulkReadTakesTheEnginesBlockButKeepsTheLiveAndWorkingRecords) {
  FillBytes(Live(), 1);
  FillBytes(Working(), 2);
  FillBytes(engine->lockRecords[0], 30);
  FillBytes(engine->lockRecords[24], 40);
  engine->programNames[24][0] = 'Z';
  MainPanelLocks::TakeBulkRead(*copy, *engine);
  EXPECT_EQ(copy->programNames[24][0], 'Z');
  EXPECT_EQ(copy->lockRecords[24].lockBits[0], 40);
  EXPECT_EQ(Live().lockBits[0], 1);
  EXPECT_EQ(Working().lockBits[0], 2);
  EXPECT_EQ(engine->lockRecords[0].lockBits[0], 1);
  EXPECT_EQ(std::memcmp(copy.get(), engine.get(), sizeof(KTV_SystemBlock)), 0);
}
