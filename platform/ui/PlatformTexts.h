#pragma once
// The texts the window layer shows of its own accord (its data-exchange messages), in the
// language the application chose; Chinese unless the build is English only.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

void SetPlatformTextsChinese(BOOL chinese);
BOOL PlatformTextsChinese();
// The data exchange's message for a text longer than count characters.
CString MaxCharsMessage(int count);
// A save dialog's question before it replaces the file of that name.
CString ReplaceFileQuestion(const CString& fileName);
