// Pen mix modes (SetROP2) and polygons, read back from the pixels they leave.
#include "DrawingFixture.h"
#include "platform/ui/CDC.h"

namespace drawing_test {
namespace {

constexpr COLORREF kGround = RGB(0x0F, 0xF0, 0x55), kInk = RGB(0x33, 0x66, 0xF0);

// A 20 x 20 colour bitmap filled with the ground colour, with a DC on it.
struct Canvas {
  CBitmap bitmap;
  CDC dc;
  Canvas() {
    bitmap.CreateCompatibleBitmap(nullptr, 20, 20);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 20, 20, kGround);
  }
  COLORREF At(int x, int y) const { return bitmap.GetPixel(x, y); }
};

COLORREF Not(COLORREF c) { return ~c & 0xFFFFFF; }

TEST_F(DrawingLayer, EachMixModeCombinesThePenWithThePixelsUnderIt) {
  const struct {
    int mode;
    COLORREF expected;
  } cases[] = {
      {R2_BLACK, RGB(0, 0, 0)},
      {R2_WHITE, RGB(255, 255, 255)},
      {R2_NOP, kGround},
      {R2_NOT, Not(kGround)},
      {R2_COPYPEN, kInk},
      {R2_NOTCOPYPEN, Not(kInk)},
      {R2_XORPEN, kInk ^ kGround},
      {R2_NOTXORPEN, Not(kInk ^ kGround)},
      {R2_MASKPEN, kInk & kGround},
      {R2_MERGEPEN, kInk | kGround},
      {R2_NOTMASKPEN, Not(kInk & kGround)},
      {R2_NOTMERGEPEN, Not(kInk | kGround)},
      {R2_MASKNOTPEN, Not(kInk) & kGround},
      {R2_MASKPENNOT, kInk & Not(kGround)},
      {R2_MERGENOTPEN, Not(kInk) | kGround},
      {R2_MERGEPENNOT, kInk | Not(kGround)},
  };
  CPen pen(PS_SOLID, 1, kInk);
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.dc.SelectObject(&pen);
    EXPECT_EQ(canvas.dc.SetROP2(c.mode), R2_COPYPEN);
    canvas.dc.MoveTo(2, 5);
    canvas.dc.LineTo(12, 5);
    EXPECT_EQ(canvas.At(2, 5), c.expected) << "mode " << c.mode;
    EXPECT_EQ(canvas.At(11, 5), c.expected) << "mode " << c.mode;
    EXPECT_EQ(canvas.At(12, 5), kGround) << "mode " << c.mode;  // the end point is not drawn
    EXPECT_EQ(canvas.At(2, 6), kGround) << "mode " << c.mode;
  }
}

TEST_F(DrawingLayer, DrawingTwiceInXorModeRestoresThePicture) {
  Canvas canvas;
  canvas.dc.SetPixel(6, 6, RGB(1, 2, 3));
  CPen pen(PS_SOLID, 1, kInk);
  canvas.dc.SelectObject(&pen);
  canvas.dc.SetROP2(R2_XORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    canvas.dc.Rectangle(3, 3, 10, 10);
    CPoint diagonal[] = {{0, 0}, {19, 19}};
    canvas.dc.Polyline(diagonal, 2);
  }
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      ASSERT_EQ(canvas.At(x, y), x == 6 && y == 6 ? RGB(1, 2, 3) : kGround) << x << "," << y;
}

// The graph draws straight into its window outside WM_PAINT; the window's backing image keeps it.
TEST_F(DrawingLayer, AWindowsBackingImageKeepsWhatAMixModeDrew) {
  class Plain : public CWnd {
  protected:
    void OnPaint() override {
      CPaintDC dc(this);
      dc.FillSolidRect(0, 0, 30, 20, kGround);
    }
  } wnd;
  ASSERT_TRUE(wnd.Create("Graph", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 30, 20), nullptr, 0));
  ASSERT_EQ(wnd.GetBackingPixel(5, 5), kGround);
  {
    CClientDC dc(&wnd);
    CPen pen(PS_SOLID, 1, kInk);
    dc.SelectObject(&pen);
    dc.SetROP2(R2_NOTXORPEN);
    dc.MoveTo(0, 5);
    dc.LineTo(30, 5);
  }
  EXPECT_EQ(wnd.GetBackingPixel(5, 5), Not(kInk ^ kGround));
  EXPECT_EQ(wnd.GetBackingPixel(5, 6), kGround);
}

