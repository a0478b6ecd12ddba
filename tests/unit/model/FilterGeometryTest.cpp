// Marker and bandwidth-handle geometry on the response graph and the drag operations, on the
// graph's real plotting area of 673 x 294 pixels (origin at 35, 10 in the window).
#include "model/Filter.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const CRect kPlot(35, 10, 35 + 673, 10 + 294);

// A point in the window for a position in the plotting area.
CPoint At(int x, int y) { return CPoint(CFilter::GRAPH_LEFT + x, CFilter::GRAPH_TOP + y); }

class RecordingSlider : public GainSlider {
public:
  void SetPos(int pos) override { positions.push_back(pos); }
  std::vector<int> positions;
};

// Globals the low-pass drag reads, restored after each test.
class FilterDrag : public ::testing::Test {
protected:
  void TearDown() override {
    g_nCurView = m_view;
    g_bSubLpfLimitOn = m_limitOn;
    g_nSubLpfLimit = m_limit;
  }
  int m_view = g_nCurView;
  BOOL m_limitOn = g_bSubLpfLimitOn;
  int m_limit = g_nSubLpfLimit;
};

void MakePassFilter(CFilter& f, int type, int hz) {
  f.SetDirectMode(FALSE);
  f.SetType(type);
  f.SetFreqNow(hz);
  f.SetGraphSize(kPlot);
}

}  // namespace

TEST(FilterGeometry, MarkerAndHandlesOfABand) {
  CFilter f;
  f.SetGraphSize(kPlot);
  // 1000 Hz at x 380, 0 dB at y 98; the handles 10 pixels below the centre (108), 10 pixels
  // outside the edges at 1000 / 2^0.3 and 1000 * 2^0.3 Hz.
  EXPECT_EQ(f.m_rcMarker, CRect(407, 100, 423, 116));
  EXPECT_EQ(f.m_rcHighHandle, CRect(441, 114, 449, 122));
  EXPECT_EQ(f.m_rcLowHandle, CRect(381, 114, 389, 122));

  f.SetGainIndex(240);   // -6 dB: y 127; handles above the centre
  EXPECT_EQ(f.m_rcMarker, CRect(407, 129, 423, 145));
  EXPECT_EQ(f.m_rcHighHandle, CRect(441, 123, 449, 131));
  f.SetFlat(TRUE);       // drawn on the 0 dB line, gain kept
  EXPECT_EQ(f.m_rcMarker, CRect(407, 100, 423, 116));
}

// A band set before the graph has a size (as a loaded file's bands are) gets the same geometry
// once it has one as a band set on the graph: a band, and a pass filter.
TEST(FilterGeometry, ABandSetAwayFromTheGraphIsPlacedWhenTheGraphHasItsSize) {
  auto set = [](CFilter& f) {
    f.SetFreq(2500);
    f.SetGainIndex(360);
    f.SetBandwidthIndex(80);
  };
  CFilter onGraph, awayFromIt;
  onGraph.SetGraphSize(kPlot);
  set(onGraph);
  set(awayFromIt);
  awayFromIt.SetGraphSize(kPlot);
  EXPECT_EQ(awayFromIt.m_rcMarker, onGraph.m_rcMarker);
  EXPECT_EQ(awayFromIt.m_rcLowHandle, onGraph.m_rcLowHandle);
  EXPECT_EQ(awayFromIt.m_rcHighHandle, onGraph.m_rcHighHandle);

  CFilter passOnGraph, passAway;
  MakePassFilter(passOnGraph, CFilter::TYPE_LPF, 20000);
  passOnGraph.SetFreq(5000);
  passAway.SetDirectMode(FALSE);
  passAway.SetType(CFilter::TYPE_LPF);
  passAway.SetFreqNow(5000);
  passAway.SetGraphSize(kPlot);
  EXPECT_EQ(passAway.m_rcMarker, passOnGraph.m_rcMarker);
}

