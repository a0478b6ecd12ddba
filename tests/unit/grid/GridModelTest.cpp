/*
 * Builds CGridModel instances in memory and checks the geometry, scrolling, selection, keyboard
 * focus and editing rules they compute from their counts, column widths and client size. Most
 * tests share ProgramGrid, whose fixed columns end at 85+70+110+110 = 375 and whose one scrolling
 * column ends at 580. The scroll row is the first non-fixed row drawn under the header, and cell
 * rectangles, hit tests, thumb position and EnsureVisible are all derived from it. Selection and
 * focus only ever land on scrolling cells, and list mode widens any selection to the whole row.
 */
#include "platform/ui/GridModel.h"

#include <gtest/gtest.h>

namespace {

// The program manager's program grid: one header row, four fixed columns, 18 programs.
CGridModel ProgramGrid(CSize client) {
  // The expected values below read the arguments as 19 rows, 5 columns, 1 fixed row and 4 fixed
  // columns, so rows 1 to 18 hold programs.
  CGridModel grid(19, 5, 1, 4);
  const int widths[] = {85, 70, 110, 110, 205};
  for (int col = 0; col < 5; ++col) grid.SetColumnWidth(col, widths[col]);
  grid.SetListMode(TRUE);
  grid.SetSingleRowSelection(TRUE);
  // The client size is what later decides which rows fit and whether scroll bars are needed.
  grid.SetClientSize(client);
  return grid;
}

TEST(GridModel, ShapeKeepsFixedCountsInsideTheGrid) {
  CGridModel grid;
  EXPECT_TRUE(grid.SetFixedRowCount(2));
  EXPECT_EQ(grid.GetRowCount(), 2);  // a larger fixed count grows the grid
  EXPECT_TRUE(grid.SetRowCount(5));
  // Shrinking to one row also pulls the fixed row count down to 1, so the fixed count never
  // exceeds the row count.
  EXPECT_TRUE(grid.SetRowCount(1));
  EXPECT_EQ(grid.GetFixedRowCount(), 1);
  EXPECT_FALSE(grid.SetColumnCount(-1));
  EXPECT_EQ(grid.GetCell(0, 0), nullptr);  // no columns yet
  grid.SetColumnCount(3);
  ASSERT_NE(grid.GetCell(0, 2), nullptr);
  EXPECT_EQ(grid.GetCell(0, 3), nullptr);
  EXPECT_EQ(grid.GetCell(-1, 0), nullptr);
}

TEST(GridModel, CellTextSurvivesGrowingAndIsDroppedByShrinking) {
  CGridModel grid(3, 3);
  grid.GetCell(1, 1)->SetText("kept");
  grid.GetCell(2, 2)->SetText("dropped");
  grid.SetRowCount(10);
  EXPECT_EQ(grid.GetCell(1, 1)->GetText(), "kept");
  grid.SetRowCount(2);
  // Regrowing after the shrink gives a fresh cell in row 2, so the text set there earlier does not
  // come back.
  grid.SetRowCount(3);
  EXPECT_EQ(grid.GetCell(2, 2)->GetText(), "");
}

TEST(GridModel, CellRectsPinFixedRowsAndColumnsWhileScrolling) {
  // A client exactly 5 rows high holds the header plus data rows 1 to 4.
  CGridModel grid = ProgramGrid(CSize(600, 5 * CGridModel::kDefaultRowHeight));
  const int h = CGridModel::kDefaultRowHeight;
  CRect rect;
  ASSERT_TRUE(grid.GetCellRect(0, 4, rect));
  EXPECT_EQ(rect, CRect(375, 0, 580, h));
  ASSERT_TRUE(grid.GetCellRect(2, 1, rect));
  // Row 2 starts at 2h because the header fills 0..h and row 1 fills h..2h. Column 1 spans
  // 85..155.
  EXPECT_EQ(rect, CRect(85, 2 * h, 155, 3 * h));

  // With scroll row 5, rows 1 to 4 are hidden and row 5 is drawn directly under the fixed header.
  EXPECT_TRUE(grid.SetScrollRow(5));
  EXPECT_FALSE(grid.GetCellRect(2, 1, rect));  // scrolled out
  ASSERT_TRUE(grid.GetCellRect(5, 0, rect));
  EXPECT_EQ(rect.top, h);  // right under the header
  ASSERT_TRUE(grid.GetCellRect(0, 0, rect));
  EXPECT_EQ(rect.top, 0);  // the header stays
}

TEST(GridModel, HitTestFindsFixedAndScrolledCells) {
  CGridModel grid = ProgramGrid(CSize(600, 5 * CGridModel::kDefaultRowHeight));
  const int h = CGridModel::kDefaultRowHeight;
  EXPECT_EQ(grid.HitTest(CPoint(10, 2)), CCellID(0, 0));
  // x = 400 lies in column 4 (375..580). y = h + 1 is the first row under the header, which is row
  // 1 before scrolling and row 7 after scrolling.
  EXPECT_EQ(grid.HitTest(CPoint(400, h + 1)), CCellID(1, 4));
  grid.SetScrollRow(7);
  EXPECT_EQ(grid.HitTest(CPoint(400, h + 1)), CCellID(7, 4));
  EXPECT_EQ(grid.HitTest(CPoint(590, h + 1)), CCellID());  // right of the last column
  EXPECT_EQ(grid.HitTest(CPoint(-1, 5)), CCellID());
  EXPECT_EQ(grid.HitTest(CPoint(595, 5)), CCellID());  // on the scroll bar
}

TEST(GridModel, ScrollingStopsWhenTheLastRowIsShown) {
  const int h = CGridModel::kDefaultRowHeight;
  CGridModel grid = ProgramGrid(CSize(600, 5 * h));
  // The header and 4 data rows fit; 18 data rows: the last top row is 15.
  EXPECT_TRUE(grid.NeedsVScroll());
  EXPECT_FALSE(grid.NeedsHScroll());
  EXPECT_EQ(grid.GetFullyVisibleRows(), 4);
  // Four rows are fully visible, so the top row can go as far as 18 - 4 + 1 = 15, leaving rows
  // 15..18 on screen. Larger requests are clamped to this.
  EXPECT_EQ(grid.GetMaxScrollRow(), 15);
  grid.SetScrollRow(100);
  EXPECT_EQ(grid.GetScrollRow(), 15);
  grid.SetScrollRow(0);
  EXPECT_EQ(grid.GetScrollRow(), 1);  // never onto the header

  CGridModel roomy = ProgramGrid(CSize(600, 19 * h));
  EXPECT_FALSE(roomy.NeedsVScroll());
  // Every row fits in this client, so the highest scroll row is simply the first data row.
  EXPECT_EQ(roomy.GetMaxScrollRow(), 1);
}

TEST(GridModel, EnsureVisibleScrollsJustEnough) {
  const int h = CGridModel::kDefaultRowHeight;
  CGridModel grid = ProgramGrid(CSize(600, 5 * h));
  // Showing row 8 as the last of four visible rows needs top row 8 - 4 + 1 = 5.
  grid.EnsureVisible(8, 4);
  EXPECT_EQ(grid.GetScrollRow(), 5);  // row 8 is the last one shown
  grid.EnsureVisible(6, 4);
  EXPECT_EQ(grid.GetScrollRow(), 5);  // already shown
  grid.EnsureVisible(2, 4);
  EXPECT_EQ(grid.GetScrollRow(), 2);
  grid.EnsureVisible(0, 0);  // fixed cells are always shown
  EXPECT_EQ(grid.GetScrollRow(), 2);
}

TEST(GridModel, NarrowClientScrollsColumnsButNotTheFixedOnes) {
  CGridModel grid(3, 6, 1, 1);
  // The six columns are expected to take 384 pixels, more than the 200 available, while 3 rows fit
  // in the height.
  grid.SetClientSize(CSize(200, 200));  // 6 x 64 = 384 wide
  EXPECT_TRUE(grid.NeedsHScroll());
  EXPECT_FALSE(grid.NeedsVScroll());
  grid.EnsureVisible(1, 5);
  CRect rect;
  ASSERT_TRUE(grid.GetCellRect(1, 5, rect));
  EXPECT_LE(rect.right, 200);
  ASSERT_TRUE(grid.GetCellRect(1, 0, rect));
  EXPECT_EQ(rect.left, 0);
}

TEST(GridModel, ScrollThumbFollowsTheScrollRowBothWays) {
  const int h = CGridModel::kDefaultRowHeight;
  CGridModel grid = ProgramGrid(CSize(600, 10 * h));
  const CRect bar = grid.GetVScrollBarRect();
  ASSERT_FALSE(bar.IsRectEmpty());
  EXPECT_EQ(bar.left, 600 - CGridModel::kScrollBarSize);
  EXPECT_EQ(grid.GetVScrollThumbRect().top, bar.top);
  grid.SetScrollRow(grid.GetMaxScrollRow());
  EXPECT_EQ(grid.GetVScrollThumbRect().bottom, bar.bottom);
  // Travel is the distance the thumb can move inside the bar. Offset 0 maps to the first data row,
  // the full travel maps to the last scroll row, and any offset beyond that is clamped.
  const int travel = bar.Height() - grid.GetVScrollThumbRect().Height();
  EXPECT_EQ(grid.ScrollRowForThumbOffset(0), 1);
  EXPECT_EQ(grid.ScrollRowForThumbOffset(travel), grid.GetMaxScrollRow());
  EXPECT_EQ(grid.ScrollRowForThumbOffset(travel * 10), grid.GetMaxScrollRow());
}

TEST(GridModel, ListModeSelectsWholeRowsFromAnyColumn) {
  CGridModel grid = ProgramGrid(CSize(600, 400));
  // In list mode the focus is moved to column 4, the only scrolling column, even when the click
  // falls in a fixed column.
  EXPECT_TRUE(grid.SelectCell(CCellID(3, 1)));  // a click in a fixed column
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 4));
  EXPECT_EQ(grid.GetSelectedRange(), CCellRange(3, 0, 3, 4));
  EXPECT_TRUE(grid.IsCellSelected(3, 0));
  EXPECT_FALSE(grid.IsCellSelected(4, 4));
  EXPECT_FALSE(grid.SelectCell(CCellID(3, 4)));  // no change
  EXPECT_FALSE(grid.SelectCell(CCellID(0, 4)));  // the header is not selectable
  // Row 19 lies past the last row (18), so it is rejected and the focus stays where it was.
  EXPECT_FALSE(grid.SelectCell(CCellID(19, 4)));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 4));
}

