// The cursors the response graph asks for, with its fallback, and check boxes with their text on
// the left.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "DrawingFixture.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDC.h"

namespace drawing_test {
namespace {

// A window that answers WM_SETCURSOR with the cursor it is given, as the graph does.
class CursorWnd : public CWnd {
public:
  HCURSOR cursor = nullptr;
  // Moves the mouse over the window and returns the shape the window then shows.
  Qt::CursorShape ShapeAfterMove() {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_hWnd, &move);
    return m_hWnd->cursor().shape();
  }

protected:
  BOOL OnSetCursor(CWnd*, UINT, UINT) override {
    SetCursor(cursor);
    return TRUE;
  }
};

TEST_F(DrawingLayer, StandardCursorsHaveTheirShapesAndUnknownOnesAreNull) {
  const std::pair<UINT, Qt::CursorShape> shapes[] = {
      {IDC_ARROW, Qt::ArrowCursor},          {IDC_HAND, Qt::PointingHandCursor},
      {IDC_SIZEWE, Qt::SizeHorCursor},       {IDC_SIZENS, Qt::SizeVerCursor},
      {IDC_SIZEALL, Qt::SizeAllCursor},      {IDC_SIZENWSE, Qt::SizeFDiagCursor},
      {IDC_SIZENESW, Qt::SizeBDiagCursor},   {IDC_IBEAM, Qt::IBeamCursor},
      {IDC_WAIT, Qt::WaitCursor},            {IDC_CROSS, Qt::CrossCursor},
      {IDC_NO, Qt::ForbiddenCursor},
  };
  CursorWnd wnd;
  ASSERT_TRUE(wnd.Create("Graph", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));
  for (const auto& [id, shape] : shapes) {
    HCURSOR cursor = LoadStandardCursor(id);
    ASSERT_NE(cursor, nullptr) << id;
    EXPECT_EQ(LoadStandardCursor(id), cursor) << id;  // shared
    EXPECT_FALSE(DestroyCursor(cursor)) << id;
    wnd.cursor = cursor;
    EXPECT_EQ(wnd.ShapeAfterMove(), shape) << id;
  }
  EXPECT_EQ(LoadStandardCursor(32000), nullptr);
}

// The graph's choice: the size-all and west-east cursors, or, on a desktop without the size-all
// shape, copies of the hand for both.
struct GraphCursors {
  HCURSOR move = nullptr, size = nullptr;
  bool copies = false;
  GraphCursors() {
    move = LoadStandardCursor(IDC_SIZEALL);
    size = LoadStandardCursor(IDC_SIZEWE);
    if (!move) {
      move = CopyCursor(LoadStandardCursor(IDC_HAND));
      size = CopyCursor(LoadStandardCursor(IDC_HAND));
      copies = true;
    }
  }
  ~GraphCursors() {
    if (copies) {
      DestroyCursor(move);
      DestroyCursor(size);
    }
  }
};

TEST_F(DrawingLayer, WithoutTheSizeAllShapeTheGraphFallsBackToTheHand) {
  {
    GraphCursors cursors;
    EXPECT_EQ(cursors.move, LoadStandardCursor(IDC_SIZEALL));
    EXPECT_EQ(cursors.size, LoadStandardCursor(IDC_SIZEWE));
  }
  SetStandardCursorAvailable(IDC_SIZEALL, FALSE);
  {
    GraphCursors cursors;
    ASSERT_NE(cursors.move, nullptr);
    ASSERT_NE(cursors.size, nullptr);
    EXPECT_NE(cursors.move, cursors.size);  // two copies, each freed on its own
    CursorWnd wnd;
    ASSERT_TRUE(wnd.Create("Graph", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 0));
    wnd.cursor = cursors.size;
    EXPECT_EQ(wnd.ShapeAfterMove(), Qt::PointingHandCursor);
  }
  SetStandardCursorAvailable(IDC_SIZEALL, TRUE);
  EXPECT_NE(LoadStandardCursor(IDC_SIZEALL), nullptr);
}

// The columns of a control's picture that differ from its top-left pixel.
std::pair<int, int> InkColumns(CWnd& wnd) {
  QImage picture = wnd.m_hWnd->grab().toImage();
  const QRgb ground = picture.pixel(0, 0);
  int first = picture.width(), last = -1;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != ground) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST_F(DrawingLayer, ACheckBoxWithLeftTextHasItsBoxOnTheRight) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
  const DWORD kinds[] = {BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON};
  for (DWORD kind : kinds) {
    CButton plain, left, leftWithText;
    ASSERT_TRUE(plain.Create("BUTTON", "", WS_CHILD | WS_VISIBLE | kind, CRect(0, 0, 120, 20), &frame, 1));
    ASSERT_TRUE(left.Create("BUTTON", "", WS_CHILD | WS_VISIBLE | kind | BS_LEFTTEXT, CRect(0, 30, 120, 50), &frame, 2));
    ASSERT_TRUE(leftWithText.Create("BUTTON", "Sub limit", WS_CHILD | WS_VISIBLE | kind | BS_LEFTTEXT,
                                    CRect(0, 60, 120, 80), &frame, 3));
    auto [plainFirst, plainLast] = InkColumns(plain);
    auto [leftFirst, leftLast] = InkColumns(left);
    ASSERT_LE(plainFirst, plainLast);
    EXPECT_LT(plainLast, 60) << kind;   // the box alone, at the left
    EXPECT_GT(leftFirst, 60) << kind;   // the box alone, at the right
    const int box = leftLast - leftFirst;
    auto [textFirst, textLast] = InkColumns(leftWithText);
    EXPECT_LT(textFirst, leftFirst - box) << kind;  // the text stands left of the box
    EXPECT_EQ(textLast, leftLast) << kind;

    QTest::mouseClick(leftWithText.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(leftFirst + box / 2, 10));
    EXPECT_EQ(leftWithText.GetCheck(), BST_CHECKED) << kind;
  }
}

}  // namespace
}  // namespace drawing_test
