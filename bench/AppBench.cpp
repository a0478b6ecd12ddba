// The whole application window (offscreen) against the simulated processor over TCP, with the
// event loop waiting for events as the application's own loop does:
// - a read of all 24 programs, from the call to the save dialog that follows the last program,
//   against the bare round trips of the very exchanges the window made (all the network link's
//   pacing allows: a read of all programs carries no bulk-mode pause);
// - what an open, idle link costs in CPU, against the same stretch with the window shown and no
//   link open.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <vector>

#include "bench/support/BareRoundTrips.h"
#include "bench/support/ProcessCpu.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "sim/SimFrame.h"
#include "tests/support/AppHarness.h"

namespace {

constexpr int kReadBoundMs = 60000;
constexpr int kIdleStretchMs = 4000;
constexpr int kSettleMs = 500;  // past the first exchanges after the initial read

// Runs the event loop until quit or until boundMs; false when the bound ran out.
bool RunEventLoop(QEventLoop& loop, int boundMs) {
  bool timedOut = false;
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  bound.start(boundMs);
  loop.exec();
  return !timedOut;
}

void RunEventLoopFor(int ms) {
  QEventLoop loop;
  RunEventLoop(loop, ms);
}

// The user at the save dialog that follows a read of all programs: cancels it, and ends the
// event loop that waits for it.
class SaveDialogWatch : public RecordingMessageSink {
public:
  BOOL ChooseFileName(FileDialogRequest& request) override {
    RecordingMessageSink::ChooseFileName(request);
    ++m_dialogs;
    m_loop.quit();
    return FALSE;
  }
  bool WaitForDialog(int boundMs) {
    const int before = m_dialogs;
    RunEventLoop(m_loop, boundMs);
    return m_dialogs > before;
  }

private:
  QEventLoop m_loop;
  int m_dialogs = 0;
};

bool IsLastRequestOfReadAll(const sim::Frame& f) {
  return f.cmd == CMD_READ && f.type == BLOCK_OUTPUT && f.slot == PROGRAM_SLOTS && f.b8 == OUTPUT_COUNT - 1 &&
         f.b9 == ITEM_SET_READ;
}

// The frames the processor received from mark up to the read's last request, as they went out.
std::vector<FrameBytes> ExchangesOfRead(const std::vector<sim::ReceivedFrame>& received, size_t mark) {
  std::vector<FrameBytes> frames;
  for (size_t i = mark; i < received.size(); ++i) {
    frames.push_back(sim::EncodeFrame(received[i].frame));
    if (IsLastRequestOfReadAll(received[i].frame)) return frames;
  }
  return {};
}

void BM_AppReadAllProgramsOverTcp(benchmark::State& state) {
  AppHarness app(LINK_NET, "bench-read-all");
  if (!app.created || !app.ConnectAndRead()) {
    state.SkipWithError("the window did not connect");
    return;
  }
  // The simulator serves one connection at a time: the bare round trips get a server of their
  // own in front of the same processor.
  sim::TcpServer bareServer(app.processor);
  if (!bareServer.Start()) {
    state.SkipWithError("no server for the bare round trips");
    return;
  }
  SaveDialogWatch watch;
  double windowSeconds = 0, bareSeconds = 0;
  size_t frames = 0;
  for (auto _ : state) {
    const size_t mark = app.processor.Received().size();
    const auto started = std::chrono::steady_clock::now();
    app.window->ReadAllPrograms();
    if (!watch.WaitForDialog(kReadBoundMs)) {
      state.SkipWithError("the read did not end");
      return;
    }
    windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::vector<FrameBytes> read = ExchangesOfRead(app.processor.Received(), mark);
    frames = read.size();
    const double bare = read.empty() ? -1 : BareRoundTripSeconds(bareServer.Port(), read);
    if (bare < 0) {
      state.SkipWithError("the bare round trips failed");
      return;
    }
    bareSeconds += bare;
  }
  const auto perRead = [&](double seconds) { return 1000.0 * seconds / static_cast<double>(state.iterations()); };
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["bare_ms"] = perRead(bareSeconds);
  state.counters["window_ms"] = perRead(windowSeconds);
  state.counters["ratio"] = bareSeconds > 0 ? windowSeconds / bareSeconds : 0;
}
BENCHMARK(BM_AppReadAllProgramsOverTcp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Shares of one core over a stretch of the event loop: the whole process, and of that the
// simulated processor answering the link (a device of its own in real life).
struct CoreShare {
  double process = 0;
  double simulator = 0;
  double Program() const { return process - simulator; }
};

CoreShare CoreShareOver(int ms) {
  const double process0 = ProcessCpuSeconds();
  const double simulator0 = ThreadsCpuSeconds(sim::TcpServer::kThreadName);
  const auto wall0 = std::chrono::steady_clock::now();
  RunEventLoopFor(ms);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  return {(ProcessCpuSeconds() - process0) / wall, (ThreadsCpuSeconds(sim::TcpServer::kThreadName) - simulator0) / wall};
}

void BM_AppIdleLinkCpu(benchmark::State& state) {
  AppHarness app(LINK_NET, "bench-idle");
  if (!app.created) {
    state.SkipWithError("the window was not built");
    return;
  }
  CoreShare shown, idle;
  size_t polls = 0;
  for (auto _ : state) {
    RunEventLoopFor(kSettleMs);
    shown = CoreShareOver(kIdleStretchMs);
    if (!app.ConnectAndRead()) {
      state.SkipWithError("the window did not connect");
      return;
    }
    RunEventLoopFor(kSettleMs);
    const size_t mark = app.processor.Received().size();
    idle = CoreShareOver(kIdleStretchMs);
    polls = app.processor.Received().size() - mark;
    app.window->Disconnect();
  }
  state.counters["shown_no_link_pct"] = 100.0 * shown.process;
  state.counters["idle_link_pct"] = 100.0 * idle.process;
  state.counters["simulator_pct"] = 100.0 * idle.simulator;
  // What the open link costs the program: above the shown window, the simulator's share left out.
  state.counters["link_cost_pct"] = 100.0 * (idle.Program() - shown.Program());
  state.counters["polls_per_s"] = 1000.0 * static_cast<double>(polls) / kIdleStretchMs;
}
BENCHMARK(BM_AppIdleLinkCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
