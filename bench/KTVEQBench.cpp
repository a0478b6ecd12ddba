// A channel's curve sum: every band edit and every lock change redraws the channel's summed curve
// (eleven filters over 241 points for a microphone), within the graph's 16 ms frame.
#include <benchmark/benchmark.h>

#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/MIC_InData.h"

namespace {

const CRect kPlot(0, 0, 673, 294);

void BM_MicCurveSum(benchmark::State& state) {
  CKTVEQ set;
  set.BuildBands(FALSE, 11, 3, 0);
  for (int i = 0; i < 9; ++i) set.GetAt(i)->SetGainIndex(300 + 10 * (i - 4));
  set.GetHPF()->SetFreq(80);
  set.CalcResponse(kPlot);
  for (auto _ : state) {
    set.CalcMicCurve();
    benchmark::DoNotOptimize(set.GetCurve()[FREQ_INDEX_1K].y);
  }
}
BENCHMARK(BM_MicCurveSum);

// A band edit as the page does it: the band's own response, then the channel's curve.
void BM_MicBandEditAndCurve(benchmark::State& state) {
  CMIC_InData mic;
  mic.SetGraphRect(kPlot);
  int gain = 300;
  for (auto _ : state) {
    gain = gain == 400 ? 200 : gain + 1;
    mic.GetFilter(4)->SetGainIndex(gain);
    mic.UpdateCurve();
    benchmark::DoNotOptimize(mic.GetCurve()[FREQ_INDEX_1K].y);
  }
}
BENCHMARK(BM_MicBandEditAndCurve);
}  // namespace
