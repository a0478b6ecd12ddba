#pragma once
// Where each block of one whole program lies in the 4840-byte device program image, the layout
// the processor sends and receives its blocks in. Multi-byte values inside are little-endian.
#include <cstddef>

namespace DeviceImage {
constexpr int SIZE = 4840;
constexpr int MUSIC_BLOCK = 0;          // music inputs 1 and 2, 80 bytes each
constexpr int MUSIC_BLOCK_SIZE = 80;
constexpr int MIC_BLOCK = 160;          // microphones 1..3, 112 bytes each
constexpr int MIC_BLOCK_SIZE = 112;
constexpr int OUTPUT_BLOCK = 496;       // outputs 1..8, 120 bytes each
constexpr int OUTPUT_BLOCK_SIZE = 120;
constexpr int ROUTE_BLOCK = 1456;       // the input route block
constexpr int ROUTE_BLOCK_SIZE = 16;
constexpr int ROUTE_EXTRA = 1472;       // the input route's second 8-byte record
constexpr int EFFECT_RECORD = 1480;     // effect records 0..24, 96 bytes each
constexpr int EFFECT_RECORD_SIZE = 96;
constexpr int EFFECT_RECORDS = 25;
constexpr int EFFECT_GROUPS = 10;       // stored effect groups, records 1..10
constexpr int TAIL = 3880;              // 960 bytes no field covers, carried unchanged

constexpr int MusicBlock(int i) { return MUSIC_BLOCK + MUSIC_BLOCK_SIZE * i; }
constexpr int MicBlock(int i) { return MIC_BLOCK + MIC_BLOCK_SIZE * i; }
constexpr int OutputBlock(int k) { return OUTPUT_BLOCK + OUTPUT_BLOCK_SIZE * k; }
constexpr int EffectRecord(int n) { return EFFECT_RECORD + EFFECT_RECORD_SIZE * n; }

// The effect record an effect reply lands in: with item 119 (the reads filed by slot) program
// byte p selects record p below 25 and record p - 24 from 25 (effect groups travel as programs
// 25..34); any other reply is the live effect, record 0. -1 when p would lie past the records.
constexpr int FILED_BY_SLOT_ITEM = 119;
constexpr int EffectRecordForReply(int item, int program) {
  if (item != FILED_BY_SLOT_ITEM) return 0;
  const int record = program < EFFECT_RECORDS ? program : program - (EFFECT_RECORDS - 1);
  return (record >= 0 && record < EFFECT_RECORDS) ? record : -1;
}
}  // namespace DeviceImage
