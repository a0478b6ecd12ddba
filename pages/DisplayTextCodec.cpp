/*
 * Turns two GBK text lines into the front panel's fixed-size power-on item. PrepareLine runs each
 * line through AlignDoubleBytes and then either Centre or a cut, and BuildItem pads the two
 * prepared lines with spaces into the 81-byte array. The functions share no state: each takes
 * bytes and returns new ones.
 */
#include "pages/DisplayTextCodec.h"

#include <algorithm>

#include "platform/core/Gbk.h"

namespace DisplayTextCodec {

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsSingleByte(unsigned char c) { return c <= 0x80; }

}  // namespace

std::string AlignDoubleBytes(const std::string& gbk) {
  std::string out;
  out.reserve(gbk.size() * 2);
  // Counts the single bytes since the line start or since the last inserted space. After "abc" the
  // count is 3, so a following double-byte character gets a space first and starts at column 4
  // rather than 3.
  int singles = 0;
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (IsSingleByte(c)) {
      out += gbk[i];
      ++singles;
      continue;
    }
    if (singles % 2 != 0) {
      out += ' ';
      singles = 0;
    }
    out += gbk[i];
    // The trail byte belongs to the character, even when it is below 0x80.
    if (IsLeadByte(c) && i + 1 < gbk.size()) out += gbk[++i];
  }
  return out;
}

std::string Centre(const std::string& line) {
  const size_t free = kLineBytes - std::min(line.size(), kLineBytes);
  const size_t half = free / 2;
  // The space before is always even. A line of 11 bytes leaves free 7 and half 3, so 4 spaces go
  // before and 2 after, 17 bytes in all. A 10-byte line gets 4 and 4.
  const size_t before = half % 2 == 0 ? half : half + 1;
  const size_t after = half % 2 == 0 ? half : half - 1;
  return std::string(before, ' ') + line + std::string(after, ' ');
}

Line PrepareLine(const std::string& gbk) {
  const std::string aligned = AlignDoubleBytes(gbk);
  // The cut flag is set only when the aligned line, inserted spaces included, exceeds 18 bytes.
  if (aligned.size() > kLineBytes) return {GbkCut(aligned, kLineBytes), true};
  return {Centre(aligned), false};
}

std::string DefaultLine1() { return Utf8ToGbk("   KTV前级处理器 "); }
std::string DefaultLine2() { return Utf8ToGbk("    专业音响     "); }

std::array<BYTE, kItemBytes> BuildItem(const std::string& line1, const std::string& line2, bool withTrailingGap) {
  std::string text = std::string(kLeadingSpaces, ' ') + line1 + std::string(kGapSpaces, ' ') +
                     std::string(kLeadingSpaces, ' ') + line2;
  if (withTrailingGap) text += std::string(kGapSpaces, ' ');
  std::array<BYTE, kItemBytes> item{};
  item.fill(' ');
  // At most 80 bytes are copied, so a longer text is truncated and byte 80 stays the NUL. Two
  // 18-byte lines with the trailing gap fill exactly 80.
  std::copy_n(text.begin(), std::min(text.size(), kItemBytes - 1), item.begin());
  item[kItemBytes - 1] = 0;
  return item;
}

}  // namespace DisplayTextCodec
