#include "platform/core/CString.h"

#include <clocale>
#include <gtest/gtest.h>

#include "platform/core/Gbk.h"

TEST(CString, FormatUsesTheCLocaleWhateverTheProcessLocale) {
  // A comma-decimal locale may not be installed; the point is that Format never consults it.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(CString::Formatted("%0.1f", 2.5), "2.5");
  EXPECT_EQ(CString::Formatted("%dmS|%0.3fms|%s", 12, 0.25, "x"), "12mS|0.250ms|x");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(CString, TrimAndLengthInBytes) {
  CString s("  \t中文 Out1 \n");
  s.Trim();
  EXPECT_EQ(s, "中文 Out1");
  EXPECT_EQ(s.GetLength(), 11);  // two three-byte characters, a space and four letters
  EXPECT_EQ(CString("xxabcxx").TrimLeft('x').TrimRight('x'), "abc");
  EXPECT_EQ(CString("   ").Trim(), "");
}

TEST(CString, SlicingAndSearchClampInsteadOfThrowing) {
  const CString s("Out1234");
  EXPECT_EQ(s.Left(3), "Out");
  EXPECT_EQ(s.Left(99), "Out1234");
  EXPECT_EQ(s.Right(2), "34");
  EXPECT_EQ(s.Mid(3, 2), "12");
  EXPECT_EQ(s.Mid(-4), "Out1234");
  EXPECT_EQ(s.Mid(50), "");
  EXPECT_EQ(s.Find("12"), 3);
  EXPECT_EQ(s.Find("zz"), -1);
  EXPECT_EQ(s.Find('O', 100), -1);
  EXPECT_EQ(s.Compare("Out1234"), 0);
  EXPECT_LT(s.Compare("Zed"), 0);
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  CString r("a-b-c");
  EXPECT_EQ(r.Replace("-", "--"), 2);
  EXPECT_EQ(r, "a--b--c");
}

TEST(Gbk, ConvertsBothWaysAndMarksUndecodableBytes) {
  EXPECT_EQ(Utf8ToGbk(CString("锁定")), std::string("\xCB\xF8\xB6\xA8"));
  EXPECT_EQ(GbkToUtf8(std::string("\xCB\xF8\xB6\xA8")), "锁定");
  EXPECT_EQ(Utf8ToGbk(CString("A😀B")), "A?B");  // not in GBK
  EXPECT_EQ(GbkToUtf8(std::string("A\xFF" "B")), "A\xEF\xBF\xBD" "B");
  EXPECT_EQ(GbkToUtf8(std::string("A\xCB")), "A\xEF\xBF\xBD");  // a lead byte cut off at the end
}

TEST(Gbk, CutNeverSplitsADoubleByteCharacter) {
  const std::string gbk = Utf8ToGbk(CString("A锁定"));  // 1 + 2 + 2 bytes
  EXPECT_EQ(GbkCut(gbk, 5), gbk);
  EXPECT_EQ(GbkCut(gbk, 4), gbk.substr(0, 3));
  EXPECT_EQ(GbkCut(gbk, 2), "A");
  EXPECT_EQ(GbkCut(gbk, 0), "");
}

// What a 15-byte name edit keeps of a paste, as the head of the pasted text that is kept.
TEST(Gbk, FittingHeadStopsBeforeTheFirstCharacterThatDoesNotFitOrHasNoGbkBytes) {
  struct Case {
    const char* text;
    size_t maxBytes;
    const char* kept;
  };
  const Case cases[] = {
      {"Karaoke Room 12345", 15, "Karaoke Room 12"},
      {"大厅大厅大厅大厅", 15, "大厅大厅大厅大"},        // 14 bytes: the eighth character would make 16
      {"A大厅大厅大厅大厅", 15, "A大厅大厅大厅大"},      // exactly 15
      {"Bühne ☺ Ω", 15, "Bühne "},                      // ü is in GBK, ☺ is not: cut before it
      {"Ω€ßx", 15, "Ω€"},                               // € is one byte in code page 936, ß has none
      {"A😀B", 15, "A"},                                 // beyond the basic plane, not in GBK
      {"", 15, ""},
      {"abc", 0, ""},
      {"ab\xFF" "cd", 15, "ab"},                         // no valid UTF-8
      {"ab\xE5\xA4", 15, "ab"},                          // a character cut off at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    EXPECT_EQ(text.substr(0, GbkFittingHead(text, c.maxBytes)), c.kept);
  }
}
