/*
 * Keeps the menu as a vector of items that each call edits or reads in place, and IndexOf turns a
 * position or a command id into an index for every lookup. Popup builds a new QMenu from the items
 * on each showing and sends the picked item back to the window as a message.
 */
#include "platform/ui/CMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/ui/CWnd.h"

namespace {
// Only these bits and MF_SEPARATOR are kept in an item, so MF_BYPOSITION is dropped on insert.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;
}  // namespace

// By position, the position is the index when it is in range. By command id, separators are
// skipped, since they all store id 0.
int CMenu::IndexOf(UINT item, UINT flags) const {
  if (flags & MF_BYPOSITION) return item < m_items.size() ? static_cast<int>(item) : -1;
  for (size_t i = 0; i < m_items.size(); ++i)
    if (!(m_items[i].flags & MF_SEPARATOR) && m_items[i].id == item) return static_cast<int>(i);
  return -1;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  // kMenuItemNotFound lies past any end, so InsertMenu appends.
  return InsertMenu(kMenuItemNotFound, flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const char* text) {
  // The end is the default, so a position past the end, including kMenuItemNotFound, appends.
  size_t at = m_items.size();
  if (!(flags & MF_BYPOSITION)) {
    int index = IndexOf(position, MF_BYCOMMAND);
    if (index < 0) return FALSE;
    at = static_cast<size_t>(index);
  } else if (position < m_items.size()) {
    at = position;
  }
  Item item{flags & (kStateFlags | MF_SEPARATOR), (flags & MF_SEPARATOR) ? 0u : static_cast<UINT>(id),
            (flags & MF_SEPARATOR) ? CString() : CString(text)};
  m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), item);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
  int index = IndexOf(position, flags);
  if (index < 0) return FALSE;
  m_items.erase(m_items.begin() + index);
  return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return kMenuItemNotFound;
  return m_items[static_cast<size_t>(position)].id;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  int index = IndexOf(item, flags);
  if (index < 0) return 0;
  text = m_items[static_cast<size_t>(index)].text;
  return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  int index = IndexOf(item, flags);
  return index < 0 ? kMenuItemNotFound : m_items[static_cast<size_t>(index)].flags;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  // Only the MF_BYPOSITION bit of enable chooses the lookup. The result holds just the grayed and
  // disabled bits, so an enabled item returns 0 (MF_ENABLED).
  int index = IndexOf(item, enable & MF_BYPOSITION);
  if (index < 0) return kMenuItemNotFound;
  UINT& state = m_items[static_cast<size_t>(index)].flags;
  UINT previous = state & (MF_GRAYED | MF_DISABLED);
  state = (state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

void CMenu::ResetToSystemMenu() {
  m_items.clear();
  AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void CMenu::Popup(CWnd* wnd, UINT command) const {
  if (!wnd || !wnd->m_hWnd) return;
  // QPointer goes null if the widget is destroyed while the menu is open, so the triggered handler
  // checks it before sending.
  QPointer<QWidget> target = wnd->m_hWnd;
  auto* menu = new QMenu(target);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const Item& item : m_items) {
    if (item.flags & MF_SEPARATOR) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(item.text.GetString()));
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    action->setCheckable((item.flags & MF_CHECKED) != 0);
    action->setChecked((item.flags & MF_CHECKED) != 0);
    const UINT id = item.id;
    QObject::connect(action, &QAction::triggered, menu, [target, command, id] {
      if (CWnd* owner = target ? CWnd::FromHandle(target) : nullptr) owner->SendMessage(command, id, 0);
    });
  }
  menu->popup(target->mapToGlobal(QPoint(0, 0)));
}
