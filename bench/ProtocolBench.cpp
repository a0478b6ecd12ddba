// The link's per-exchange work: one scan of the program's change flags (every idle poll and every
// accepted reply runs one), building a whole output block frame, and taking in the longest reply.
#include <benchmark/benchmark.h>

#include <memory>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"

namespace {

void BM_IdleScan(benchmark::State& state) {
  auto model = std::make_unique<CKTV_Data>();
  model->SetAllChanged(FALSE);
  for (int i = 0; i < 1000; ++i) model->BuildNextChangedFrame();  // nothing left pending
  for (auto _ : state) benchmark::DoNotOptimize(model->BuildNextChangedFrame());
}
BENCHMARK(BM_IdleScan);

// The last output's level changes before every scan: the longest walk that finds something.
void BM_ScanToLastOutput(benchmark::State& state) {
  auto model = std::make_unique<CKTV_Data>();
  CKTV_OutData& last = *model->GetOutRoute().GetOutput(7);
  BYTE volume = 0;
  for (auto _ : state) {
    last.SetVolume(++volume);
    benchmark::DoNotOptimize(model->BuildNextChangedFrame());
  }
}
BENCHMARK(BM_ScanToLastOutput);

void BM_OutputBlockFrame(benchmark::State& state) {
  auto model = std::make_unique<CKTV_Data>();
  for (auto _ : state) benchmark::DoNotOptimize(model->BuildOutputBlockFrame(7, 0));
}
BENCHMARK(BM_OutputBlockFrame);

// A 134-byte output block reply fed in 64-byte pieces, as USB delivers it, and dispatched.
void BM_ReceiveOutputBlock(benchmark::State& state) {
  InitLinkBuffers();
  g_nLinkType = LINK_USB;
  auto engine = std::make_unique<CKTVCommand>();
  BYTE payload[120] = {};
  const DeviceFrame reply = MakeDeviceFrame({REPLY_DATA, 1, 0, BLOCK_OUTPUT, 3, 0, 0}, payload, 120);
  const BYTE zeros[8] = {};
  const DeviceFrame request = MakeDeviceFrame({CMD_READ, 1, 0, BLOCK_OUTPUT, 3, 0, 0}, zeros, 8);
  for (auto _ : state) {
    engine->QueueFrame(request);
    for (size_t at = 0; at < reply.size(); at += 64)
      engine->FeedReceivedBytes(LINK_USB, reply.data() + at,
                                static_cast<int>(std::min<size_t>(64, reply.size() - at)));
  }
  g_nLinkType = LINK_NONE;
}
BENCHMARK(BM_ReceiveOutputBlock);

}  // namespace
