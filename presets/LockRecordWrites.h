#pragma once
// What the lock dialog's OK leaves behind, and the frame that carries a lock record.
#include "link/KTV_SystemBlock.h"
#include "model/DeviceFrame.h"
#include "presets/LockFlags.h"

class CKTV_Data;

// The flags packed into the record's lock bytes (from the bytes it holds) and kept unpacked
// beside them. The password bytes are not touched.
void StoreLockFlags(KTV_LockRecord& record, const LockFlags& flags);

// The flags into the five global arrays the main panel and the pages honour.
void PublishLockFlags(const LockFlags& flags);

// The lock-write frame of system item 52: bytes 0..17 of lock record 0 to lock slot `index`
// (extra 0), or of record `index` to its own slot (extra 1). Empty for a slot or record the
// block does not have.
DeviceFrame BuildLockWriteFrame(CKTV_Data& data, const KTV_SystemBlock& block, int index, int extra);
