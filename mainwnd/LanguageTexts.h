#pragma once
// The texts the dialogs and pages share, in both interface languages: the numbered text slots,
// the lock word and the default names of the 24 program slots. The main window copies them into
// g_strText, g_strLockText and g_strPresetName whenever the language is set.
#include "platform/core/CString.h"

class LanguageTexts {
public:
  // The one text slot no dialog fills; it stays empty in both languages.
  static constexpr int kUnfilledSlot = 100;
  static constexpr int kLinkGroups = 8;

  // g_strLockText and every slot of g_strText but kUnfilledSlot, in the given language.
  static void FillTexts(bool chinese);
  // g_strPresetName in the given language.
  static void FillPresetNames(bool chinese);

  // Slot 0..166 of the text table; empty for kUnfilledSlot and for a slot outside the table.
  static CString Text(int slot, bool chinese);
  static CString LockText(bool chinese);
  // The default name of program slot 1..24; empty outside.
  static CString PresetName(int program, bool chinese);
  // The entry of link group 1..8 in a link-group combo ("联调3", "Link3"); empty outside.
  static CString LinkGroupLabel(int group, bool chinese);
};
