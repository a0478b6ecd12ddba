// Window shapes cut from a bitmap, and layered (half-transparent) windows.
#include <QTest>
#include <QWindow>

#include "DrawingFixture.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/UiPlatform.h"

namespace drawing_test {
namespace {

// kCut marks pixels to remove. kPage and kGround differ so that a screen grab can tell the page
// from its parent.
constexpr COLORREF kCut = RGB(0, 0, 0), kPage = RGB(30, 120, 200), kGround = RGB(200, 40, 40);

// A 40 x 30 picture: black (cut away) right of x = 25 and in a 5 x 5 hole at 5..9, 5..9.
void DrawShape(CBitmap& bitmap) {
  bitmap.CreateCompatibleBitmap(nullptr, 40, 30);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, 40, 30, kPage);
  // Columns 25..39 are cut away, so columns 0..24 are kept.
  dc.FillSolidRect(25, 0, 15, 30, kCut);
  dc.FillSolidRect(5, 5, 5, 5, kCut);
}

TEST_F(DrawingLayer, ARegionFromABitmapHoldsExactlyItsKeptPixels) {
  CBitmap bitmap;
  DrawShape(bitmap);
  CRgn shape;
  // Every pixel that is not kCut goes into the region.
  ASSERT_TRUE(shape.CreateFromBitmap(bitmap, kCut));
  const struct {
    int x, y;
    bool inside;
  } cases[] = {{0, 0, true},  {24, 29, true}, {25, 0, false}, {39, 29, false}, {4, 5, true},
               {5, 5, false}, {9, 9, false},  {10, 9, true},  {40, 0, false},  {0, 30, false}};
  // Points at x = 40 or y = 30 lie past the 40 x 30 bitmap.
  for (const auto& c : cases) EXPECT_EQ(shape.PtInRegion(c.x, c.y), c.inside) << c.x << "," << c.y;
  CRect box;
  // The hole makes the region complex. The box covers columns 0..24 and all rows, with the right
  // and bottom edges exclusive.
  EXPECT_EQ(shape.GetRgnBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, CRect(0, 0, 25, 30));
  EXPECT_FALSE(shape.CreateFromBitmap(bitmap, kCut));  // already made
  CBitmap empty;
  CRgn none;
  // A bitmap that was never created gives no region.
  EXPECT_FALSE(none.CreateFromBitmap(empty, kCut));
}

TEST_F(DrawingLayer, RegionsCombine) {
  CRgn a, b, result;
  a.CreateRectRgn(0, 0, 10, 10);
  b.CreateRectRgn(5, 0, 15, 10);
  // result starts empty, and each CombineRgn below overwrites it.
  result.CreateRectRgn(0, 0, 0, 0);
  const struct {
    int mode, kind;
    bool at2, at7, at12;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, false, true, false},  {RGN_OR, SIMPLEREGION, true, true, true},
      {RGN_XOR, COMPLEXREGION, true, false, true},  {RGN_DIFF, SIMPLEREGION, true, false, false},
      {RGN_COPY, SIMPLEREGION, true, true, false},
  };
  // Probes x = 2 (only in a), x = 7 (in both) and x = 12 (only in b). XOR leaves two separate
  // pieces, so it reports complex.
  for (const auto& c : cases) {
    EXPECT_EQ(result.CombineRgn(&a, &b, c.mode), c.kind) << c.mode;
    EXPECT_EQ(result.PtInRegion(2, 5), c.at2) << c.mode;
    EXPECT_EQ(result.PtInRegion(7, 5), c.at7) << c.mode;
    EXPECT_EQ(result.PtInRegion(12, 5), c.at12) << c.mode;
  }
  // b minus a is 10..14, a single rectangle.
  EXPECT_EQ(result.CombineRgn(&b, &a, RGN_DIFF), SIMPLEREGION);
  // A region minus itself is empty.
  EXPECT_EQ(result.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);
  // A null source or an unknown mode gives RGN_ERROR.
  EXPECT_EQ(result.CombineRgn(&a, nullptr, RGN_OR), RGN_ERROR);
  EXPECT_EQ(result.CombineRgn(&a, &b, 99), RGN_ERROR);
  // Moves a to 100..109.
  EXPECT_EQ(a.OffsetRgn(100, 0), SIMPLEREGION);
  EXPECT_TRUE(a.PtInRegion(105, 5));
}

// A page that paints itself in one colour and counts the clicks it gets.
class Page : public CWnd {
public:
  int clicks = 0;

protected:
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(0, 0, 40, 30, kPage);
  }
  // Counts only clicks that land on the page's kept pixels.
  void OnLButtonDown(UINT, CPoint) override { ++clicks; }
};

