#include "presets/ScopedLanguage.h"

#include "model/DataDefine.h"

// The exchange stores the new language and keeps the old one, which the destructor writes back.
ScopedLanguage::ScopedLanguage(BOOL chinese) : m_bPrevious(g_bChinese.exchange(chinese ? TRUE : FALSE)) {}

ScopedLanguage::~ScopedLanguage() { g_bChinese = m_bPrevious; }
