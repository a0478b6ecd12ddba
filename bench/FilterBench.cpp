// One band's recomputation and one drag step: a band drag recomputes its response on every mouse
// move, and the graph still has to draw the channel's curve within the same 16 ms frame.
#include <benchmark/benchmark.h>

#include "model/Filter.h"

namespace {

const CRect kPlot(35, 10, 35 + 673, 10 + 294);

void Configure(CFilter& f, int type, int kind, int slope) {
  f.SetDirectMode(type < CFilter::TYPE_HPF);
  f.SetType(type);
  f.SetKind(kind);
  f.SetSlope(slope);
  f.SetFreq(1000);
  f.SetGainIndex(360);
  f.SetGraphSize(kPlot);
}

void BM_RecalcResponse(benchmark::State& state) {
  CFilter f;
  Configure(f, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2)));
  for (auto _ : state) {
    f.RecalcResponse();
    benchmark::DoNotOptimize(f.GetResponse()[FREQ_INDEX_1K]);
  }
}
BENCHMARK(BM_RecalcResponse)
    ->ArgNames({"type", "kind", "slope"})
    ->Args({CFilter::TYPE_PEQ, 0, 0})
    ->Args({CFilter::TYPE_LOW_SHELF, 0, 1})
    ->Args({CFilter::TYPE_HPF, CFilter::KIND_LINKWITZ_RILEY, 6})
    ->Args({CFilter::TYPE_LPF, CFilter::KIND_BESSEL, 6})
    ->Args({CFilter::TYPE_LPF, CFilter::KIND_BUTTERWORTH, 5});

// The setter path the pages take: store, marker, response, flag.
void BM_SetGainIndex(benchmark::State& state) {
  CFilter f;
  Configure(f, CFilter::TYPE_PEQ, 0, 0);
  int index = 300;
  for (auto _ : state) {
    index = index == 360 ? 240 : 360;
    f.SetGainIndex(index);
    benchmark::DoNotOptimize(f.GetResponse()[0]);
  }
}
BENCHMARK(BM_SetGainIndex);

// One mouse move of a band marker drag: frequency, gain, marker, handles, response.
void BM_DragMarkerStep(benchmark::State& state) {
  CFilter f;
  Configure(f, CFilter::TYPE_PEQ, 0, 0);
  f.BeginDrag(f.m_rcMarker.CenterPoint());
  int x = 100;
  for (auto _ : state) {
    x = x >= 600 ? 100 : x + 7;
    benchmark::DoNotOptimize(f.DragMarker(CPoint(35 + x, 10 + (x % 200))));
  }
}
BENCHMARK(BM_DragMarkerStep);

// One mouse move of the heaviest pass filter: a 48 dB/oct Bessel low-pass.
void BM_DragPassFilterStep(benchmark::State& state) {
  CFilter f;
  Configure(f, CFilter::TYPE_LPF, CFilter::KIND_BESSEL, 6);
  f.BeginDrag(f.m_rcMarker.CenterPoint());
  int x = 100;
  for (auto _ : state) {
    x = x >= 600 ? 100 : x + 7;
    benchmark::DoNotOptimize(f.DragPassFilter(CPoint(35 + x, 100), 20));
  }
}
BENCHMARK(BM_DragPassFilterStep);

}  // namespace
