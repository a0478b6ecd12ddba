/*
 * Swallows every key-down; Enter and Escape also move focus to the window.
 */
#include "controls/KeyFilter.h"

BOOL KeepKeyFromDialogManager(CWnd& window, const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return FALSE;
  if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) window.SetFocus();
  return TRUE;
}
