#include "controls/EditCharFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace EditCharFilter;

struct CharCase {
  UINT c;
  BOOL english;
  BOOL password;
};

TEST(EditCharFilter, TypedCharacters) {
  const CharCase cases[] = {
      {'a', TRUE, TRUE},  {'Z', TRUE, TRUE},   {'5', TRUE, TRUE},    {'0', TRUE, TRUE},
      {'9', TRUE, TRUE},  {' ', FALSE, FALSE}, {'-', FALSE, FALSE},  {'_', FALSE, FALSE},
      {'@', FALSE, FALSE}, {'[', FALSE, FALSE}, {'`', FALSE, FALSE}, {'{', FALSE, FALSE},
      {8, TRUE, TRUE},     // backspace
      {13, TRUE, FALSE},   // carriage return
      {22, FALSE, FALSE},  // the paste shortcut
      {3, FALSE, FALSE},   // copy
      {24, FALSE, FALSE},  // cut
      {127, FALSE, FALSE},
      {0x81, FALSE, FALSE},  // double-byte lead bytes, whatever their value
      {0xB0, FALSE, FALSE},
      {0xFE, FALSE, FALSE},
      {0x4E2D, FALSE, FALSE},  // a Chinese character
      {0x141, FALSE, FALSE},   // low byte 'A', but not a letter of ours
  };
  for (const CharCase& c : cases) {
    EXPECT_EQ(EnglishEditTakesChar(c.c), c.english) << c.c;
    EXPECT_EQ(PasswordEditTakesChar(c.c), c.password) << c.c;
  }
}

TEST(EditCharFilter, InsertedTextIsTakenWholeOrNotAtAll) {
  EXPECT_TRUE(TakesInsertedText("Karaoke1"));
  EXPECT_TRUE(TakesInsertedText(""));
  EXPECT_FALSE(TakesInsertedText("Karaoke 1"));
  EXPECT_FALSE(TakesInsertedText("abc\n"));
  EXPECT_FALSE(TakesInsertedText("ab\bc"));  // no backspace through a paste
  EXPECT_FALSE(TakesInsertedText("\xE4\xB8\xAD"));  // a Chinese character in UTF-8
}

}  // namespace
