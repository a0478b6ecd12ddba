/*
 * Builds a combo box over a grid cell, fills it with the column's texts, and selects the entry
 * that matches the cell's text or the first typed character. Enter, Tab, Escape and a focus loss
 * all go through EndEdit, which reports the shown text to the grid only once.
 */
#include "platform/ui/InPlaceList.h"

#include "platform/ui/GridCtrl.h"
#include "platform/ui/InPlaceEdit.h"

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, &CInPlaceList::OnSelectionMade)
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                           const CStringArray& items, const CString& initText, UINT firstChar)
    : m_grid(grid), m_row(row), m_col(col) {
  CRect dropped = rect;
  // The window's height includes the open list. With a 20-pixel cell and kDropDownRows of 8 it is
  // 180 pixels: the face plus eight rows.
  dropped.bottom = rect.top + rect.Height() * (kDropDownRows + 1);
  if (!Create("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, dropped, grid, id)) return;
  for (const CString& item : items) AddString(item);
  const int found = FindStringExact(-1, initText);
  if (found >= 0) SetCurSel(found);
  if ((style & 0x3) == CBS_DROPDOWN) {
    SetWindowText(firstChar >= ' ' && firstChar != 127 ? CharacterText(firstChar) : initText);
  }
  SetFocus();
  // A typed character picks the first entry it starts.
  if (firstChar >= ' ' && firstChar != 127) {
    const CString typed = CharacterText(firstChar);
    for (int i = 0; i < GetCount(); ++i) {
      CString entry;
      GetLBText(i, entry);
      // The test is a case-insensitive prefix match, and the loop stops at the first entry that
      // passes.
      if (entry.Left(typed.GetLength()).CompareNoCase(typed) == 0) {
        SetCurSel(i);
        break;
      }
    }
  }
}

void CInPlaceList::EndEdit(BOOL commit, UINT lastKey) {
  // Later calls return at once, so the grid hears of this edit a single time.
  if (m_bEnded) return;
  m_bEnded = TRUE;
  CString text = GetWindowText();
  const int selected = GetCurSel();
  // When the window text is empty, the selected entry's text is reported instead.
  if (text.IsEmpty() && selected >= 0) GetLBText(selected, text);
  m_grid->OnEndInPlaceEdit(m_row, m_col, text, commit, lastKey);
}

UINT CInPlaceList::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CInPlaceList::OnSelectionMade() {
  const int selected = GetCurSel();
  if (selected < 0) return;
  CString text;
  GetLBText(selected, text);
  SetWindowText(text);
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT repeat, UINT flags) {
  switch (nChar) {
    case VK_RETURN:
    case VK_TAB:
      EndEdit(TRUE, nChar);
      return;
    case VK_ESCAPE:
      EndEdit(FALSE, nChar);
      return;
    default:
      CComboBox::OnKeyDown(nChar, repeat, flags);
  }
}

void CInPlaceList::OnKillFocus(CWnd* newWnd) {
  CComboBox::OnKillFocus(newWnd);
  // The list's own popup takes the focus while it is open; that is still this edit.
  if (newWnd == this) return;
  EndEdit(TRUE, 0);
}
