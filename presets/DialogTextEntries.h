#pragma once
// The lock and password dialogs take every text from the text table in the current language
// each time they open, and wear the application's icon.
#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// Entry of the text table; empty outside it.
CString TextEntry(int entry);
// The control's text from the entry; a control the template lacks is left alone.
void SetItemTextEntry(CWnd& dialog, int id, int entry);
// The application icon as the dialog's large and small icon.
void SetApplicationIcon(CWnd& dialog);
