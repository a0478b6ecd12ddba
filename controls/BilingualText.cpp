/*
 * Walks the table once, giving each control found by its id its chosen-language string.
 */
#include "controls/BilingualText.h"

void SetBilingualTexts(CWnd& dialog, std::span<const BilingualText> texts, bool chinese) {
  for (const BilingualText& text : texts)
    if (CWnd* control = dialog.GetDlgItem(text.id)) control->SetWindowText(text.In(chinese));
}
