#include <QLineEdit>
#include <QWidget>
#include <QTest>

#include "ControlsTestDialog.h"
#include "platform/ui/InPlaceEdit.h"

namespace controls_test {
namespace {

// The program manager's way: a double click opens the name cell, the user types and presses
// Enter, which ends the edit and leaves the dialog open.
TEST_F(SkinnedControls, TypingIntoTheGridsNameCellWithRealKeys) {
  dialog.Dress();
  auto* grid = Item<CComboGridCtrl>(kGrid);
  ASSERT_NE(grid, nullptr);
  CRect cell;
  ASSERT_TRUE(grid->GetCellRect(3, 2, &cell));
  SendMouse(grid, WM_LBUTTONDBLCLK, cell.CenterPoint(), MK_LBUTTON);
  ASSERT_TRUE(grid->IsEditing());
  auto* line = qobject_cast<QLineEdit*>(grid->GetInPlaceEditor()->GetSafeHwnd());
  ASSERT_NE(line, nullptr);
  line->selectAll();
  QTest::keyClicks(line, "Stage 2");
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ(grid->GetItemText(3, 2), "Stage 2");
  EXPECT_TRUE(dialog.IsWindowVisible());

  SendMouse(grid, WM_LBUTTONDBLCLK, cell.CenterPoint(), MK_LBUTTON);
  line = qobject_cast<QLineEdit*>(grid->GetInPlaceEditor()->GetSafeHwnd());
  QTest::keyClicks(line, "x");
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_FALSE(grid->IsEditing());
  EXPECT_EQ(grid->GetItemText(3, 2), "Stage 2");
  EXPECT_TRUE(dialog.IsWindowVisible());
  EXPECT_EQ(grid->GetSafeHwnd()->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace controls_test
