#pragma once
// How the lock bytes of the system block copy become lock flags: the flags of each lock record,
// and the process-wide lock arrays (g_byLockBytes, g_bLockMic, g_bLockEffect, g_bLockMusic,
// g_bLockOutput, g_bLockSystem) that the main panel and the pages obey. The main window calls
// these at start-up and when a program or the system block arrives.
#include "link/KTV_SystemBlock.h"

class MainPanelLocks {
public:
  static constexpr int kLiveRecord = 0;                                   // the program being edited
  static constexpr int kWorkingRecord = KTV_SystemBlock::kSecondLiveRecord;  // the lock dialog's
  static constexpr int kLastProgram = 24;

  // Lock bytes 0..8 into the record's microphone, effect, music and output flags; its system
  // flags keep their values.
  static void SpreadChannelBits(KTV_LockRecord& record);
  // Lock bytes 0..10 into all the record's flags.
  static void SpreadAllBits(KTV_LockRecord& record);
  // g_byLockBytes = the live record's 18 wire bytes; the four channel lock arrays = its flags;
  // g_bLockSystem too when withSystem, else it keeps its values.
  static void Publish(const KTV_LockRecord& live, bool withSystem);

  // Start-up: the live record's channel lock bits cleared (bytes 6 and 9..17 kept), its system
  // flags cleared, the channel lock arrays published, and the working record made a copy of it.
  static void ClearLive(KTV_SystemBlock& copy);

  // A program received from the device, n = 0 for its current program or 1..24 for a stored
  // one: records n and 27 come from the engine's block (not for 0), the live record takes the
  // lock bits of record n, and both live and working records are spread; the live channel flags
  // are published. A number outside 0..24 names no program: nothing changes and the result is
  // false.
  static bool TakeProgram(KTV_SystemBlock& copy, const KTV_SystemBlock& engine, int n);

  // The whole system block has just been copied in: the live record is spread whole and
  // published with its system flags, the working record's channel flags are spread.
  static void TakeSystemBlock(KTV_SystemBlock& copy);

  // The last program of a bulk read: the copy takes the engine's whole block (the program names
  // and stored lock records), while the live and working records of the copy survive, on both
  // sides.
  static void TakeBulkRead(KTV_SystemBlock& copy, KTV_SystemBlock& engine);
};
