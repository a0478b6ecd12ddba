/*
 * Fills a DataViewLocks by copying the four groups of lock flags, either from the global arrays
 * the main window publishes or from the flat flag array of one lock record.
 */
#include "presets/DataViewLocks.h"

#include <algorithm>
#include <iterator>

#include "link/KTV_LockRecord.h"
#include "model/DataDefine.h"

// Each group's size is checked at compile time against both sources, so a resized global array or
// record count stops the build instead of letting a copy run short or past an array.
static_assert(std::size(g_bLockMic) == DataViewLocks::MIC_FLAGS);
static_assert(std::size(g_bLockEffect) == DataViewLocks::EFFECT_FLAGS);
static_assert(std::size(g_bLockMusic) == DataViewLocks::MUSIC_FLAGS);
static_assert(std::size(g_bLockOutput) == DataViewLocks::OUTPUT_FLAGS);
static_assert(KTV_LockRecord::kMicCount == DataViewLocks::MIC_FLAGS);
static_assert(KTV_LockRecord::kEffectCount == DataViewLocks::EFFECT_FLAGS);
static_assert(KTV_LockRecord::kMusicCount == DataViewLocks::MUSIC_FLAGS);
static_assert(KTV_LockRecord::kOutputCount == DataViewLocks::OUTPUT_FLAGS);

DataViewLocks DataViewLocks::FromGlobals() {
  DataViewLocks locks;
  std::copy(std::begin(g_bLockMic), std::end(g_bLockMic), locks.mic);
  std::copy(std::begin(g_bLockEffect), std::end(g_bLockEffect), locks.effect);
  std::copy(std::begin(g_bLockMusic), std::end(g_bLockMusic), locks.music);
  std::copy(std::begin(g_bLockOutput), std::end(g_bLockOutput), locks.output);
  return locks;
}

DataViewLocks DataViewLocks::FromRecord(const KTV_LockRecord& record) {
  DataViewLocks locks;
  // The record keeps all groups in one array: each group starts at its own offset and takes its
  // group's count of flags.
  const BOOL* flags = record.lockFlags;
  std::copy_n(flags + KTV_LockRecord::kMicFlags, MIC_FLAGS, locks.mic);
  std::copy_n(flags + KTV_LockRecord::kEffectFlags, EFFECT_FLAGS, locks.effect);
  std::copy_n(flags + KTV_LockRecord::kMusicFlags, MUSIC_FLAGS, locks.music);
  std::copy_n(flags + KTV_LockRecord::kOutputFlags, OUTPUT_FLAGS, locks.output);
  return locks;
}
