#pragma once
// Little-endian 16-bit fields inside device records and blocks.
#include "platform/core/Types.h"

inline void PutRecordWord(BYTE* at, WORD value) {
  at[0] = static_cast<BYTE>(value & 0xFF);
  at[1] = static_cast<BYTE>(value >> 8);
}

inline WORD GetRecordWord(const BYTE* at) {
  return static_cast<WORD>(at[0] | (at[1] << 8));
}

// A two-state byte (a polarity, the echo mode): any non-zero byte is the second state, and every
// face shows it so; a file keeps it as 0 or 1.
inline BYTE TwoStateByte(BYTE value) { return value != 0 ? 1 : 0; }

// A polarity travels as one bit; any non-zero byte means inverted.
inline BYTE PolarityBit(BYTE polarity, int bit) {
  return static_cast<BYTE>((polarity != 0 ? 1 : 0) << bit);
}
