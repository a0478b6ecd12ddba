// The power-on display text: alignment of double-byte characters, centring, cutting and the
// 81 bytes of item 16.
#include <gtest/gtest.h>

#include <string>

#include "pages/DisplayTextCodec.h"
#include "platform/core/Gbk.h"

namespace {

using namespace DisplayTextCodec;

// Converts UTF-8 source text to the GBK bytes the codec works on.
std::string G(const char* utf8) { return Utf8ToGbk(utf8); }
std::string Spaces(size_t n) { return std::string(n, ' '); }

// A typed line, the bytes PrepareLine should produce from it, and whether anything had to be cut.
struct LineCase {
  const char* name;
  std::string typed;
  std::string expected;
  bool cut;
};

TEST(DisplayTextCodec, LinesAreAlignedThenCentredOrCutAsTheTableSays) {
  const std::string eight = G("中中中中中中中中");
  // In the centred cases here the left margin is 8 spaces. "a" followed by one double-byte
  // character gains a space after the "a", so the character starts at offset 2. In the long case,
  // "a" + space + 16 bytes fills the 18-byte width, so the trailing "b" is dropped and cut is set.
  const LineCase cases[] = {
      {"empty", "", Spaces(18), false},
      {"three single bytes", "abc", Spaces(8) + "abc" + Spaces(6), false},
      {"four single bytes", "abcd", Spaces(8) + "abcd" + Spaces(6), false},
      {"a and one double-byte character", "a" + G("中"), Spaces(8) + "a " + G("中") + Spaces(6), false},
      {"eighteen single bytes", "abcdefghijklmnopqr", "abcdefghijklmnopqr", false},
      {"a, eight double-byte characters, b", "a" + eight + "b", "a " + eight, true},
      {"two double-byte characters", G("专业"), Spaces(8) + G("专业") + Spaces(6), false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Line line = PrepareLine(c.typed);
    EXPECT_EQ(line.bytes, c.expected);
    EXPECT_EQ(line.cut, c.cut);
  }
}

// Trail bytes below 0x80 belong to their character: no space is pushed into a pair of such
// characters, and a cut never leaves half of one behind.
TEST(DisplayTextCodec, CharactersWithALowTrailByteAreWalkedWhole) {
  const std::string shuo = G("說");
  ASSERT_EQ(shuo, std::string("\xD5\x66"));
  ASSERT_EQ(G("這"), std::string("\xDF\x40"));
  ASSERT_EQ(G("丟"), std::string("\x81\x47"));
  // Two characters whose trail bytes are below 0x80 stay side by side with no space inserted
  // between them.
  EXPECT_EQ(AlignDoubleBytes(shuo + shuo), shuo + shuo);
  // "x" sits at offset 4, so the next character would start at the odd offset 5. A space moves it
  // to offset 6.
  EXPECT_EQ(AlignDoubleBytes(G("這丟") + "x" + G("們")), G("這丟") + "x " + G("們"));
  // After "ab", the character already starts at the even offset 2, so nothing is inserted.
  EXPECT_EQ(AlignDoubleBytes("ab" + G("這")), "ab" + G("這"));

  std::string nine;
  for (int i = 0; i < 9; ++i) nine += G("這");
  // "a" + space + 16 bytes fills the width, so the ninth character is dropped whole rather than
  // split.
  const Line cut = PrepareLine("a" + nine);
  EXPECT_TRUE(cut.cut);
  EXPECT_EQ(cut.bytes, "a " + nine.substr(0, 16));
  // EF BF BD is U+FFFD in UTF-8, which GbkToUtf8 emits for a broken character. -1 means it was not
  // found.
  EXPECT_EQ(GbkToUtf8(cut.bytes).Find("\xEF\xBF\xBD"), -1) << "no broken character";
}

TEST(DisplayTextCodec, ItemSixteenIsTwoRowsOfFortyAndANul) {
  const auto item = BuildItem(PrepareLine("abc").bytes, PrepareLine("xy").bytes, false);
  // Row 1 is 20 spaces, the 17-byte "abc" line and a 2-byte gap, for 39 bytes. Row 2 is 20 spaces,
  // the 18-byte "xy" line and 3 spaces, which reaches 80. The item is 81 bytes, and byte 80 is the
  // terminating NUL.
  const std::string expected = Spaces(20) + Spaces(8) + "abc" + Spaces(6) + Spaces(2) + Spaces(20) + Spaces(8) +
                               "xy" + Spaces(8) + Spaces(3);
  ASSERT_EQ(expected.size(), 80u);
  EXPECT_EQ(std::string(item.begin(), item.begin() + 80), expected);
  EXPECT_EQ(item[80], 0);
  // A 17-byte line 1 moves line 2 one byte towards the start.
  EXPECT_EQ(item[59 + 8], 'x');
}

// Two 17-byte lines, each after 20 spaces and followed by a 2-byte gap, come to 78 bytes. The two
// extra spaces at the end reach 80.
TEST(DisplayTextCodec, TheFactoryLinesAreSeventeenBytesEachWithTheTrailingGap) {
  ASSERT_EQ(DefaultLine1().size(), 17u);
  ASSERT_EQ(DefaultLine2().size(), 17u);
  const auto item = BuildItem(DefaultLine1(), DefaultLine2(), true);
  const std::string expected =
      Spaces(20) + G("   KTV前级处理器 ") + Spaces(2) + Spaces(20) + G("    专业音响     ") + Spaces(2) + Spaces(2);
  EXPECT_EQ(std::string(item.begin(), item.begin() + 80), expected);
  EXPECT_EQ(item[80], 0);
}

}  // namespace
