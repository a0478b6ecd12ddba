// The drawing area a DC is narrowed to, vertical pen lines, and colour copies between memory DCs,
// read back from the pixels they leave.
#include "DrawingFixture.h"
#include "platform/ui/CDC.h"

namespace drawing_test {
namespace {

constexpr COLORREF kGround = RGB(0x10, 0x20, 0x30), kInk = RGB(0xE0, 0x90, 0x40);

struct Canvas {
  CBitmap bitmap;
  CDC dc;
  explicit Canvas(COLORREF ground = kGround) {
    bitmap.CreateCompatibleBitmap(nullptr, 20, 20);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 20, 20, ground);
  }
  COLORREF At(int x, int y) const { return bitmap.GetPixel(x, y); }
};

TEST_F(DrawingLayer, AVerticalLineLeavesOutItsEndPointInEveryMixMode) {
  for (int mode : {R2_COPYPEN, R2_XORPEN, R2_NOT}) {
    Canvas canvas;
    CPen pen(PS_SOLID, 1, kInk);
    canvas.dc.SelectObject(&pen);
    canvas.dc.SetROP2(mode);
    canvas.dc.MoveTo(4, 15);
    canvas.dc.LineTo(4, 3);   // upwards
    const COLORREF drawn = mode == R2_COPYPEN ? kInk : mode == R2_XORPEN ? (kInk ^ kGround) : (~kGround & 0xFFFFFF);
    EXPECT_EQ(canvas.At(4, 15), drawn) << mode;
    EXPECT_EQ(canvas.At(4, 4), drawn) << mode;
    EXPECT_EQ(canvas.At(4, 3), kGround) << mode;
    EXPECT_EQ(canvas.At(5, 10), kGround) << mode;
  }
}

TEST_F(DrawingLayer, DrawingReachesOnlyTheNarrowedAreaUntilRestoreDcWidensIt) {
  Canvas canvas;
  const int saved = canvas.dc.SaveDC();
  // Narrowed before anything was drawn, twice: what is left is the overlap.
  EXPECT_EQ(canvas.dc.IntersectClipRect(CRect(2, 2, 12, 12)), SIMPLEREGION);
  EXPECT_EQ(canvas.dc.IntersectClipRect(CRect(6, 0, 20, 10)), SIMPLEREGION);
  canvas.dc.FillSolidRect(0, 0, 20, 20, kInk);
  EXPECT_EQ(canvas.At(6, 2), kInk);
  EXPECT_EQ(canvas.At(11, 9), kInk);
  EXPECT_EQ(canvas.At(5, 5), kGround);
  EXPECT_EQ(canvas.At(12, 5), kGround);
  EXPECT_EQ(canvas.At(8, 10), kGround);
  EXPECT_EQ(canvas.dc.IntersectClipRect(CRect(15, 15, 18, 18)), NULLREGION);

  EXPECT_TRUE(canvas.dc.RestoreDC(saved));
  canvas.dc.FillSolidRect(0, 0, 20, 20, kInk);
  EXPECT_EQ(canvas.At(0, 0), kInk);
  EXPECT_EQ(canvas.At(19, 19), kInk);
}

// A copy from a memory DC whose window origin is moved reads the source at the logical point.
TEST_F(DrawingLayer, ACopyReadsTheSourceAtItsLogicalPoint) {
  Canvas source(kInk);
  source.dc.SetPixel(3, 4, RGB(1, 2, 3));
  source.dc.SetWindowOrg(100, 200);
  Canvas target;
  EXPECT_TRUE(target.dc.BitBlt(10, 10, 5, 5, &source.dc, 102, 203, SRCCOPY));
  EXPECT_EQ(target.At(11, 11), RGB(1, 2, 3));
  EXPECT_EQ(target.At(10, 10), kInk);
  EXPECT_EQ(target.At(14, 14), kInk);
  EXPECT_EQ(target.At(15, 15), kGround);
  EXPECT_EQ(target.At(9, 9), kGround);
}

}  // namespace
}  // namespace drawing_test
