/*
 * Implements CGridModel: row heights and column widths live in two vectors whose lengths are the
 * row and column counts, and the cell matrix is resized to match them. Every change of shape, size
 * or client area ends in ClampState, which pulls the scroll position, focus and selection back
 * inside the grid. SetClientSize decides which scroll bars show, and the cell area, maximum scroll
 * positions and thumbs all follow from that. GetCellRect and HitTest map between cells and pixels
 * by laying out the fixed spans from 0 and then the scrolling spans from the scroll index.
 */
#include "platform/ui/GridModel.h"

#include <algorithm>
#include <numeric>

namespace {

// Both bounds are clamped, so a range past the end sums only what exists and a reversed range
// gives 0. With sizes {10,20,30}, first 1 and last 5 become 1 and 3, giving 50.
int Sum(const std::vector<int>& sizes, int first, int last) {
  first = std::clamp(first, 0, static_cast<int>(sizes.size()));
  last = std::clamp(last, first, static_cast<int>(sizes.size()));
  return std::accumulate(sizes.begin() + first, sizes.begin() + last, 0);
}

// The first index from which the sizes up to the end fit into `room`, never below `lowest`.
int FirstIndexThatFitsToEnd(const std::vector<int>& sizes, int lowest, int room) {
  // Walks back from the end while the next size still fits. With sizes {24,24,24,24}, lowest 1 and
  // room 50, it takes 24 and then 48, and stops before 72, so it returns 2. When even the last
  // size does not fit, it returns size-1, so the last row or column can still be scrolled to.
  int index = static_cast<int>(sizes.size());
  int used = 0;
  while (index > lowest && used + sizes[static_cast<size_t>(index - 1)] <= room) {
    --index;
    used += sizes[static_cast<size_t>(index)];
  }
  return std::max(lowest, std::min(index, static_cast<int>(sizes.size()) - 1));
}

// The thumb length is proportional to shown over total, but never shorter than kMinThumbLength
// unless the track itself is shorter. For example, track 100, shown 5 and total 50 give 10, which
// is raised to 16.
int ThumbLength(int track, int shown, int total) {
  if (total <= 0) return track;
  return std::clamp(track * shown / total, std::min(CGridModel::kMinThumbLength, track), track);
}

}  // namespace

// Each fixed count that exceeds its count grows the grid, so any combination of arguments yields a
// consistent shape.
CGridModel::CGridModel(int rows, int cols, int fixedRows, int fixedCols) {
  SetRowCount(rows);
  SetColumnCount(cols);
  SetFixedRowCount(fixedRows);
  SetFixedColumnCount(fixedCols);
}

BOOL CGridModel::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  // Existing heights are kept and new rows get the default height. The fixed count shrinks along
  // with the count.
  m_rowHeights.resize(static_cast<size_t>(rows), kDefaultRowHeight);
  m_fixedRows = std::min(m_fixedRows, rows);
  // Vector resizing keeps the cells in the part the old and new shapes share.
  ResizeCells();
  return TRUE;
}

BOOL CGridModel::SetColumnCount(int cols) {
  if (cols < 0) return FALSE;
  m_colWidths.resize(static_cast<size_t>(cols), kDefaultColumnWidth);
  m_fixedCols = std::min(m_fixedCols, cols);
  ResizeCells();
  return TRUE;
}

BOOL CGridModel::SetFixedRowCount(int rows) {
  if (rows < 0) return FALSE;
  // The grid is grown first, so a fixed count can never exceed the row count.
  if (rows > GetRowCount()) SetRowCount(rows);
  m_fixedRows = rows;
  ClampState();
  return TRUE;
}

BOOL CGridModel::SetFixedColumnCount(int cols) {
  if (cols < 0) return FALSE;
  if (cols > GetColumnCount()) SetColumnCount(cols);
  m_fixedCols = cols;
  ClampState();
  return TRUE;
}

