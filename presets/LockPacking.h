#pragma once
// The lock bytes of a lock record and the 62 flags they carry, both ways.
//
// Packing starts from the bytes as stored, because some bits carry no flag and belong to the
// processor: byte 10 keeps bits 2..7 as stored. Three bytes follow their own rules: byte 1 is the
// microphone select-all flag as 0 or 1, bytes 6 and 11 are always 0, and byte 4 keeps its stored
// bits 3..7 only while all three of its flags are set.
//
// Unpacking reads every flag from its bit, so unpacking a packed set gives the same flags back,
// whatever the stored bytes were.
#include "presets/LockFlags.h"

LockBytes PackLockFlags(const LockBytes& stored, const LockFlags& flags);
LockFlags UnpackLockBytes(const LockBytes& bytes);

LockBytes LockBytesOf(const KTV_LockRecord& record);
// The record's unpacked flags as the record holds them.
LockFlags LockFlagsOf(const KTV_LockRecord& record);
