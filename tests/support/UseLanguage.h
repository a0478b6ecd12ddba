#pragma once
// Switches the program's language as the window's language button does: the flag and the shared
// text tables together. Dialogs read their texts from the tables, so a test that only flips the
// flag shows a dialog half in the other language.
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"

inline void UseLanguage(bool chinese) {
  g_bChinese = chinese ? TRUE : FALSE;
  LanguageTexts::FillTexts(chinese);
  LanguageTexts::FillPresetNames(chinese);
}

// The main window starts in the user's language; a test that reads its texts names the language
// it expects, and the window switches to it as its language button does (skins, pages, standard
// dialogs and all).
inline void UseLanguage(CSabrelDlg& window, bool chinese) {
  if ((g_bChinese != FALSE) != chinese) window.OnToggleLanguage();
}
