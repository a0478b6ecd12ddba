/*
 * Translates Qt key codes into virtual-key codes and keeps the last reported up or down state of
 * each key and mouse button. NoteKey and NoteMouse record that state and IsDown reads it back.
 * CursorTarget chains each target to the one it replaced.
 */
#include "platform/ui/InputState.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <memory>

#include "platform/ui/Cursor.h"
#include "platform/ui/Resources.h"

namespace {

// The map is a function-local static, so it is constructed on first use even when static code in
// another file calls it first.
std::map<UINT, bool>& KeysDown() {
  static std::map<UINT, bool> keys;
  return keys;
}
Qt::MouseButtons g_buttons;
QWidget* g_cursorTarget = nullptr;

}  // namespace

UINT InputState::VirtualKey(int key) {
  // Digits and letters map to their ASCII characters, so Qt::Key_C becomes 'C'.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    // Any unlisted key gives 0, which NoteKey ignores.
    default: return 0;
  }
}

void InputState::NoteKey(UINT vk, bool down) {
  if (vk) KeysDown()[vk] = down;
}

void InputState::NoteMouse(Qt::MouseButtons buttons) { g_buttons = buttons; }

bool InputState::IsDown(UINT vk) {
  if (vk == VK_LBUTTON) return g_buttons & Qt::LeftButton;
  if (vk == VK_RBUTTON) return g_buttons & Qt::RightButton;
  auto it = KeysDown().find(vk);
  // A key never noted counts as up.
  return it != KeysDown().end() && it->second;
}

// Each target saves the one it replaced and restores it when destroyed, so nested targets unwind
// in order.
CursorTarget::CursorTarget(QWidget* widget) : m_previous(g_cursorTarget) { g_cursorTarget = widget; }
CursorTarget::~CursorTarget() { g_cursorTarget = m_previous; }
QWidget* CursorTarget::Current() { return g_cursorTarget; }
