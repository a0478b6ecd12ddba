#pragma once
// The application's start-up module.
#include "platform/core/Types.h"

// The language the interface starts in, a build setting: 0 follows the system locale, 1 English
// only, 2 Chinese only (the language button hidden).
constexpr int kLanguageMode = SABREL_LANGUAGE_MODE;

// Creates the two interface fonts, g_fontMain and then g_fontArial. TRUE when both exist.
BOOL CreateInterfaceFonts();
