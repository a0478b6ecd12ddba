#pragma once
// The state of a grid window without the window: its cells, fixed rows and columns, sizes, scroll
// position, focus and selection, and the geometry that maps them to client pixels. CGridCtrl
// draws and handles input over it, so all of this is testable without a screen.
#include <vector>

#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CSize.h"
#include "platform/core/Types.h"
#include "platform/ui/GridCell.h"
#include "platform/ui/GridCellRange.h"

class CGridModel {
public:
  static constexpr int kDefaultRowHeight = 24;
  static constexpr int kDefaultColumnWidth = 64;
  static constexpr int kScrollBarSize = 14;
  static constexpr int kMinThumbLength = 16;

  enum class Move { Up, Down, Left, Right, PageUp, PageDown, Home, End };

  CGridModel(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);

  // Shape. A fixed count larger than the count grows the grid; a count smaller than the fixed count
  // shrinks the fixed count. Negative counts are refused.
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int cols);
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int cols);
  int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
  int GetColumnCount() const { return static_cast<int>(m_colWidths.size()); }
  int GetFixedRowCount() const { return m_fixedRows; }
  int GetFixedColumnCount() const { return m_fixedCols; }
  BOOL IsValid(int row, int col) const;
  BOOL IsFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
  CGridCell* GetCell(int row, int col);
  const CGridCell* GetCell(int row, int col) const;

  // Sizes in pixels.
  int GetRowHeight(int row) const;
  BOOL SetRowHeight(int row, int height);
  int GetColumnWidth(int col) const;
  BOOL SetColumnWidth(int col, int width);
  int GetFixedRowHeight() const;
  int GetFixedColumnWidth() const;
  int GetVirtualHeight() const;
  int GetVirtualWidth() const;

  // The client area, its scroll bars and the part left for cells.
  void SetClientSize(CSize size);
  CSize GetClientSize() const { return m_client; }
  BOOL NeedsVScroll() const;
  BOOL NeedsHScroll() const;
  CRect GetCellArea() const;
  CRect GetVScrollBarRect() const;  // empty when not needed
  CRect GetHScrollBarRect() const;
  CRect GetVScrollThumbRect() const;
  CRect GetHScrollThumbRect() const;
  // The top scroll row whose thumb would start at pixel offset `offset` of the vertical track.
  int ScrollRowForThumbOffset(int offset) const;
  int ScrollColForThumbOffset(int offset) const;

  // Scrolling: the first non-fixed row and column shown.
  int GetScrollRow() const { return m_scrollRow; }
  int GetScrollCol() const { return m_scrollCol; }
  int GetMaxScrollRow() const;
  int GetMaxScrollCol() const;
  BOOL SetScrollRow(int row);  // clamped; TRUE when it moved
  BOOL SetScrollCol(int col);
  void EnsureVisible(int row, int col);
  int GetFullyVisibleRows() const;  // non-fixed rows that fit below the fixed rows

  // Geometry in client coordinates; a cell scrolled out of view has no rectangle.
  BOOL GetCellRect(int row, int col, CRect& rect) const;
  CCellID HitTest(CPoint point) const;

  // Behaviour switches.
  void SetEditable(BOOL editable) { m_editable = editable; }
  BOOL IsEditable() const { return m_editable; }
  void SetListMode(BOOL listMode);
  BOOL GetListMode() const { return m_listMode; }
  void SetSingleRowSelection(BOOL single) { m_singleRowSelection = single; }
  BOOL GetSingleRowSelection() const { return m_singleRowSelection; }
  void SetRowResize(BOOL resize) { m_rowResize = resize; }
  BOOL GetRowResize() const { return m_rowResize; }
  void SetColumnResize(BOOL resize) { m_colResize = resize; }
  BOOL GetColumnResize() const { return m_colResize; }
  BOOL IsCellEditable(int row, int col) const;

  // Focus and selection. Selecting a cell of a scrolling row focuses it (a fixed column gives way
  // to the first scrolling column) and selects it, or its whole row in list mode.
  CCellID GetFocusCell() const { return m_focus; }
  CCellRange GetSelectedRange() const { return m_selection; }
  BOOL IsCellSelected(int row, int col) const { return m_selection.InRange(row, col); }
  BOOL SelectCell(CCellID cell);  // TRUE when focus or selection changed
  BOOL WouldSelectionChange(CCellID cell) const;
  void ClearSelection();
  CCellID NextFocusCell(Move move) const;

private:
  void ResizeCells();
  void ClampState();
  int AvailableHeight() const;
  int AvailableWidth() const;
  CCellRange RangeFor(CCellID focus) const;
  CCellID FocusFor(CCellID cell) const;

  std::vector<int> m_rowHeights;
  std::vector<int> m_colWidths;
  std::vector<std::vector<CGridCell>> m_cells;
  int m_fixedRows = 0;
  int m_fixedCols = 0;
  CSize m_client;
  int m_scrollRow = 0;
  int m_scrollCol = 0;
  BOOL m_editable = TRUE;
  BOOL m_listMode = FALSE;
  BOOL m_singleRowSelection = FALSE;
  BOOL m_rowResize = TRUE;
  BOOL m_colResize = TRUE;
  CCellID m_focus;
  CCellRange m_selection;
};
