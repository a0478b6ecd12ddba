#pragma once
// The function-lock flags the data view reads: one array per channel group, non-zero = locked,
// indexed as the lock dialog numbers them.
#include "platform/core/Types.h"

struct KTV_LockRecord;

struct DataViewLocks {
  static constexpr int MIC_FLAGS = 9;
  static constexpr int EFFECT_FLAGS = 19;
  static constexpr int MUSIC_FLAGS = 8;
  static constexpr int OUTPUT_FLAGS = 16;

  int mic[MIC_FLAGS] = {};
  int effect[EFFECT_FLAGS] = {};
  int music[MUSIC_FLAGS] = {};
  int output[OUTPUT_FLAGS] = {};

  // The flags the main window published for the current program.
  static DataViewLocks FromGlobals();
  // The unpacked flags of one lock record.
  static DataViewLocks FromRecord(const KTV_LockRecord& record);
};
