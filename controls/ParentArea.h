#pragma once
// Transparent controls have their parent repaint what lies under them, so a new text never shows
// over a stale one.
#include "platform/ui/CWnd.h"

inline void RedrawParentUnder(CWnd& control) {
  CWnd* parent = control.GetParent();
  if (!parent) return;
  CRect rect;
  control.GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  rect.DeflateRect(2, 2);
  parent->InvalidateRect(&rect, FALSE);
}