TEST(FilterGeometry, MarkerStaysInsideThePlot) {
  const struct { int hz; double db; int h; CRect marker; } cases[] = {
      {20000, 0.0, 294, {699, 100, 715, 116}},   // right edge: x 672, within w + 8
      {10, 0.0, 294, {27, 100, 43, 116}},        // left of 20 Hz: held at -8
      {1000, 15.0, 30, {407, 10, 423, 26}},      // above the top: held at 0
      {1000, -50.0, 30, {407, 27, 423, 43}},     // below the range: drawn at -30 dB, as shown
  };
  for (const auto& c : cases) {
    CFilter f;
    f.SetGraphSize(CRect(0, 0, 673, c.h));
    f.SetFreq(c.hz);
    f.SetGain(c.db);
    f.SetFlat(FALSE);
    f.SetGain(c.db);
    EXPECT_EQ(f.m_rcMarker, c.marker) << c.hz << " Hz " << c.db << " dB";
  }
}

TEST(FilterGeometry, PassMarkersHangBelowTheirLines) {
  CFilter hp, lp;
  MakePassFilter(hp, CFilter::TYPE_HPF, 1000);
  MakePassFilter(lp, CFilter::TYPE_LPF, 1000);
  EXPECT_EQ(hp.m_rcMarker, CRect(407, 108, 423, 124));   // top on the 0 dB row
  EXPECT_EQ(lp.m_rcMarker, CRect(407, 93, 423, 109));    // top on the +3 dB row
  lp.SetFreq(20000);
  EXPECT_EQ(lp.m_rcMarker, CRect(699, 93, 715, 109));
  hp.SetFreq(20);
  EXPECT_EQ(hp.m_rcMarker, CRect(27, 108, 43, 124));
}

TEST_F(FilterDrag, MarkerDragMovesTheBandAndItsSlider) {
  CFilter f;
  RecordingSlider slider;
  f.SetGainSlider(&slider);
  f.SetGraphSize(kPlot);
  f.BeginDrag(CPoint(417, 110));   // 2 right of and 2 below the centre
  EXPECT_TRUE(f.DragMarker(At(224, 98) + CPoint(2, 2)));
  EXPECT_EQ(f.GetFreq(), 200);
  EXPECT_EQ(f.GetGain(), -0.5);   // exactly on 0 dB counts as below
  EXPECT_FALSE(f.IsFlat());
  EXPECT_TRUE(f.IsChanged());
  EXPECT_EQ(slider.positions, std::vector<int>{155});
  EXPECT_EQ(f.m_rcMarker.CenterPoint(), At(224, 100));   // -0.5 dB is row 100

  EXPECT_TRUE(f.DragMarker(At(224, 97) + CPoint(2, 2)));   // one pixel up crosses to +0.7 dB
  EXPECT_NEAR(f.GetGain(), 0.7, 1e-12);
  EXPECT_EQ(slider.positions.back(), 143);

  f.StepSentFreq(FALSE);
  EXPECT_FALSE(f.DragMarker(At(224, 97) + CPoint(2, 2)));   // no move, no change
  EXPECT_FALSE(f.IsChanged());
}

TEST_F(FilterDrag, MarkerDragClampsAndReportsEveryMoveAtTheTop) {
  CFilter f;
  f.SetGraphSize(kPlot);
  f.BeginDrag(f.m_rcMarker.CenterPoint());
  EXPECT_TRUE(f.DragMarker(At(900, -50)));
  EXPECT_EQ(f.GetFreq(), 20000);
  EXPECT_EQ(f.GetGain(), 15.0);
  f.StepSentFreq(FALSE);
  EXPECT_TRUE(f.DragMarker(At(900, -50)));   // nothing moved, still a change
  EXPECT_TRUE(f.IsChanged());
  EXPECT_TRUE(f.DragMarker(At(-40, 400)));
  EXPECT_EQ(f.GetFreq(), 20);
  EXPECT_EQ(f.GetGain(), -30.0);
}

