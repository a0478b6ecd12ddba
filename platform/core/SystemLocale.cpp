/*
 * Reads the message locale from the environment and tests a locale name for mainland Chinese.
 */
#include "platform/core/SystemLocale.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

const char* SystemLocaleName() {
  // The first non-empty one wins.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "";
}

bool IsSimplifiedChineseLocale(const char* name) {
  static constexpr char kMainlandChinese[] = "zh_CN";
  constexpr size_t length = sizeof kMainlandChinese - 1;
  // So "zh_CN.UTF-8" and "zh_CN@x" match, while "zh_CNX" and "zh_TW" do not.
  if (!name || std::strncmp(name, kMainlandChinese, length) != 0) return false;
  // Only an encoding or a modifier may follow the territory.
  return name[length] == '\0' || name[length] == '.' || name[length] == '@';
}
