#pragma once
// The front panel's power-on text (system item 16) as the display settings write it: each line
// is aligned so that a double-byte character never starts at an odd column, then centred in 18
// columns (or cut to 18 bytes at a character boundary when it is longer), and the two lines are
// laid into the 81-byte item. Everything works on GBK bytes, walked as whole characters: a lead
// byte 0x81..0xFE and its trail byte are one character whatever the trail byte's value.
#include <array>
#include <string>

#include "platform/core/Types.h"

namespace DisplayTextCodec {

constexpr size_t kLineBytes = 18;
constexpr size_t kItemBytes = 81;          // two rows of 40, the NUL at byte 80
constexpr size_t kRowBytes = 40;
constexpr size_t kLeadingSpaces = 20;      // before each line
constexpr size_t kGapSpaces = 2;           // after line 1 (and after line 2 in the defaults)

// Inserts one space before each double-byte character that would start after an odd number of
// single-byte characters, counted from the line's start or from the last inserted space.
std::string AlignDoubleBytes(const std::string& gbk);

struct Line {
  std::string bytes;
  bool cut = false;   // longer than 18 bytes after alignment: cut, and the length message is due
};
// Aligns, then centres (an even number of spaces before) or cuts at a character boundary.
Line PrepareLine(const std::string& gbk);
// free = 18 - length, half = free / 2; an even half goes before and after, an odd one as
// half + 1 before and half - 1 after.
std::string Centre(const std::string& line);

// The two factory lines, 17 bytes each, taken as they are.
std::string DefaultLine1();
std::string DefaultLine2();

// 20 spaces, line 1, 2 spaces, 20 spaces, line 2 (and 2 spaces when withTrailingGap), spaces up
// to byte 79, NUL at byte 80.
std::array<BYTE, kItemBytes> BuildItem(const std::string& line1, const std::string& line2, bool withTrailingGap);

}  // namespace DisplayTextCodec
