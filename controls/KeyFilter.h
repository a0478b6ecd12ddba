#pragma once
// The key filter of the main window, its pages and the settings dialogs: no key-down reaches the
// dialog manager, so Enter and Escape never end the window and Tab and the arrows do not move the
// focus; Enter and Escape take the focus to the window instead, which commits a value being typed.
#include "platform/ui/CWnd.h"

// TRUE for a key-down, which the caller's PreTranslateMessage answers with FALSE at once.
BOOL KeepKeyFromDialogManager(CWnd& window, const MSG& msg);
