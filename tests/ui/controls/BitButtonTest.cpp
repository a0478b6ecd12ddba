// The bitmap button: the face of each state, its size taken from the bitmap, the disabled look.
#include "ControlsFixture.h"
#include "tests/support/FocusMarkProbe.h"

namespace controls_test {
namespace {

class BitButtonTest : public ControlsTest {
protected:
  CBitButton& button() { return dlg.m_button; }
  // Inside the focus mark.
  COLORREF Face() { return button().GetBackingPixel(15, 10); }
  QPoint Inside() { return QPoint(10, 10); }
};

TEST_F(BitButtonTest, ShowsTheBitmapOfEachStateAndTakesItsSize) {
  button().SetBitmaps(kNormal, kHover, kPressed, kCheckedNormal, kCheckedHover, kCheckedPressed);
  button().Invalidate();  // setting bitmaps repaints nothing by itself
  QRect before = button().m_hWnd->geometry();
  EXPECT_EQ(Face(), FaceColour(kNormal));
  EXPECT_EQ(button().m_hWnd->size(), QSize(30, 20));
  EXPECT_EQ(button().m_hWnd->pos(), before.topLeft());
  QTest::mouseMove(button().m_hWnd, Inside());
  EXPECT_EQ(Face(), FaceColour(kHover));
  QTest::mousePress(button().m_hWnd, Qt::LeftButton, Qt::NoModifier, Inside());
  EXPECT_EQ(Face(), FaceColour(kPressed));
  QTest::mouseRelease(button().m_hWnd, Qt::LeftButton, Qt::NoModifier, Inside());
  EXPECT_EQ(Face(), FaceColour(kHover));
  EXPECT_EQ(dlg.Commands(kButton), 1);  // a click reaches the owner as WM_COMMAND (id, 0)
  EXPECT_FALSE(button().GetCheck());    // and never latches by itself
  button().SetCheck(TRUE);
  EXPECT_EQ(Face(), FaceColour(kCheckedHover));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button().m_hWnd, &leave);
  EXPECT_EQ(Face(), FaceColour(kCheckedNormal));
}

TEST_F(BitButtonTest, ThreeBitmapsGiveTheCheckedLookTheUncheckedOnes) {
  button().SetBitmaps(kNormal, kHover, kPressed);
  button().SetCheck(TRUE);
  EXPECT_EQ(Face(), FaceColour(kNormal));
}

TEST_F(BitButtonTest, AKeyboardPressShowsTheNormalFace) {
  button().SetBitmaps(kNormal, kHover, kPressed);
  button().SetFocus();
  QTest::keyPress(button().m_hWnd, Qt::Key_Space);
  EXPECT_EQ(Face(), FaceColour(kNormal));
  QTest::keyRelease(button().m_hWnd, Qt::Key_Space);
}

// Once the keyboard is in use, the button with the focus shows the focus mark over its bitmap,
// and loses it with the focus. A click gives it the focus without the mark, so the skin stays as
// drawn under the mouse, until the next key.
TEST_F(BitButtonTest, TheFocusedButtonShowsTheFocusMarkOverItsBitmap) {
  button().SetBitmaps(kNormal, kHover, kPressed);
  button().SetFocus();
  QTest::keyClick(button().m_hWnd, Qt::Key_Shift);  // the keyboard in use
  EXPECT_TRUE(ShowsFocusMark(button()));
  EXPECT_EQ(Face(), FaceColour(kNormal));
  dlg.m_edit.SetFocus();
  EXPECT_FALSE(ShowsFocusMark(button()));
  QTest::mouseClick(button().m_hWnd, Qt::LeftButton, Qt::NoModifier, Inside());
  ASSERT_EQ(CWnd::GetFocus(), &button());
  EXPECT_FALSE(ShowsFocusMark(button()));
  QTest::keyClick(button().m_hWnd, Qt::Key_Shift);
  EXPECT_TRUE(ShowsFocusMark(button()));
}

TEST_F(BitButtonTest, DisabledButtonsShowTheirDisabledBitmapsOrAnEmbossedFace) {
  button().SetBitmaps(kNormal, kHover, kPressed, kCheckedNormal, kCheckedHover, kCheckedPressed);
  button().SetDisabledBitmaps(kDisabled, kDisabledChecked);
  button().EnableWindow(FALSE);
  EXPECT_EQ(Face(), FaceColour(kDisabled));
  button().SetCheck(TRUE);
  EXPECT_EQ(Face(), FaceColour(kDisabledChecked));
  button().SetDisabledBitmaps(0, 0);
  button().SetWindowText("MUTE");
  button().Invalidate();
  EXPECT_EQ(button().GetBackingPixel(1, 1), GetSysColor(COLOR_BTNFACE));
  bool embossed = false;  // the caption's two colours are somewhere in the middle row
  CRect r;
  button().GetClientRect(&r);
  for (int x = 0; x < r.Width(); ++x)
    for (int y = r.Height() / 2 - 4; y < r.Height() / 2 + 4; ++y)
      embossed |= button().GetBackingPixel(x, y) == GetSysColor(COLOR_BTNSHADOW);
  EXPECT_TRUE(embossed);
}

TEST_F(BitButtonTest, AnIdWithoutABitmapIsAFaceColouredButtonWithItsCaption) {
  button().SetBitmaps(4711, 4712, 4713);
  button().SetWindowText("X");
  EXPECT_EQ(button().GetBackingPixel(1, 1), GetSysColor(COLOR_BTNFACE));
}

TEST_F(BitButtonTest, CheckBoxesKeepTheSystemDrawing) {
  EXPECT_EQ(dlg.m_checkBox.GetStyle() & BS_TYPEMASK, DWORD(BS_AUTOCHECKBOX));
  EXPECT_EQ(button().GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
}

}  // namespace
}  // namespace controls_test
