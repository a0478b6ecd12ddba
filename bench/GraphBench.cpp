// The response graph's two hot paths against a plain painter. A drag step (band response and the
// channel's sum recomputed, the plot redrawn) should take under 1 % of a 60 Hz frame (167 us);
// a full repaint of the output view with all eight curves within 1.5 times the yardstick: a bare
// painter drawing the same number of antialiased 243-point polylines on an image of the same size.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "eq/DcGraphCanvas.h"
#include "eq/KTVStatic.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "platform/ui/CDC.h"
#include "platform/ui/UiPlatform.h"

namespace {

constexpr int kWidth = 718, kHeight = 324;
constexpr int kOutputs = 8;

struct GraphRig {
  GraphRig() {
    graph.SetData(&data);
    graph.InitGraph();
    graph.SetViewMode(CKTVStatic::GRAPH_VIEW_OUTPUT);
    graph.SelectOutput(0);
    for (int k = 0; k < kOutputs; ++k) {
      CKTV_OutData* out = data.GetOutRoute().GetOutput(k);
      out->SetShown(TRUE);
      for (int b = 0; b < 7; ++b) out->GetBand(b)->SetGainIndex(300 + 20 * ((b + k) % 5) - 40);
    }
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
  }
  // The window layer comes first: the graph loads its cursors as it is built.
  bool uiReady = (EnsureUiApplication(), true);
  CKTV_Data data;
  CKTVStatic graph;
  CBitmap bitmap;   // outlives the DC drawing into it
  CDC dc;
};

void BM_DragStep(benchmark::State& state) {
  GraphRig rig;
  DcGraphCanvas canvas(rig.dc, rig.graph.GetGraphRect());
  CFilter* band = rig.data.GetOutRoute().GetOutput(0)->GetBand(3);
  const CPoint centre = band->m_rcMarker.CenterPoint();
  band->BeginDrag(centre);
  int step = 0;
  for (auto _ : state) {
    const CPoint p = centre + CPoint(step % 40 - 20, (step % 16) - 8);
    ++step;
    benchmark::DoNotOptimize(band->DragMarker(p));
    rig.graph.PaintView(canvas);
  }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

void BM_FullRepaintOutputView(benchmark::State& state) {
  GraphRig rig;
  DcGraphCanvas canvas(rig.dc, rig.graph.GetGraphRect());
  for (auto _ : state) {
    rig.graph.PaintFrame(canvas);
    rig.graph.PaintView(canvas);
  }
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
