/*
 * Keeps colour records in a vector beside the list's items: each set appends a record, row
 * deletion drops and renumbers them, and custom draw looks up each cell's newest record while the
 * list paints. Every change to the records, other than a row deletion, repaints the list at once.
 */
#include "controls/ColorListCtrl.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CColorListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CColorListCtrl::OnCustomDraw)
END_MESSAGE_MAP()

CColorListCtrl::CColorListCtrl() = default;

// Erases and repaints synchronously, so new colours show before the caller goes on.
void CColorListCtrl::RepaintNow() {
  Invalidate(TRUE);
  UpdateWindow();
}

void CColorListCtrl::SetItemColor(int row, int column, COLORREF text, COLORREF background) {
  // An earlier record of the cell stays; the newest one counts.
  m_colours.push_back(CellColour{row, column, text, background});
  RepaintNow();
}

void CColorListCtrl::SetRowColor(int row, COLORREF text, COLORREF background) {
  CHeaderCtrl* header = GetHeaderCtrl();
  // With no header there are no columns to colour, so nothing is recorded.
  const int columns = header ? header->GetItemCount() : 0;
  for (int column = 0; column < columns; ++column) SetItemColor(row, column, text, background);
}

void CColorListCtrl::ClearColors() {
  m_colours.clear();
  RepaintNow();
}

BOOL CColorListCtrl::DeleteAllItems() {
  const BOOL deleted = CListCtrl::DeleteAllItems();
  // The records go with the items; otherwise new rows at the same indices would take the old
  // colours.
  ClearColors();
  return deleted;
}

// The records of the deleted row go, and the rows below move up with their items, so every colour
// stays on the item it was given to.
BOOL CColorListCtrl::DeleteItem(int item) {
  const BOOL deleted = CListCtrl::DeleteItem(item);
  // Only after a successful delete. For example, deleting row 2 drops that row's records and turns
  // a record for row 5 into one for row 4.
  if (deleted) {
    std::erase_if(m_colours, [item](const CellColour& c) { return c.nRow == item; });
    for (CellColour& c : m_colours) {
      if (c.nRow > item) --c.nRow;
    }
  }
  return deleted;
}

void CColorListCtrl::GetCellColors(int row, int column, COLORREF& text, COLORREF& background) const {
  text = GetSysColor(COLOR_WINDOWTEXT);
  background = GetSysColor(COLOR_WINDOW);
  // Searched from the back so the newest record wins; the search runs over every record ever
  // added.
  const auto last = std::find_if(m_colours.rbegin(), m_colours.rend(),
                                 [&](const CellColour& c) { return c.nRow == row && c.nColumn == column; });
  if (last != m_colours.rend()) {
    text = last->crText;
    background = last->crBack;
  }
}

void CColorListCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  switch (draw->nmcd.dwDrawStage) {
    // Asking for item notifications, and then for subitem ones, is what brings the per-cell stage
    // below.
    case CDDS_PREPAINT:
      *result = CDRF_NOTIFYITEMDRAW;
      break;
    case CDDS_ITEMPREPAINT:
      *result = CDRF_NOTIFYSUBITEMDRAW;
      break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      // dwItemSpec holds the row index, and the colours written into the structure here are the
      // ones the list draws the cell in.
      GetCellColors(static_cast<int>(draw->nmcd.dwItemSpec), draw->iSubItem, draw->clrText, draw->clrTextBk);
      *result = CDRF_DODEFAULT;
      break;
    default:
      *result = CDRF_DODEFAULT;
      break;
  }
}
