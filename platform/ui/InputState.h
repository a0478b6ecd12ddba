#pragma once
// Keyboard and mouse state as the window layer saw it, and Qt keys as virtual-key codes.
// Internal to the window layer.
#include <Qt>

#include "platform/ui/WinDefs.h"

class QWidget;

namespace InputState {
UINT VirtualKey(int qtKey);
void NoteKey(UINT virtualKey, bool down);
void NoteMouse(Qt::MouseButtons buttons);
bool IsDown(UINT virtualKey);
}  // namespace InputState

// While alive, SetCursor applies to this widget (the window that is answering WM_SETCURSOR).
class CursorTarget {
public:
  explicit CursorTarget(QWidget* widget);
  ~CursorTarget();
  static QWidget* Current();

private:
  QWidget* m_previous;
};
