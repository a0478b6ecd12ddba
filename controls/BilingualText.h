#pragma once
// A dialog control's text in both languages, as the dialogs' text tables list them.
#include <span>

#include "platform/ui/CWnd.h"

struct BilingualText {
  int id;
  const char* chinese;
  const char* english;

  const char* In(bool inChinese) const { return inChinese ? chinese : english; }
};

// Gives each control of the table that the dialog has its text in the chosen language; a control
// the dialog lacks is left out.
void SetBilingualTexts(CWnd& dialog, std::span<const BilingualText> texts, bool chinese);