class Ground : public CWnd {
public:
  int clicks = 0;

protected:
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(0, 0, 200, 100, kGround);
  }
  // Counts clicks that fall through the page's cut parts or land beside it.
  void OnLButtonDown(UINT, CPoint) override { ++clicks; }
};

TEST_F(DrawingLayer, PixelsOutsideAWindowsRegionAreNeitherDrawnNorHit) {
  Ground parent;
  ASSERT_TRUE(parent.Create("Ground", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  Page page;
  // The page sits at (50, 20) in the parent, so shape point (x, y) appears at (50 + x, 20 + y).
  ASSERT_TRUE(page.Create("Page", "", WS_CHILD | WS_VISIBLE, CRect(50, 20, 90, 50), &parent, 7));
  CBitmap bitmap;
  DrawShape(bitmap);
  CRgn shape;
  ASSERT_TRUE(shape.CreateFromBitmap(bitmap, kCut));
  EXPECT_TRUE(page.SetWindowRgn(&shape, TRUE));
  shape.DeleteObject();  // the window keeps its own copy
  // Lets the repaint run before the grab.
  PumpMessages();

  QImage screen = parent.m_hWnd->grab().toImage();
  auto shown = [&](int x, int y) { return ColourOf(screen.pixel(50 + x, 20 + y)); };
  EXPECT_EQ(shown(0, 0), kPage);
  EXPECT_EQ(shown(24, 29), kPage);
  EXPECT_EQ(shown(30, 10), kGround);  // cut away: the parent shows through
  EXPECT_EQ(shown(7, 7), kGround);    // the hole too

  QWindow* window = parent.m_hWnd->windowHandle();
  ASSERT_NE(window, nullptr);
  // (10, 20) is kept, (30, 10) lies right of the cut edge and (7, 7) is in the hole, giving one
  // click to the page and two to the parent.
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 10, 20 + 20));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 30, 20 + 10));
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 7, 20 + 7));
  EXPECT_EQ(page.clicks, 1);
  EXPECT_EQ(parent.clicks, 2);

  CRgn kept;
  // kept receives the window's region: column 24 is inside and column 25 is out.
  EXPECT_EQ(page.GetWindowRgn(&kept), COMPLEXREGION);
  EXPECT_TRUE(kept.PtInRegion(24, 0));
  EXPECT_FALSE(kept.PtInRegion(25, 0));

  EXPECT_TRUE(page.SetWindowRgn(nullptr, TRUE));  // the whole rectangle again
  PumpMessages();
  // Once the region is removed, GetWindowRgn reports RGN_ERROR.
  EXPECT_EQ(page.GetWindowRgn(&kept), RGN_ERROR);
  // The point that was cut away now hits the page and shows its colour.
  QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 30, 20 + 10));
  EXPECT_EQ(page.clicks, 2);
  EXPECT_EQ(ColourOf(parent.m_hWnd->grab().toImage().pixel(50 + 30, 20 + 10)), kPage);
}

TEST_F(DrawingLayer, OnlyALayeredTopLevelWindowTakesAConstantOpacity) {
  CWnd popup;
  ASSERT_TRUE(popup.Create("Popup", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 20), nullptr, 0));
  EXPECT_FALSE(popup.SetLayeredWindowAttributes(0, 128, LWA_ALPHA));  // not layered yet
  EXPECT_FALSE(popup.GetLayeredWindowAttributes(nullptr, nullptr, nullptr));
  // Adds WS_EX_LAYERED, after which the same alpha call succeeds.
  EXPECT_TRUE(popup.ModifyStyleEx(0, WS_EX_LAYERED));
  EXPECT_TRUE(popup.SetLayeredWindowAttributes(0, 128, LWA_ALPHA));
  BYTE alpha = 0;
  DWORD flags = 0;
  EXPECT_TRUE(popup.GetLayeredWindowAttributes(nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(flags, DWORD(LWA_ALPHA));
  // An alpha of 128 out of 255 gives an opacity of about 0.502.
  EXPECT_NEAR(popup.m_hWnd->windowOpacity(), 128 / 255.0, 0.01);
  EXPECT_FALSE(popup.SetLayeredWindowAttributes(RGB(0, 0, 0), 0, LWA_COLORKEY));  // no colour keys here
  EXPECT_EQ(alpha, 128);

  EXPECT_TRUE(popup.ModifyStyleEx(WS_EX_LAYERED, 0));  // no longer layered: opaque again
  EXPECT_NEAR(popup.m_hWnd->windowOpacity(), 1.0, 0.01);

  CWnd child;
  ASSERT_TRUE(child.Create("Child", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &popup, 3));
  child.ModifyStyleEx(0, WS_EX_LAYERED);
  // A child window refuses the alpha even with the layered style.
  EXPECT_FALSE(child.SetLayeredWindowAttributes(0, 128, LWA_ALPHA));
}

}  // namespace
}  // namespace drawing_test
