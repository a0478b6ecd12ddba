#pragma once
// The texts the window layer shows of its own accord (its data-exchange messages and the standard
// file, print and page set-up dialogs), in the language the application chose; Chinese unless the
// build is English only, until the application sets it.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Also switches the standard dialogs (once the application object exists), open ones at once.
void SetPlatformTextsChinese(BOOL chinese);
BOOL PlatformTextsChinese();
// The data exchange's message for a text longer than count characters.
CString MaxCharsMessage(int count);
// The type a file dialog's list gives a folder.
CString FolderTypeText();
// A save dialog's question before it replaces the file of that name.
CString ReplaceFileQuestion(const CString& fileName);
// What a save, an export or a print into a file says when the file could not be written.
CString FileNotWrittenText(const CString& path, BOOL chinese);
// The same, followed on a line of its own by the system's reason (an errno; SystemReasonText).
CString FileNotWrittenText(const CString& path, BOOL chinese, int systemError);
