/*
 * Checks that only mainland Chinese locale names choose Chinese, and that the locale name comes
 * from LC_ALL, then LC_MESSAGES, then LANG, with an empty value passed over.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/SystemLocale.h"

TEST(SystemLocale, OnlyMainlandChineseLocalesChooseChinese) {
  for (const char* name : {"zh_CN", "zh_CN.UTF-8", "zh_CN.GBK", "zh_CN@pinyin"}) EXPECT_TRUE(IsSimplifiedChineseLocale(name)) << name;
  // Bare zh, other Chinese territories and a name that only starts with zh_CN all count as not
  // Chinese.
  for (const char* name : {"", "C", "POSIX", "en_US.UTF-8", "zh_TW.UTF-8", "zh_HK", "zh", "zh_CNX", "de_DE"})
    EXPECT_FALSE(IsSimplifiedChineseLocale(name)) << name;
  EXPECT_FALSE(IsSimplifiedChineseLocale(nullptr));
}

TEST(SystemLocale, TheVariablesCountInThePosixOrder) {
  ::setenv("LC_ALL", "", 1);
  ::setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  ::setenv("LANG", "en_GB.UTF-8", 1);
  EXPECT_STREQ(SystemLocaleName(), "zh_CN.UTF-8") << "an empty LC_ALL does not count";
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_STREQ(SystemLocaleName(), "en_US.UTF-8");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_STREQ(SystemLocaleName(), "en_GB.UTF-8");
  ::unsetenv("LANG");
  // With all three variables unset the name is empty, not C.
  EXPECT_STREQ(SystemLocaleName(), "");
}
