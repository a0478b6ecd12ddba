#pragma once
// Mouse cursors: the standard arrow and hand, and the application's own cursor resources.
#include "platform/core/Types.h"

struct CursorHandle;
using HCURSOR = CursorHandle*;

enum : UINT { IDC_ARROW = 32512, IDC_HAND = 32649 };

HCURSOR LoadStandardCursor(UINT id);
// The application's cursor resource of that id (hot spot as drawn), or null when there is none.
HCURSOR LoadAppCursor(UINT id);
HCURSOR CopyIcon(HCURSOR cursor);
BOOL DestroyCursor(HCURSOR cursor);
// Sets the cursor of the window that is answering WM_SETCURSOR; returns the previous one (null).
HCURSOR SetCursor(HCURSOR cursor);
