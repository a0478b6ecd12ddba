/*
 * Tests CColorListCtrl's colour records on the dialog's list. SetUp gives the list three columns
 * of width 60 and six rows named "row 0" to "row 5". Each test then sets colours and checks them
 * in one of three ways: GetCellColors for a single cell, GetColourRecords for the number of stored
 * records, or pixels taken from the Qt tree widget that stands behind the control. A cell with no
 * record is expected to report the system window-text and window colours.
 */
#include <QTreeWidget>

#include "ControlsTestDialog.h"
#include "platform/ui/ImageSurface.h"

namespace controls_test {
namespace {

class ColorList : public SkinnedControls {
protected:
  void SetUp() override {
    SkinnedControls::SetUp();
    list = Item<CColorListCtrl>(kList);
    ASSERT_NE(list, nullptr);
    for (int col = 0; col < 3; ++col) list->InsertColumn(col, CString::Formatted("C%d", col), LVCFMT_LEFT, 60);
    for (int row = 0; row < 6; ++row) list->InsertItem(row, CString::Formatted("row %d", row));
  }
  // Both colours start at zero before GetCellColors fills them, and they are returned as a pair so
  // one EXPECT_EQ compares text and background together.
  std::pair<COLORREF, COLORREF> Colours(int row, int col) {
    COLORREF text = 0, back = 0;
    list->GetCellColors(row, col, text, back);
    return {text, back};
  }
  CColorListCtrl* list = nullptr;
};

TEST_F(ColorList, TheLastColourOfACellCountsAndOthersKeepTheSystemColours) {
  list->SetItemColor(1, 1, RGB(1, 1, 1), RGB(2, 2, 2));
  list->SetItemColor(1, 1, RGB(3, 3, 3), RGB(4, 4, 4));
  // Setting the same cell twice leaves two records, and the later call decides the cell's colours.
  EXPECT_EQ(list->GetColourRecords().size(), 2u);
  EXPECT_EQ(Colours(1, 1), std::make_pair(RGB(3, 3, 3), RGB(4, 4, 4)));
  EXPECT_EQ(Colours(1, 2), std::make_pair(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)));
}

TEST_F(ColorList, ARowColourCoversEveryColumnOfTheHeader) {
  list->SetRowColor(2, RGB(9, 9, 9), RGB(8, 8, 8));
  // A row colour is stored as one record per header column, so three columns give three records.
  EXPECT_EQ(list->GetColourRecords().size(), 3u);
  for (int col = 0; col < 3; ++col) EXPECT_EQ(Colours(2, col).second, RGB(8, 8, 8));
}

TEST_F(ColorList, DeletingARowTakesItsColoursAndTheRowsBelowKeepTheirs) {
  list->SetRowColor(3, RGB(0, 0, 0), RGB(30, 0, 0));
  list->SetRowColor(4, RGB(0, 0, 0), RGB(40, 0, 0));
  ASSERT_TRUE(list->DeleteItem(3));
  EXPECT_EQ(list->GetItemText(3, 0), "row 4");
  EXPECT_EQ(Colours(3, 0).second, RGB(40, 0, 0));  // row 4's colour moved up with its item
  EXPECT_EQ(Colours(4, 0).second, GetSysColor(COLOR_WINDOW));
  // Deleting index 40, past the six rows, fails and leaves the records alone. Rows 3 and 4 had 2 ×
  // 3 = 6 records; deleting row 3 took its 3, which leaves 3.
  EXPECT_FALSE(list->DeleteItem(40));
  EXPECT_EQ(list->GetColourRecords().size(), 3u);
}

TEST_F(ColorList, DeleteAllItemsForgetsTheColoursTheBaseDeletionKeepsThem) {
  list->SetItemColor(0, 0, RGB(1, 1, 1), RGB(2, 2, 2));
  // Calling the base class's DeleteAllItems removes the items but leaves the single record. Only
  // the control's own DeleteAllItems, two lines below, empties the records.
  list->CListCtrl::DeleteAllItems();
  EXPECT_EQ(list->GetColourRecords().size(), 1u);
  list->InsertItem(0, "again");
  list->DeleteAllItems();
  EXPECT_TRUE(list->GetColourRecords().empty());
  EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ColorList, CellsAreDrawnInTheirColours) {
  list->SetRowColor(1, RGB(255, 255, 255), RGB(200, 30, 30));
  // GetSafeHwnd yields the Qt widget here, so qobject_cast reaches the tree that draws the list.
  // Resizing it keeps rows 1 and 2 of column 2 on screen.
  auto* tree = qobject_cast<QTreeWidget*>(list->GetSafeHwnd());
  ASSERT_NE(tree, nullptr);
  tree->resize(300, 200);
  QRect cell = tree->visualRect(tree->model()->index(1, 2));
  QImage image = tree->viewport()->grab().toImage();
  // Sampling two pixels right of the cell's left edge hits the background rather than the cell's
  // text.
  EXPECT_EQ(FromQRgb(image.pixel(cell.left() + 2, cell.center().y())), RGB(200, 30, 30));
  QRect plain = tree->visualRect(tree->model()->index(2, 2));
  EXPECT_EQ(FromQRgb(image.pixel(plain.left() + 2, plain.center().y())), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace controls_test