TEST_F(FilterDrag, MarkerDragClearsBypassAndIgnoresPassFilters) {
  CFilter f;
  f.SetGraphSize(kPlot);
  f.SetGainIndex(330);
  f.SetBypass(TRUE);
  f.BeginDrag(f.m_rcMarker.CenterPoint());
  f.DragMarker(At(380, 50));
  EXPECT_FALSE(f.IsBypass());
  EXPECT_FALSE(f.IsFlat());

  CFilter hp;
  MakePassFilter(hp, CFilter::TYPE_HPF, 1000);
  EXPECT_FALSE(hp.DragMarker(At(100, 100)));
  EXPECT_EQ(hp.GetFreq(), 1000);
  EXPECT_FALSE(hp.IsChanged());
}

// A point moved along one axis keeps its value on the other: the conversions round, and the row
// and the column the point is drawn at stand for its own gain and frequency.
TEST_F(FilterDrag, MarkerDragKeepsTheValueOfTheAxisItDidNotMoveAlong) {
  CFilter f;
  f.SetGraphSize(kPlot);
  f.SetFreq(1000);
  f.SetGainIndex(360);
  const CPoint c = f.m_rcMarker.CenterPoint();
  f.BeginDrag(c);
  EXPECT_TRUE(f.DragMarker(c + CPoint(1, 0)));
  EXPECT_EQ(f.GetGainIndex(), 360);
  EXPECT_GT(f.GetFreq(), 1000);
  const int freq = f.GetFreq();
  EXPECT_TRUE(f.DragMarker(c + CPoint(1, -1)));
  EXPECT_EQ(f.GetFreq(), freq);
  EXPECT_GT(f.GetGainIndex(), 360);
}

// The handle keeps the place where it was taken under the pointer; the bandwidth edge lies 10 px
// inside the handle's centre.
TEST(FilterGeometry, BandwidthHandleDrag) {
  CFilter f;
  f.SetGraphSize(kPlot);
  f.m_bHighHandleGrabbed = TRUE;
  f.BeginBandwidthDrag(CPoint(445, 118));            // the centre of the high-side handle
  EXPECT_TRUE(f.DragBandwidthHandle(At(458, 0)));   // edge at 2000 Hz: one octave above 1000 Hz
  EXPECT_DOUBLE_EQ(f.GetBandwidth(), 1.0);
  EXPECT_TRUE(f.IsChanged());
  EXPECT_TRUE(f.DragBandwidthHandle(At(682, 0)));
  EXPECT_DOUBLE_EQ(f.GetBandwidth(), 3.0);
  EXPECT_TRUE(f.DragBandwidthHandle(At(110, 0)));   // below the band: narrowest
  EXPECT_DOUBLE_EQ(f.GetBandwidth(), 0.05);

  f.m_bHighHandleGrabbed = FALSE;
  f.m_bLowHandleGrabbed = TRUE;
  f.BeginBandwidthDrag(f.m_rcLowHandle.CenterPoint());
  EXPECT_TRUE(f.DragBandwidthHandle(At(214, 0)));   // edge at 200 Hz: 2.32 octaves below
  EXPECT_NEAR(f.GetBandwidth(), 2.32, 1e-12);
  EXPECT_EQ(f.GetBandwidthIndex(), 227);

  f.m_bLowHandleGrabbed = FALSE;
  f.StepSentFreq(FALSE);
  EXPECT_TRUE(f.DragBandwidthHandle(At(448, 0)));   // nothing grabbed: nothing changes
  EXPECT_NEAR(f.GetBandwidth(), 2.32, 1e-12);
  EXPECT_FALSE(f.IsChanged());
}

// A handle taken anywhere stays under the pointer: after a move of the pointer the handle, drawn
// anew for the snapped bandwidth, is within a pixel of where the pointer took it to (not the 10
// pixels between the handle and the edge it stands for).
TEST(FilterGeometry, TheGrabbedHandleStaysUnderThePointer) {
  for (bool low : {true, false})
    for (int dx : {-20, -1, 1, 20})
      for (int index : {50, 95, 200}) {
        CFilter f;
        f.SetGraphSize(kPlot);
        f.SetBandwidthIndex(index);
        (low ? f.m_bLowHandleGrabbed : f.m_bHighHandleGrabbed) = TRUE;
        const CRect& handle = low ? f.m_rcLowHandle : f.m_rcHighHandle;
        const CPoint taken = handle.TopLeft() + CPoint(low ? 6 : 1, 3);
        const CPoint start = handle.TopLeft();
        f.BeginBandwidthDrag(taken);
        f.DragBandwidthHandle(taken + CPoint(dx, 0));
        EXPECT_NEAR(handle.left, start.x + dx, 1) << (low ? "low " : "high ") << dx << " from " << index;
      }
}

