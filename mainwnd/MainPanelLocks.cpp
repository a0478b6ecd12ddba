/*
 * Turns the lock records of the window's system block copy into lock flags and publishes the live
 * record's flags into the process-wide lock arrays. ClearLive serves start-up, TakeProgram each
 * received program, TakeSystemBlock a whole copied block, and TakeBulkRead the end of a bulk read.
 * The live record is the one published; the working record is kept spread alongside it.
 */
#include "mainwnd/MainPanelLocks.h"

#include <algorithm>
#include <cstring>

#include "model/DataDefine.h"

namespace {

using R = KTV_LockRecord;

// Bytes 0..5, 7 and 8 carry the channel bits; byte 6 none, 9 and 10 the system bits.
constexpr int kChannelBitBytes[] = {0, 1, 2, 3, 4, 5, 7, 8};

// These checks let SpreadChannelBits copy flags 0..kSystemFlags-1 as one range, and let CopyFlags
// fill each lock array exactly.
static_assert(R::kSystemFlags == R::kOutputFlags + R::kOutputCount,
              "the channel flags end where the system flags begin");
static_assert(sizeof g_bLockMic / sizeof *g_bLockMic == R::kMicCount);
static_assert(sizeof g_bLockEffect / sizeof *g_bLockEffect == R::kEffectCount);
static_assert(sizeof g_bLockMusic / sizeof *g_bLockMusic == R::kMusicCount);
static_assert(sizeof g_bLockOutput / sizeof *g_bLockOutput == R::kOutputCount);
static_assert(sizeof g_bLockSystem / sizeof *g_bLockSystem == R::kSystemCount);
static_assert(sizeof g_byLockBytes == R::kWireBytes);

// Copies `count` flags starting at flag `first` of the record into `to`.
void CopyFlags(const R& record, int first, int count, int* to) {
  std::copy(record.lockFlags + first, record.lockFlags + first + count, to);
}

}  // namespace

void MainPanelLocks::SpreadChannelBits(KTV_LockRecord& record) {
  // Unpacks a copy, so only the channel flags (below kSystemFlags) are written back and the
  // record's system flags keep their values.
  KTV_LockRecord spread = record;
  spread.UnpackLockBits();
  std::copy(spread.lockFlags, spread.lockFlags + R::kSystemFlags, record.lockFlags);
}

void MainPanelLocks::SpreadAllBits(KTV_LockRecord& record) { record.UnpackLockBits(); }

void MainPanelLocks::Publish(const KTV_LockRecord& live, bool withSystem) {
  std::memcpy(g_byLockBytes, live.WireBytes(), R::kWireBytes);
  CopyFlags(live, R::kMicFlags, R::kMicCount, g_bLockMic);
  CopyFlags(live, R::kEffectFlags, R::kEffectCount, g_bLockEffect);
  CopyFlags(live, R::kMusicFlags, R::kMusicCount, g_bLockMusic);
  CopyFlags(live, R::kOutputFlags, R::kOutputCount, g_bLockOutput);
  if (withSystem) CopyFlags(live, R::kSystemFlags, R::kSystemCount, g_bLockSystem);
}

void MainPanelLocks::ClearLive(KTV_SystemBlock& copy) {
  KTV_LockRecord& live = copy.lockRecords[kLiveRecord];
  // Only the channel bit bytes are cleared; byte 6 and bytes 9 onward keep their values.
  for (int byte : kChannelBitBytes) live.lockBits[byte] = 0;
  SpreadChannelBits(live);
  // The system flags are cleared even though their bits in bytes 9 and 10 stay set.
  std::fill(live.lockFlags + R::kSystemFlags, live.lockFlags + R::kFlagCount, FALSE);
  Publish(live, false);
  // The working record is copied after the live record has been spread, so it holds both the
  // cleared bits and the cleared flags.
  copy.lockRecords[kWorkingRecord] = live;
}

bool MainPanelLocks::TakeProgram(KTV_SystemBlock& copy, const KTV_SystemBlock& engine, int n) {
  // The range is checked before anything is touched, so a bad number leaves both blocks unchanged.
  if (n < kLiveRecord || n > kLastProgram) return false;
  KTV_LockRecord& live = copy.lockRecords[kLiveRecord];
  // For n = 0 the live record keeps its own bits and is only spread and published.
  if (n > kLiveRecord) {
    copy.lockRecords[n] = engine.lockRecords[n];
    copy.lockRecords[kWorkingRecord] = engine.lockRecords[kWorkingRecord];
    // Only the lock bytes of record n are copied; the live record's other wire bytes stay as they
    // were.
    std::memcpy(live.lockBits, copy.lockRecords[n].lockBits, R::kLockBytes);
  }
  SpreadChannelBits(live);
  Publish(live, false);
  SpreadChannelBits(copy.lockRecords[kWorkingRecord]);
  return true;
}

void MainPanelLocks::TakeSystemBlock(KTV_SystemBlock& copy) {
  KTV_LockRecord& live = copy.lockRecords[kLiveRecord];
  SpreadAllBits(live);
  Publish(live, true);
  SpreadChannelBits(copy.lockRecords[kWorkingRecord]);
}

void MainPanelLocks::TakeBulkRead(KTV_SystemBlock& copy, KTV_SystemBlock& engine) {
  // The engine first takes the copy's live and working records, so the whole-block assignment
  // below brings them back unchanged and both blocks agree.
  engine.lockRecords[kLiveRecord] = copy.lockRecords[kLiveRecord];
  engine.lockRecords[kWorkingRecord] = copy.lockRecords[kWorkingRecord];
  copy = engine;
}
