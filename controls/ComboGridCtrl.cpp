/*
 * Holds owned copies of allowed-text lists keyed by column and found by a linear search, in which
 * the first list registered for a column wins. Text written through SetItemText, SetItem or the
 * in-place list must match an entry of that column's list unless the row is fixed.
 * SetItemTextFromList writes an entry picked by index, bypassing the check, while the data and
 * state setters pass straight to the grid. The editor for a listed column is a drop-down list
 * built with the stored combo style.
 */
#include "controls/ComboGridCtrl.h"


#include "platform/ui/InPlaceList.h"

CComboGridCtrl::CComboGridCtrl() : CGridCtrl(0, 0, 0, 0) {}

CComboGridCtrl::~CComboGridCtrl() { m_columnLists.clear(); }

BOOL CComboGridCtrl::SetColumnCombo(int column, const CStringArray& items) {
  // A column below the fixed column count is a header column, which never gets a list.
  if (column < GetFixedColumnCount()) return FALSE;
  auto copy = std::make_unique<CStringArray>();
  copy->Copy(items);
  m_columnLists.push_back(ColumnList{column, std::move(copy)});
  return TRUE;
}

int CComboGridCtrl::FindColumnList(int column) const {
  // The first match is returned, so a later list for the same column is never found.
  for (size_t i = 0; i < m_columnLists.size(); ++i) {
    if (m_columnLists[i].column == column) return static_cast<int>(i);
  }
  return -1;
}

const CStringArray* CComboGridCtrl::CheckingList(int row, int col) const {
  const int index = FindColumnList(col);
  // A fixed row, or a column without a list, gets null and takes any text.
  if (index < 0 || row < GetFixedRowCount()) return nullptr;
  return m_columnLists[static_cast<size_t>(index)].items.get();
}

BOOL CComboGridCtrl::Contains(const CStringArray& items, const char* text) {
  for (const CString& item : items) {
    // A null text is compared as an empty string, so it passes only when the list holds one.
    if (item == (text ? text : "")) return TRUE;  // exact: letter case counts
  }
  return FALSE;
}

BOOL CComboGridCtrl::SetItemText(int row, int col, const char* text) {
  const CStringArray* list = CheckingList(row, col);
  if (list && !Contains(*list, text)) return FALSE;
  return CGridCtrl::SetItemText(row, col, text);
}

BOOL CComboGridCtrl::SetItemData(int row, int col, LPARAM data) { return CGridCtrl::SetItemData(row, col, data); }

BOOL CComboGridCtrl::SetItemState(int row, int col, UINT state) { return CGridCtrl::SetItemState(row, col, state); }

BOOL CComboGridCtrl::SetItem(const GV_ITEM* item) {
  if (!item) return FALSE;
  // A missing cell fails before any field is written.
  CGridCell* cell = GetCell(item->row, item->col);
  if (!cell) return FALSE;
  if (item->mask & GVIF_TEXT) {
    const CStringArray* list = CheckingList(item->row, item->col);
    // A refused text fails the whole call before any other masked field is applied, so the cell
    // stays unchanged.
    if (list && !Contains(*list, item->strText)) return FALSE;
    cell->SetText(item->strText);
  }
  if (item->mask & GVIF_PARAM) cell->SetData(item->lParam);
  if (item->mask & GVIF_IMAGE) cell->SetImage(item->iImage);
  if (item->mask & GVIF_STATE) cell->SetState(item->nState);
  if (item->mask & GVIF_FORMAT) cell->SetFormat(item->nFormat);
  if (item->mask & GVIF_BKCLR) cell->SetBackClr(item->crBkClr);
  if (item->mask & GVIF_FGCLR) cell->SetTextClr(item->crFgClr);
  if (item->mask & GVIF_FONT) cell->SetFont(&item->lfFont);
  Invalidate(FALSE);
  return TRUE;
}

BOOL CComboGridCtrl::SetItemTextFromList(int row, int col, int index) {
  const int list = FindColumnList(col);
  if (list < 0) return FALSE;
  const CStringArray& items = *m_columnLists[static_cast<size_t>(list)].items;
  // An index outside the list fails; no fixed-row check is made, so a header cell can be given a
  // list entry.
  if (index < 0 || index >= items.GetSize()) return FALSE;
  return CGridCtrl::SetItemText(row, col, items[index]);
}

CWnd* CComboGridCtrl::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                               const char* text, UINT firstChar) {
  const int list = FindColumnList(col);
  // Columns without a list get the grid's ordinary edit.
  if (list < 0) return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, col, text, firstChar);
  // The drop-down takes the stored combo style, not the style passed in.
  auto editor = std::make_unique<CInPlaceList>(this, rect, m_dwComboStyle, id, row, col,
                                               *m_columnLists[static_cast<size_t>(list)].items, text, firstChar);
  // If its window was not created the editor is deleted here; otherwise the pointer is released
  // and no longer owned by this function.
  if (!editor->IsWindow()) return nullptr;
  return editor.release();
}