TEST_F(DrawingLayer, FillsAndTextIgnoreTheMixModeAndSaveDcKeepsIt) {
  Canvas canvas;
  EXPECT_EQ(canvas.dc.SetROP2(0), 0);  // refused
  EXPECT_EQ(canvas.dc.GetROP2(), R2_COPYPEN);
  int saved = canvas.dc.SaveDC();
  canvas.dc.SetROP2(R2_NOT);
  canvas.dc.FillSolidRect(0, 0, 4, 4, kInk);
  EXPECT_EQ(canvas.At(1, 1), kInk);
  CBrush brush(kInk);
  CRect area(4, 0, 8, 4);
  canvas.dc.FillRect(&area, &brush);
  EXPECT_EQ(canvas.At(5, 1), kInk);
  EXPECT_TRUE(canvas.dc.RestoreDC(saved));
  EXPECT_EQ(canvas.dc.GetROP2(), R2_COPYPEN);
}

TEST_F(DrawingLayer, APolygonIsFilledWithTheBrushAndOutlinedWithThePen) {
  // The graph's fill: the zero row, up along the curve, back down to the zero row.
  Canvas canvas;
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  CBrush brush(kInk);
  canvas.dc.SelectObject(&pen);
  canvas.dc.SelectObject(&brush);
  CPoint points[] = {{2, 15}, {2, 5}, {10, 3}, {17, 5}, {17, 15}};
  EXPECT_TRUE(canvas.dc.Polygon(points, 5));
  EXPECT_EQ(canvas.At(9, 10), kInk);            // inside
  EXPECT_EQ(canvas.At(2, 10), RGB(255, 0, 0));  // on the left edge
  EXPECT_EQ(canvas.At(9, 15), RGB(255, 0, 0));  // the closing edge along the zero row
  EXPECT_EQ(canvas.At(1, 10), kGround);
  EXPECT_EQ(canvas.At(9, 17), kGround);
  EXPECT_EQ(canvas.At(3, 3), kGround);  // above the curve
  EXPECT_FALSE(canvas.dc.Polygon(points, 1));

  // In XOR mode a second polygon over the first gives the picture back.
  Canvas twice;
  twice.dc.SelectObject(&pen);
  twice.dc.SelectObject(&brush);
  twice.dc.SetROP2(R2_XORPEN);
  twice.dc.Polygon(points, 5);
  EXPECT_NE(twice.At(9, 10), kGround);
  twice.dc.Polygon(points, 5);
  EXPECT_EQ(twice.At(9, 10), kGround);
  EXPECT_EQ(twice.At(2, 10), kGround);
}

TEST_F(DrawingLayer, TheFillModeDecidesTheMiddleOfACrossedPolygon) {
  // A five-pointed star drawn in one stroke crosses itself: its middle is outside in alternate mode
  // and inside in winding mode.
  CPoint star[] = {{10, 1}, {16, 18}, {1, 7}, {19, 7}, {4, 18}};
  CPen none(PS_NULL, 1, 0);
  CBrush brush(kInk);
  for (int mode : {ALTERNATE, WINDING}) {
    Canvas canvas;
    canvas.dc.SelectObject(&none);
    canvas.dc.SelectObject(&brush);
    canvas.dc.SetPolyFillMode(mode);
    canvas.dc.Polygon(star, 5);
    EXPECT_EQ(canvas.At(10, 11), mode == WINDING ? kInk : kGround) << mode;
    EXPECT_EQ(canvas.At(10, 4), kInk) << mode;  // the top point is inside either way
  }
}

}  // namespace
}  // namespace drawing_test
