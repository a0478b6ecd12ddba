/*
 * Writes lock flags into a lock record, keeping packed and unpacked forms side by side. It also
 * copies the flags into the five global lock arrays, group by group, and builds the frame that
 * sends a lock record to a slot.
 */
#include "presets/LockRecordWrites.h"

#include <algorithm>
#include <iterator>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "presets/LockPacking.h"

namespace {

constexpr int kSendOwnRecord = 1;

template <LockGroup group, size_t N>
void PublishGroup(int (&target)[N], const LockFlags& flags) {
  constexpr LockGroupSpan span = SpanOf(group);
  // The build fails if a global array's length differs from its group's count, so a change of
  // group size cannot copy too few or too many flags.
  static_assert(N == span.count, "a global lock array holds its whole group");
  std::copy_n(flags.begin() + span.first, N, target);
}

}  // namespace

void StoreLockFlags(KTV_LockRecord& record, const LockFlags& flags) {
  // Packing starts from the record's own bytes so that bits without a flag keep their stored
  // values. The unpacked copy then gets TRUE or FALSE for each flag.
  const LockBytes packed = PackLockFlags(LockBytesOf(record), flags);
  std::copy(packed.begin(), packed.end(), record.lockBits);
  for (size_t n = 0; n < flags.size(); ++n) record.lockFlags[n] = flags[n] ? TRUE : FALSE;
}

void PublishLockFlags(const LockFlags& flags) {
  PublishGroup<LockGroup::Mic>(g_bLockMic, flags);
  PublishGroup<LockGroup::Effect>(g_bLockEffect, flags);
  PublishGroup<LockGroup::Music>(g_bLockMusic, flags);
  PublishGroup<LockGroup::Output>(g_bLockOutput, flags);
  PublishGroup<LockGroup::System>(g_bLockSystem, flags);
}

DeviceFrame BuildLockWriteFrame(CKTV_Data& data, const KTV_SystemBlock& block, int index, int extra) {
  if (index < 0 || index >= KTV_SystemBlock::kLockRecords) return {};
  // Any extra other than 1 sends record 0. Index 3 with extra 0 sends record 0 to slot 3; with
  // extra 1 it sends record 3.
  const KTV_LockRecord& record = block.lockRecords[extra == kSendOwnRecord ? index : 0];
  return data.BuildPayloadFrame(CMD_LOCK_WRITE, index, LOCK_ITEM_WRITE, record.WireBytes(),
                                KTV_LockRecord::kWireBytes);
}
