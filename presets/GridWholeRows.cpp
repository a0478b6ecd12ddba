/*
 * Resizes a grid window so that it shows all columns and only the whole rows that fit above a
 * bottom limit.
 */
#include "presets/GridWholeRows.h"

#include "platform/ui/GridModel.h"

void FitGridToWholeRows(CGridCtrl& grid, int bottom) {
  CWnd* parent = grid.GetParent();
  // With no parent, or no rows below the fixed ones, the grid is left as it is.
  if (!parent || grid.GetRowCount() <= grid.GetFixedRowCount()) return;
  CRect outer, inner;
  grid.GetWindowRect(&outer);
  parent->ScreenToClient(&outer);
  grid.GetClientRect(&inner);
  const int frameWidth = outer.Width() - inner.Width();
  const int frameHeight = outer.Height() - inner.Height();
  int columns = 0;
  for (int c = 0; c < grid.GetColumnCount(); ++c) columns += grid.GetColumnWidth(c);
  int header = 0;
  for (int r = 0; r < grid.GetFixedRowCount(); ++r) header += grid.GetRowHeight(r);
  int rows = 0, shown = header;
  for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r) {
    // outer is in the parent's client coordinates. With a top of 10, a frame height of 4 and a
    // bottom of 300, rows are added only while 14 plus their heights stays at or below 300.
    if (outer.top + frameHeight + shown + grid.GetRowHeight(r) > bottom) break;
    shown += grid.GetRowHeight(r);
    ++rows;
  }
  // If some rows are left out, the grid will scroll, so the scroll bar's width is added.
  const bool scrolls = grid.GetFixedRowCount() + rows < grid.GetRowCount();
  const int width = columns + (scrolls ? CGridModel::kScrollBarSize : 0) + frameWidth;
  grid.MoveWindow(outer.left, outer.top, width, shown + frameHeight);
}