void CGridModel::ResizeCells() {
  m_cells.resize(m_rowHeights.size());
  for (auto& row : m_cells) row.resize(m_colWidths.size());
  ClampState();
}

// Keeps the scroll position, focus and selection inside the grid after its shape changed.
void CGridModel::ClampState() {
  // The std::max keeps the clamp's upper bound from falling below its lower bound when there is
  // nothing to scroll.
  m_scrollRow = std::clamp(m_scrollRow, m_fixedRows, std::max(m_fixedRows, GetMaxScrollRow()));
  m_scrollCol = std::clamp(m_scrollCol, m_fixedCols, std::max(m_fixedCols, GetMaxScrollCol()));
  // Focus on a cell that no longer exists, or one that is now in a fixed row, drops the selection.
  // A focus cell that falls into a fixed column is kept.
  if (m_focus.IsValid() && (!IsValid(m_focus.row, m_focus.col) || m_focus.row < m_fixedRows)) ClearSelection();
  // The range is derived again, so a list-mode row selection follows a changed column count.
  if (m_focus.IsValid()) m_selection = RangeFor(m_focus);
}

BOOL CGridModel::IsValid(int row, int col) const {
  return row >= 0 && col >= 0 && row < GetRowCount() && col < GetColumnCount();
}

CGridCell* CGridModel::GetCell(int row, int col) {
  return IsValid(row, col) ? &m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

const CGridCell* CGridModel::GetCell(int row, int col) const {
  return IsValid(row, col) ? &m_cells[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

int CGridModel::GetRowHeight(int row) const {
  // An index out of range reads as height 0.
  return row >= 0 && row < GetRowCount() ? m_rowHeights[static_cast<size_t>(row)] : 0;
}

BOOL CGridModel::SetRowHeight(int row, int height) {
  // A zero height is accepted; only negative heights are refused.
  if (row < 0 || row >= GetRowCount() || height < 0) return FALSE;
  m_rowHeights[static_cast<size_t>(row)] = height;
  ClampState();
  return TRUE;
}

int CGridModel::GetColumnWidth(int col) const {
  return col >= 0 && col < GetColumnCount() ? m_colWidths[static_cast<size_t>(col)] : 0;
}

BOOL CGridModel::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= GetColumnCount() || width < 0) return FALSE;
  m_colWidths[static_cast<size_t>(col)] = width;
  ClampState();
  return TRUE;
}

int CGridModel::GetFixedRowHeight() const { return Sum(m_rowHeights, 0, m_fixedRows); }
int CGridModel::GetFixedColumnWidth() const { return Sum(m_colWidths, 0, m_fixedCols); }
int CGridModel::GetVirtualHeight() const { return Sum(m_rowHeights, 0, GetRowCount()); }
int CGridModel::GetVirtualWidth() const { return Sum(m_colWidths, 0, GetColumnCount()); }

void CGridModel::SetClientSize(CSize size) {
  m_client = CSize(std::max(0, size.cx), std::max(0, size.cy));
  ClampState();
}

BOOL CGridModel::NeedsVScroll() const {
  // A horizontal bar takes kScrollBarSize of height. With a 200x100 client, virtual height 90 and
  // width 300, the height fits alone, but 90 > 86 once the horizontal bar is taken, so the
  // vertical bar is needed.
  if (GetVirtualHeight() > m_client.cy) return TRUE;
  // A horizontal bar takes height too.
  return GetVirtualWidth() > m_client.cx && GetVirtualHeight() > m_client.cy - kScrollBarSize;
}

BOOL CGridModel::NeedsHScroll() const {
  const int width = m_client.cx - (NeedsVScroll() ? kScrollBarSize : 0);
  return GetVirtualWidth() > width;
}

CRect CGridModel::GetCellArea() const {
  // NeedsHScroll already allows for the vertical bar, and each side is floored at 0.
  return CRect(0, 0, std::max(0, m_client.cx - (NeedsVScroll() ? kScrollBarSize : 0)),
               std::max(0, m_client.cy - (NeedsHScroll() ? kScrollBarSize : 0)));
}

CRect CGridModel::GetVScrollBarRect() const {
  if (!NeedsVScroll()) return CRect();
  const CRect area = GetCellArea();
  return CRect(area.right, 0, m_client.cx, area.bottom);
}

CRect CGridModel::GetHScrollBarRect() const {
  if (!NeedsHScroll()) return CRect();
  const CRect area = GetCellArea();
  return CRect(0, area.bottom, area.right, m_client.cy);
}

CRect CGridModel::GetVScrollThumbRect() const {
  const CRect bar = GetVScrollBarRect();
  if (bar.IsRectEmpty()) return CRect();
  // The vertical thumb is sized in rows, while the horizontal thumb is sized in pixels. Its top
  // moves in proportion: with bar 100, thumb 20, range 8 and the scroll row 4 past the fixed rows,
  // the top is at 80*4/8 = 40.
  const int scrolling = GetRowCount() - m_fixedRows;
  const int length = ThumbLength(bar.Height(), GetFullyVisibleRows(), scrolling);
  const int range = GetMaxScrollRow() - m_fixedRows;
  const int top = range > 0 ? (bar.Height() - length) * (m_scrollRow - m_fixedRows) / range : 0;
  return CRect(bar.left, bar.top + top, bar.right, bar.top + top + length);
}

CRect CGridModel::GetHScrollThumbRect() const {
  const CRect bar = GetHScrollBarRect();
  if (bar.IsRectEmpty()) return CRect();
  const int room = AvailableWidth();
  const int length = ThumbLength(bar.Width(), room, GetVirtualWidth() - GetFixedColumnWidth());
  const int range = GetMaxScrollCol() - m_fixedCols;
  const int left = range > 0 ? (bar.Width() - length) * (m_scrollCol - m_fixedCols) / range : 0;
  return CRect(bar.left + left, bar.top, bar.left + left + length, bar.bottom);
}

int CGridModel::ScrollRowForThumbOffset(int offset) const {
  const CRect bar = GetVScrollBarRect();
  const CRect thumb = GetVScrollThumbRect();
  const int travel = bar.Height() - thumb.Height();
  const int range = GetMaxScrollRow() - m_fixedRows;
  if (travel <= 0 || range <= 0) return m_fixedRows;
  // Adding travel/2 rounds to the nearest row. With travel 80, range 8 and offset 45, (360+40)/80
  // = 5 rows past the fixed rows.
  const int row = m_fixedRows + (std::clamp(offset, 0, travel) * range + travel / 2) / travel;
  return std::clamp(row, m_fixedRows, GetMaxScrollRow());
}

int CGridModel::ScrollColForThumbOffset(int offset) const {
  const CRect bar = GetHScrollBarRect();
  const CRect thumb = GetHScrollThumbRect();
  const int travel = bar.Width() - thumb.Width();
  const int range = GetMaxScrollCol() - m_fixedCols;
  if (travel <= 0 || range <= 0) return m_fixedCols;
  const int col = m_fixedCols + (std::clamp(offset, 0, travel) * range + travel / 2) / travel;
  return std::clamp(col, m_fixedCols, GetMaxScrollCol());
}

// This can be negative when the fixed rows are taller than the cell area. In that case the maximum
// scroll row becomes the last row.
int CGridModel::AvailableHeight() const { return GetCellArea().Height() - GetFixedRowHeight(); }
int CGridModel::AvailableWidth() const { return GetCellArea().Width() - GetFixedColumnWidth(); }

int CGridModel::GetMaxScrollRow() const {
  // When there are no scrolling rows, the only scroll position is the fixed count.
  if (GetRowCount() <= m_fixedRows) return m_fixedRows;
  return FirstIndexThatFitsToEnd(m_rowHeights, m_fixedRows, AvailableHeight());
}

int CGridModel::GetMaxScrollCol() const {
  if (GetColumnCount() <= m_fixedCols) return m_fixedCols;
  return FirstIndexThatFitsToEnd(m_colWidths, m_fixedCols, AvailableWidth());
}

BOOL CGridModel::SetScrollRow(int row) {
  const int clamped = std::clamp(row, m_fixedRows, std::max(m_fixedRows, GetMaxScrollRow()));
  // EnsureVisible relies on FALSE here to stop once the maximum is reached.
  if (clamped == m_scrollRow) return FALSE;
  m_scrollRow = clamped;
  return TRUE;
}

BOOL CGridModel::SetScrollCol(int col) {
  const int clamped = std::clamp(col, m_fixedCols, std::max(m_fixedCols, GetMaxScrollCol()));
  if (clamped == m_scrollCol) return FALSE;
  m_scrollCol = clamped;
  return TRUE;
}

int CGridModel::GetFullyVisibleRows() const {
  int room = AvailableHeight();
  int count = 0;
  // A partly shown row at the bottom is not counted, and rows of zero height always count.
  for (int row = m_scrollRow; row < GetRowCount() && GetRowHeight(row) <= room; ++row) {
    room -= GetRowHeight(row);
    ++count;
  }
  return count;
}

void CGridModel::EnsureVisible(int row, int col) {
  if (row >= m_fixedRows && row < GetRowCount()) {
    if (row < m_scrollRow) {
      SetScrollRow(row);
    } else {
      // Scrolls one row at a time until the span from the scroll row through the target fits. With
      // rows of 24, room 50, scroll 1 and target 3: 72 does not fit, but after one step 48 does.
      while (m_scrollRow < row && Sum(m_rowHeights, m_scrollRow, row + 1) > AvailableHeight()) {
        if (!SetScrollRow(m_scrollRow + 1)) break;
      }
    }
  }
  if (col >= m_fixedCols && col < GetColumnCount()) {
    if (col < m_scrollCol) {
      SetScrollCol(col);
    } else {
      while (m_scrollCol < col && Sum(m_colWidths, m_scrollCol, col + 1) > AvailableWidth()) {
        if (!SetScrollCol(m_scrollCol + 1)) break;
      }
    }
  }
}

BOOL CGridModel::GetCellRect(int row, int col, CRect& rect) const {
  if (!IsValid(row, col)) return FALSE;
  // Rows scrolled above the view have no rectangle, and rows starting past the bottom are refused
  // below.
  if (row >= m_fixedRows && row < m_scrollRow) return FALSE;
  if (col >= m_fixedCols && col < m_scrollCol) return FALSE;
  const int top = row < m_fixedRows ? Sum(m_rowHeights, 0, row)
                                    : GetFixedRowHeight() + Sum(m_rowHeights, m_scrollRow, row);
  const int left = col < m_fixedCols ? Sum(m_colWidths, 0, col)
                                     : GetFixedColumnWidth() + Sum(m_colWidths, m_scrollCol, col);
  const CRect area = GetCellArea();
  // A cell cut off at the right or bottom still gets its full rectangle, which reaches past the
  // cell area.
  if (top >= area.bottom || left >= area.right) return FALSE;
  rect = CRect(left, top, left + GetColumnWidth(col), top + GetRowHeight(row));
  return TRUE;
}

namespace {

// The index whose span holds `pos`: first the fixed spans from 0, then the scrolling ones from
// `scroll`; -1 past the end.
int IndexAt(const std::vector<int>& sizes, int fixed, int scroll, int pos) {
  // With one fixed row of 24 and scroll row 3, a position of 30 falls past the fixed edge 24 and
  // inside row 3, whose edge is 48.
  int edge = 0;
  for (int i = 0; i < fixed; ++i) {
    edge += sizes[static_cast<size_t>(i)];
    if (pos < edge) return i;
  }
  for (int i = scroll; i < static_cast<int>(sizes.size()); ++i) {
    edge += sizes[static_cast<size_t>(i)];
    if (pos < edge) return i;
  }
  return -1;
}

}  // namespace

CCellID CGridModel::HitTest(CPoint point) const {
  // Points on the scroll bars or outside the client give an invalid cell.
  if (point.x < 0 || point.y < 0 || !GetCellArea().PtInRect(point)) return CCellID();
  const int row = IndexAt(m_rowHeights, m_fixedRows, m_scrollRow, point.y);
  const int col = IndexAt(m_colWidths, m_fixedCols, m_scrollCol, point.x);
  return row >= 0 && col >= 0 ? CCellID(row, col) : CCellID();
}

void CGridModel::SetListMode(BOOL listMode) {
  m_listMode = listMode;
  // The selected range is re-derived, so switching modes widens it to the whole row or narrows it
  // back to the one cell.
  if (m_focus.IsValid()) m_selection = RangeFor(m_focus);
}

BOOL CGridModel::IsCellEditable(int row, int col) const {
  const CGridCell* cell = GetCell(row, col);
  // The grid-wide switch, the cell's existence, fixed rows and columns, and the cell's read-only
  // state must all allow editing.
  return m_editable && cell && !IsFixed(row, col) && !(cell->GetState() & GVIS_READONLY);
}

CCellRange CGridModel::RangeFor(CCellID focus) const {
  // In list mode the range spans every column, fixed ones included.
  if (m_listMode) return CCellRange(focus.row, 0, focus.row, GetColumnCount() - 1);
  return CCellRange(focus.row, focus.col, focus.row, focus.col);
}

CCellID CGridModel::FocusFor(CCellID cell) const {
  // Focus moves off a fixed column to the first scrolling column, unless every column is fixed.
  if (cell.col < m_fixedCols && m_fixedCols < GetColumnCount()) cell.col = m_fixedCols;
  return cell;
}

BOOL CGridModel::WouldSelectionChange(CCellID cell) const {
  // Invalid cells and cells in fixed rows never change the selection.
  if (!IsValid(cell.row, cell.col) || cell.row < m_fixedRows) return FALSE;
  const CCellID focus = FocusFor(cell);
  return focus != m_focus || RangeFor(focus) != m_selection;
}

BOOL CGridModel::SelectCell(CCellID cell) {
  if (!WouldSelectionChange(cell)) return FALSE;
  m_focus = FocusFor(cell);
  m_selection = RangeFor(m_focus);
  return TRUE;
}

void CGridModel::ClearSelection() {
  m_focus = CCellID();
  m_selection = CCellRange();
}

CCellID CGridModel::NextFocusCell(Move move) const {
  // With no scrolling rows or no columns, the focus stays where it is.
  if (GetRowCount() <= m_fixedRows || GetColumnCount() == 0) return m_focus;
  const int firstCol = m_fixedCols < GetColumnCount() ? m_fixedCols : 0;
  // With no focus yet, any move lands on the first scrolling cell.
  if (!m_focus.IsValid()) return CCellID(m_fixedRows, firstCol);
  const int lastRow = GetRowCount() - 1;
  // A page keeps one row of overlap: 10 fully visible rows page by 9, and the page is never less
  // than 1.
  const int page = std::max(1, GetFullyVisibleRows() - 1);
  CCellID next = m_focus;
  switch (move) {
    case Move::Up: next.row = m_focus.row - 1; break;
    case Move::Down: next.row = m_focus.row + 1; break;
    case Move::Left: next.col = m_focus.col - 1; break;
    case Move::Right: next.col = m_focus.col + 1; break;
    case Move::PageUp: next.row = m_focus.row - page; break;
    case Move::PageDown: next.row = m_focus.row + page; break;
    case Move::Home: next.row = m_fixedRows; break;
    case Move::End: next.row = lastRow; break;
  }
  // Moves past an edge stop at it. Home and End change only the row.
  next.row = std::clamp(next.row, m_fixedRows, lastRow);
  next.col = std::clamp(next.col, firstCol, GetColumnCount() - 1);
  return next;
}
