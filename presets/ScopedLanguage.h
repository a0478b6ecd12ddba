#pragma once
// Holds the interface language at a given value for one scope and restores it afterwards. The
// model's value texts read the language from g_bChinese; a builder that takes the language as an
// argument sets it around its calls so the texts follow the argument, not the moment.
#include "platform/core/Types.h"

class ScopedLanguage {
public:
  explicit ScopedLanguage(BOOL chinese);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
  BOOL m_bPrevious;
};
