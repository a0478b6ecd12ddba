#pragma once
// A menu: a list of command items and separators. A window's system menu is one (GetSystemMenu);
// Alt+Space shows it over the window, and the item the user picks arrives at the window as
// WM_SYSCOMMAND with the item's id.
#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/WinDefs.h"

class CWnd;

enum : UINT {
  MF_STRING = 0x0000, MF_ENABLED = 0x0000, MF_GRAYED = 0x0001, MF_DISABLED = 0x0002, MF_CHECKED = 0x0008,
  MF_BYCOMMAND = 0x0000, MF_BYPOSITION = 0x0400, MF_SEPARATOR = 0x0800,
};
constexpr UINT kMenuItemNotFound = 0xFFFFFFFF;

class CMenu {
public:
  // Adds an item (MF_STRING with its id and text, or MF_SEPARATOR) at the end.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  // Adds an item before the one at position (MF_BYPOSITION; a position past the end or -1
  // appends) or before the item with that command id (MF_BYCOMMAND). FALSE when there is no such
  // item.
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  BOOL DeleteMenu(UINT position, UINT flags);
  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  // The command id of the item at position; 0 for a separator, kMenuItemNotFound past the end.
  UINT GetMenuItemID(int position) const;
  // The item's text into text; its length, or 0 when there is no such item.
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  // The item's MF_ flags, or kMenuItemNotFound.
  UINT GetMenuState(UINT item, UINT flags) const;
  // MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the previous state, or kMenuItemNotFound.
  UINT EnableMenuItem(UINT item, UINT enable);

  // The standard system menu of a window: one item, Close (SC_CLOSE).
  void ResetToSystemMenu();
  // The window layer's own use: shows the menu over the window's top-left corner; the item the
  // user picks is sent to the window as command with the item's id in wParam.
  void Popup(CWnd* wnd, UINT command) const;

private:
  struct Item {
    UINT flags;
    UINT id;
    CString text;
  };
  int IndexOf(UINT item, UINT flags) const;

  std::vector<Item> m_items;
};
