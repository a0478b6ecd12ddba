#pragma once
// The user's language as the system reports it, for a build that chooses its interface language
// from the locale.

// The locale name of the user's messages, by the POSIX order of precedence (LC_ALL, LC_MESSAGES,
// LANG); empty when none is set.
const char* SystemLocaleName();
// Whether a locale name ("zh_CN.UTF-8", "zh_CN") means Chinese as written in mainland China.
bool IsSimplifiedChineseLocale(const char* name);
