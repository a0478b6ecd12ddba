#include "link/KTV_LockRecord.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

using LockBit = KTV_LockRecord::LockBit;

// Flag n of a lock record comes from bit kLockBitMap[n] of the lock bytes.
constexpr LockBit kLockBitMap[KTV_LockRecord::kFlagCount] = {
    // microphone: byte 0 bits 0..7, byte 1 bit 0
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0},
    // effect: byte 4 bits 0 and 1, byte 3 bits 0..7, byte 2 bits 0..7, byte 4 bit 2
    {4, 0}, {4, 1},
    {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
    {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7},
    {4, 2},
    // music: byte 5 bits 0..7
    {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7},
    // output: byte 8 bits 0..4, byte 7 bits 0..7, byte 8 bits 5..7
    {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4},
    {7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7},
    {8, 5}, {8, 6}, {8, 7},
    // system: byte 9 bits 0..7, byte 10 bits 0 and 1
    {9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}, {10, 0}, {10, 1},
};

// The map as runs of flags that take neighbouring bits of one byte in order, so that unpacking
// copies each run at once: a load of all programs unpacks 24 records.
struct LockBitRun {
  int firstFlag;
  int byte;
  int firstBit;
  int count;
};

constexpr bool ContinuesRun(int flag) {
  const LockBit& before = kLockBitMap[flag - 1];
  const LockBit& here = kLockBitMap[flag];
  return here.byte == before.byte && here.bit == before.bit + 1;
}

constexpr int CountRuns() {
  int runs = 1;
  for (int n = 1; n < KTV_LockRecord::kFlagCount; ++n)
    if (!ContinuesRun(n)) ++runs;
  return runs;
}

constexpr auto MakeRuns() {
  std::array<LockBitRun, CountRuns()> runs{};
  int r = 0;
  runs[0] = {0, kLockBitMap[0].byte, kLockBitMap[0].bit, 1};
  for (int n = 1; n < KTV_LockRecord::kFlagCount; ++n) {
    if (ContinuesRun(n)) {
      ++runs[static_cast<size_t>(r)].count;
      continue;
    }
    runs[static_cast<size_t>(++r)] = {n, kLockBitMap[n].byte, kLockBitMap[n].bit, 1};
  }
  return runs;
}

constexpr auto kLockBitRuns = MakeRuns();

// Each byte value's eight bits as flags, bit 0 first: a run is copied out of its byte's row.
constexpr auto MakeByteFlags() {
  std::array<std::array<BOOL, 8>, 256> rows{};
  for (size_t value = 0; value < rows.size(); ++value)
    for (size_t bit = 0; bit < 8; ++bit) rows[value][bit] = (value >> bit) & 1u ? TRUE : FALSE;
  return rows;
}

constexpr auto kByteFlags = MakeByteFlags();

// Every run's copy with its place and length known when compiling, so none of them loops.
template <size_t... Run>
void UnpackRuns(const BYTE* bits, BOOL* flags, std::index_sequence<Run...>) {
  (std::memcpy(flags + kLockBitRuns[Run].firstFlag,
               kByteFlags[bits[kLockBitRuns[Run].byte]].data() + kLockBitRuns[Run].firstBit,
               static_cast<size_t>(kLockBitRuns[Run].count) * sizeof(BOOL)),
   ...);
}

}  // namespace

KTV_LockRecord::LockBit KTV_LockRecord::LockBitOf(int flag) { return kLockBitMap[flag]; }

void KTV_LockRecord::UnpackLockBits() {
  UnpackRuns(lockBits, lockFlags, std::make_index_sequence<kLockBitRuns.size()>{});
}

void KTV_LockRecord::PackLockBits() {
  for (int n = 0; n < kFlagCount; ++n) {
    const LockBit& where = kLockBitMap[n];
    const BYTE mask = static_cast<BYTE>(1u << where.bit);
    if (lockFlags[n])
      lockBits[where.byte] |= mask;
    else
      lockBits[where.byte] &= static_cast<BYTE>(~mask);
  }
}
