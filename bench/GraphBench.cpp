// The response graph's hot paths against a plain painter.
//
// A drag step schedules one coalesced repaint per frame: a mouse move updates the model and asks
// for a repaint, and the moves that arrive within one frame share a single paint of the plot. So a
// mouse move (the band's response recomputed, the repaint requested) should take under 1 % of a
// 60 Hz frame (167 us), and a frame of a drag costs its moves plus one plot paint. A full repaint
// of the output view with all eight outputs shown should take within 1.5 times the yardstick: a
// bare painter drawing eight antialiased 2-pixel polylines of 243 points on an image of the same
// size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "eq/KTVStatic.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/ui/CDC.h"
#include "platform/ui/UiPlatform.h"

namespace {

constexpr int kWidth = 718, kHeight = 324;
constexpr int kOutputs = 8;
constexpr int kShownBands = 7;
constexpr int kDraggedBand = 3;
constexpr int kMovesPerFrame = 4;   // a mouse reporting at 250 Hz against a 60 Hz screen

// The graph as a window of its own showing output 0 with the eight outputs' curves on and the
// inputs' and the effect's off, so the picture has as many curves as the yardstick; and a memory
// DC of the control's size for the repaint.
struct GraphRig {
  GraphRig() {
    graph.Create("STATIC", "", static_cast<DWORD>(WS_VISIBLE) | static_cast<DWORD>(SS_NOTIFY), CRect(0, 0, kWidth, kHeight), nullptr, 1101);
    graph.SetData(&data);
    graph.InitGraph();
    graph.SetViewMode(CKTVStatic::GRAPH_VIEW_OUTPUT);
    graph.SelectOutput(0);
    for (int k = 0; k < kOutputs; ++k) {
      CKTV_OutData* out = data.GetOutRoute().GetOutput(k);
      out->SetShown(TRUE);
      for (int b = 0; b < kShownBands; ++b) out->GetBand(b)->SetGainIndex(300 + 20 * ((b + k) % 5) - 40);
    }
    for (int i = 0; i < data.GetInRoute().GetMicCount(); ++i) data.GetInRoute().GetMic(i)->SetCurveShown(FALSE);
    data.SetCurveShown(FALSE);
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
    PumpMessages();
  }
  ~GraphRig() { graph.DestroyWindow(); }
  void Mouse(UINT message, CPoint p, UINT flags) { graph.SendMessage(message, flags, MAKELPARAM(p.x, p.y)); }
  // Hovers the dragged band's point and presses on it; returns where.
  CPoint GrabBand() {
    const CPoint centre = data.GetOutRoute().GetOutput(0)->GetBand(kDraggedBand)->m_rcMarker.CenterPoint();
    Mouse(WM_MOUSEMOVE, centre, 0);
    Mouse(WM_LBUTTONDOWN, centre, MK_LBUTTON);
    return centre;
  }
  // A point of a hand's path around the grab point, never twice the same in a row.
  static CPoint PathPoint(CPoint centre, int step) { return centre + CPoint(step % 40 - 20, step % 16 - 8); }

  // The window layer comes first: the graph loads its cursors as it is built.
  bool uiReady = (EnsureUiApplication(), true);
  CKTV_Data data;
  CKTVStatic graph;
  CBitmap bitmap;   // outlives the DC drawing into it
  CDC dc;
};

// One mouse move of a drag, as the window receives it.
void BM_DragStep(benchmark::State& state) {
  GraphRig rig;
  const CPoint centre = rig.GrabBand();
  int step = 0;
  for (auto _ : state) rig.Mouse(WM_MOUSEMOVE, GraphRig::PathPoint(centre, ++step), MK_LBUTTON);
  if (!rig.graph.IsChangePending()) state.SkipWithError("the moves changed nothing");
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// One frame of a drag: the moves of a frame, then the one repaint they asked for.
void BM_DragFrame(benchmark::State& state) {
  GraphRig rig;
  const CPoint centre = rig.GrabBand();
  int step = 0;
  for (auto _ : state) {
    for (int m = 0; m < kMovesPerFrame; ++m)
      rig.Mouse(WM_MOUSEMOVE, GraphRig::PathPoint(centre, ++step), MK_LBUTTON);
    PumpMessages();
    if (rig.graph.IsRedrawPending()) state.SkipWithError("the repaint did not happen");
  }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

// The whole control as a paint message draws it.
void BM_FullRepaintOutputView(benchmark::State& state) {
  GraphRig rig;
  for (auto _ : state) rig.graph.PaintControl(rig.dc);
}
BENCHMARK(BM_FullRepaintOutputView)->Unit(benchmark::kMicrosecond);

// The yardstick: eight antialiased 2-pixel polylines of 243 points, nothing else.
void BM_PlainPolylinesYardstick(benchmark::State& state) {
  EnsureUiApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPolygonF lines[kOutputs];
  for (int k = 0; k < kOutputs; ++k)
    for (int i = 0; i < 243; ++i)
      lines[k] << QPointF(35 + i * 2.77, 108 + 30 * std::sin(i / (10.0 + k)));
  for (auto _ : state) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(35, 10, 673, 294);
    for (int k = 0; k < kOutputs; ++k) {
      p.setPen(QPen(QColor(40 * k, 200, 255 - 20 * k), 2.0));
      p.drawPolyline(lines[k]);
    }
  }
}
BENCHMARK(BM_PlainPolylinesYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace
