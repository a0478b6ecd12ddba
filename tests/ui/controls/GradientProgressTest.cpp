// The gradient progress bar: filled length, bands and colours, and positions posted by workers.
#include <thread>

#include "ControlsFixture.h"

namespace controls_test {
namespace {

class GradientProgressTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    dlg.m_progress.MoveWindow(0, 0, 200, 10);
  }
  CGradientProgressCtrl& bar() { return dlg.m_progress; }
  COLORREF At(int x) { return bar().GetBackingPixel(x, 5); }
};

TEST_F(GradientProgressTest, FillsPositionOverUpperOfTheLength) {
  bar().SetRange(10, 20);
  bar().SetPos(15);  // 15 / 20 of 200 pixels, the lower bound not subtracted
  EXPECT_EQ(At(0), RGB(254, 0, 1));  // 255 bands on 200 pixels: band 0 is empty, band 1 starts
  EXPECT_NE(At(149), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(At(152), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(At(199), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GradientProgressTest, OutsideTheRangeTheWholeBarIsFace) {
  bar().SetRange(0, 40);
  for (int pos : {0, 41}) {
    bar().SetPos(pos);
    EXPECT_EQ(At(0), GetSysColor(COLOR_BTNFACE)) << pos;
    EXPECT_EQ(At(199), GetSysColor(COLOR_BTNFACE)) << pos;
  }
  bar().SetPos(40);
  bar().StepIt();  // past the upper bound: the stored position stays above it
  EXPECT_EQ(bar().GetPos(), 50);
  EXPECT_EQ(At(100), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GradientProgressTest, AFullBarRunsFromStartToEndColour) {
  bar().SetRange(0, 40);
  bar().SetStartColor(RGB(0, 255, 0));
  bar().SetEndColor(RGB(0, 0, 255));
  bar().SetPos(40);
  EXPECT_EQ(At(0), RGB(0, 254, 1));
  COLORREF last = At(199);
  EXPECT_NE(last, GetSysColor(COLOR_BTNFACE));
  EXPECT_GT(GetBValue(last), 240);
  EXPECT_LT(GetGValue(last), 15);
}

TEST_F(GradientProgressTest, EqualColoursGrowFromTheColourAndWrap) {
  bar().SetRange(0, 10);
  bar().SetStartColor(RGB(200, 0, 0));
  bar().SetEndColor(RGB(200, 0, 0));
  bar().SetPos(10);  // 200 bands of one pixel, the red growing by one per band from 200
  EXPECT_EQ(At(0), RGB(200, 0, 0));
  EXPECT_EQ(At(1), RGB(201, 0, 0));
  EXPECT_EQ(At(60), RGB(4, 0, 0));  // 260 wraps to its low byte
}

TEST_F(GradientProgressTest, RangesBeyond16BitsKeepTheirValuesForPainting) {
  bar().SetRange(0, 100000);
  bar().SetPos(50000);
  EXPECT_NE(At(98), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(At(102), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GradientProgressTest, AWorkerPostsThePosition) {
  bar().SetRange(0, 40);
  std::thread worker([&] {
    for (int pos = 1; pos <= 20; ++pos) bar().PostMessage(PBM_SETPOS, static_cast<WPARAM>(pos));
  });
  worker.join();
  PumpMessages();
  EXPECT_EQ(bar().GetPos(), 20);
  EXPECT_NE(At(90), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(At(110), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace controls_test
