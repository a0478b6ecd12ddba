/*
 * Maps each lock flag to its check box and caption entry through one table whose row index is the
 * flag number, and answers the reverse question by searching that table for a box. It also decides
 * which system flags have no box on screen, from the system group's span and the list of visible
 * system items.
 */
#include "presets/LockFlagTable.h"

#include <algorithm>

namespace {

// In flag-number order. Inside a function group the numbering on screen runs against the flags:
// the box shown last carries the group's lowest flag.
constexpr LockFlagRow kRows[KTV_LockRecord::kFlagCount] = {
    // microphone
    {2011, 25}, {2010, 24}, {2009, 23}, {2008, 22}, {2007, 21}, {2006, 20}, {2005, 19}, {2004, 18},
    {2012, 26},
    // effect
    {2030, 106}, {2029, 105}, {2028, 43}, {2027, 42}, {2026, 41}, {2025, 40}, {2024, 39}, {2023, 38},
    {2022, 37}, {2021, 36}, {2020, 35}, {2019, 34}, {2018, 33}, {2017, 32}, {2016, 31}, {2015, 30},
    {2014, 29}, {2013, 28}, {2031, 107},
    // music
    {2038, 115}, {2037, 114}, {2036, 113}, {2035, 112}, {2034, 111}, {2033, 110}, {2032, 109},
    {2039, 116},
    // output
    {2054, 130}, {2053, 129}, {2052, 128}, {2051, 127}, {2050, 126}, {2049, 125}, {2048, 124},
    {2047, 123}, {2046, 122}, {2045, 121}, {2044, 120}, {2043, 119}, {2042, 118}, {2041, 140},
    {2040, 141}, {2055, 131},
    // system
    {2063, 143}, {2062, 142}, {2061, 138}, {2060, 137}, {2059, 136}, {2058, 135}, {2057, 134},
    {2056, 133}, {2064, 144}, {2065, 139},
};

}  // namespace

// The flag indexes the table directly, so it must lie in 0..kFlagCount-1.
const LockFlagRow& LockFlagRowOf(int flag) { return kRows[flag]; }

int LockFlagOfBox(int boxId) {
  // A linear search over every row; the row's offset from the start of the table is the flag, so
  // box 2011 in row 0 gives flag 0.
  const auto* row = std::find_if(std::begin(kRows), std::end(kRows),
                                 [boxId](const LockFlagRow& r) { return r.boxId == boxId; });
  return row == std::end(kRows) ? -1 : static_cast<int>(row - std::begin(kRows));
}

bool IsHiddenLockFlag(int flag) {
  const LockGroupSpan system = SpanOf(LockGroup::System);
  // Function flags and the system select-all flag always have boxes. Any other system flag is
  // hidden unless its index in the group is in the visible list: index 3 is there and is shown,
  // index 2 is not and is hidden.
  if (flag < system.first || flag == system.SelectAllFlag()) return false;
  return std::find(kVisibleSystemItems.begin(), kVisibleSystemItems.end(), flag - system.first) ==
         kVisibleSystemItems.end();
}
