#pragma once
// The system's reason for a failure (an errno), as a failure message gives it on a line of its
// own. The reasons a user meets and can put right (a full disk, a read-only disk, no permission,
// a folder in the way, ...) are worded in the interface's language; a rarer one, and every one in
// English, stays as the system words it.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

CString SystemReasonText(int error, BOOL chinese);
