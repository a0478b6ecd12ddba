#pragma once
// Mouse cursors and icons: the desktop's standard cursors, and the application's own cursor and
// icon resources. An icon is a picture that can also serve as a cursor (the drag icon), so both
// share one handle type.
#include "platform/core/Types.h"

struct CursorHandle;
using HCURSOR = CursorHandle*;
using HICON = HCURSOR;

enum : UINT {
  IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_SIZENWSE = 32642,
  IDC_SIZENESW = 32643, IDC_SIZEWE = 32644, IDC_SIZENS = 32645, IDC_SIZEALL = 32646, IDC_NO = 32648,
  IDC_HAND = 32649,
};

// The desktop's cursor of that shape (shared, never destroyed), or null when the desktop has none
// of that shape: callers keep a fallback, as the response graph does with the hand.
HCURSOR LoadStandardCursor(UINT id);
// For tests: makes the desktop lack (or have again) a standard shape, as a poor cursor theme would.
void SetStandardCursorAvailable(UINT id, BOOL available);
// The application's cursor resource of that id (hot spot as drawn), or null when there is none.
HCURSOR LoadAppCursor(UINT id);
// A copy the caller owns and frees with DestroyCursor (DestroyIcon).
HCURSOR CopyIcon(HCURSOR cursor);
inline HCURSOR CopyCursor(HCURSOR cursor) { return CopyIcon(cursor); }
// Frees a copy; shared cursors and icons are refused (FALSE).
BOOL DestroyCursor(HCURSOR cursor);
inline BOOL DestroyIcon(HICON icon) { return DestroyCursor(icon); }
// Sets the cursor of the window that is answering WM_SETCURSOR; returns the previous one (null).
HCURSOR SetCursor(HCURSOR cursor);

// The application's icon resource of that id (shared, loaded once), or null when there is none.
// A skin bitmap of that id serves when no icon resource has it.
HICON LoadIcon(UINT id);