TEST_F(FilterDrag, HighPassDragStopsAtTwentyHertzAndAtItsLowPass) {
  CFilter hp;
  MakePassFilter(hp, CFilter::TYPE_HPF, 1000);
  hp.BeginDrag(hp.m_rcMarker.CenterPoint());
  EXPECT_TRUE(hp.DragPassFilter(At(-5, 0), 5000));
  EXPECT_EQ(hp.GetFreq(), 20);
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(hp.GetResponse()[i], 0.0);
  EXPECT_TRUE(hp.DragPassFilter(At(-5, 0), 5000));   // reported even when already at 20 Hz
  EXPECT_TRUE(hp.DragPassFilter(At(224, 0), 5000));
  EXPECT_EQ(hp.GetFreq(), 200);
  EXPECT_FALSE(hp.DragPassFilter(At(224, 0), 5000));   // same frequency: no change
  EXPECT_TRUE(hp.DragPassFilter(At(600, 0), 5000));    // past its low-pass: held there
  EXPECT_EQ(hp.GetFreq(), 5000);
  EXPECT_TRUE(hp.DragPassFilter(At(650, 0), 5000));
  EXPECT_EQ(hp.GetFreq(), 5000);
}

TEST_F(FilterDrag, LowPassDragStopsAtItsHighPassAndAtTheSubwooferLimit) {
  CFilter lp;
  MakePassFilter(lp, CFilter::TYPE_LPF, 20000);
  lp.BeginDrag(lp.m_rcMarker.CenterPoint());
  EXPECT_TRUE(lp.DragPassFilter(At(224, 0), 20));
  EXPECT_EQ(lp.GetFreq(), 200);
  EXPECT_FALSE(lp.DragPassFilter(At(224, 0), 20));   // same frequency: no change
  EXPECT_TRUE(lp.DragPassFilter(At(-30, 0), 1000));   // below its high-pass
  EXPECT_EQ(lp.GetFreq(), 1000);

  g_nCurView = SUB_OUTPUT_VIEW;
  g_bSubLpfLimitOn = TRUE;
  g_nSubLpfLimit = 500;
  EXPECT_TRUE(lp.DragPassFilter(At(448, 0), 20));
  EXPECT_EQ(lp.GetFreq(), 500);
  g_bSubLpfLimitOn = FALSE;
  EXPECT_TRUE(lp.DragPassFilter(At(448, 0), 20));
  EXPECT_EQ(lp.GetFreq(), 2000);
  g_bSubLpfLimitOn = TRUE;
  g_nCurView = SUB_OUTPUT_VIEW - 1;
  EXPECT_TRUE(lp.DragPassFilter(At(450, 0), 20));
  EXPECT_GT(lp.GetFreq(), 2000);

  CFilter band;
  EXPECT_FALSE(band.DragPassFilter(At(100, 0), 20));
}

TEST(FilterGeometry, TinyOrUnsetGraphNeverDividesByZero) {
  for (CRect rect : {CRect(), CRect(0, 0, 1, 1), CRect(0, 0, 2, 2)}) {
    CFilter f;
    f.SetGraphSize(rect);
    f.BeginDrag(CPoint(0, 0));
    f.DragMarker(CPoint(50, 50));
    f.m_bHighHandleGrabbed = TRUE;
    f.DragBandwidthHandle(CPoint(50, 50));
    EXPECT_GE(f.GetFreq(), 20);
    EXPECT_LE(f.GetFreq(), 20000);
    CFilter lp;
    MakePassFilter(lp, CFilter::TYPE_LPF, 1000);
    lp.SetGraphSize(rect);
    lp.DragPassFilter(CPoint(50, 50), 20);
    EXPECT_GE(lp.GetFreq(), 20);
    EXPECT_LE(lp.GetFreq(), 20000);
  }
}