TEST(GridModel, CellModeSelectsOneCell) {
  CGridModel grid(4, 4, 1, 1);
  EXPECT_TRUE(grid.SelectCell(CCellID(2, 2)));
  EXPECT_EQ(grid.GetSelectedRange(), CCellRange(2, 2, 2, 2));
  // Turning on list mode widens the existing one-cell selection to every column of its row.
  grid.SetListMode(TRUE);
  EXPECT_EQ(grid.GetSelectedRange(), CCellRange(2, 0, 2, 3));
}

TEST(GridModel, ShrinkingTheGridDropsAFocusOutsideIt) {
  CGridModel grid(6, 3, 1, 0);
  grid.SelectCell(CCellID(5, 1));
  // Removing row 5 clears both the focus and the selection instead of leaving them pointing
  // outside the grid.
  grid.SetRowCount(4);
  EXPECT_FALSE(grid.GetFocusCell().IsValid());
  EXPECT_FALSE(grid.GetSelectedRange().IsValid());
}

TEST(GridModel, KeysMoveTheFocusInsideTheScrollingCells) {
  CGridModel grid = ProgramGrid(CSize(600, 5 * CGridModel::kDefaultRowHeight));
  using M = CGridModel::Move;
  EXPECT_EQ(grid.NextFocusCell(M::Down), CCellID(1, 4));  // no focus yet: the first cell
  grid.SelectCell(CCellID(1, 4));
  EXPECT_EQ(grid.NextFocusCell(M::Up), CCellID(1, 4));
  EXPECT_EQ(grid.NextFocusCell(M::Down), CCellID(2, 4));
  EXPECT_EQ(grid.NextFocusCell(M::Left), CCellID(1, 4));  // fixed columns take no focus
  // PageDown from row 1 lands on row 4, the last of the four rows shown at scroll row 1.
  EXPECT_EQ(grid.NextFocusCell(M::PageDown), CCellID(4, 4));
  EXPECT_EQ(grid.NextFocusCell(M::End), CCellID(18, 4));
  grid.SelectCell(CCellID(18, 4));
  EXPECT_EQ(grid.NextFocusCell(M::Down), CCellID(18, 4));
  EXPECT_EQ(grid.NextFocusCell(M::Home), CCellID(1, 4));
}

// A cell is editable only if it lies inside the grid, outside the fixed rows and columns, is not
// marked read-only, and the whole grid is editable.
TEST(GridModel, OnlyScrollingWritableCellsOfAnEditableGridAreEditable) {
  CGridModel grid(3, 3, 1, 1);
  EXPECT_TRUE(grid.IsCellEditable(1, 1));
  EXPECT_FALSE(grid.IsCellEditable(0, 1));
  EXPECT_FALSE(grid.IsCellEditable(1, 0));
  EXPECT_FALSE(grid.IsCellEditable(3, 1));
  grid.GetCell(2, 2)->SetState(GVIS_READONLY);
  EXPECT_FALSE(grid.IsCellEditable(2, 2));
  grid.SetEditable(FALSE);
  EXPECT_FALSE(grid.IsCellEditable(1, 1));
}

}  // namespace
