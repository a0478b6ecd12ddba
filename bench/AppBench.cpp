// The whole application window (offscreen) against the simulated processor over TCP, with the
// event loop waiting for events as the application's own loop does:
// - a read of all 24 programs, from the call to the save dialog that follows the last program,
//   against the bare round trips of the very exchanges the window made (all the network link's
//   pacing allows: a read of all programs carries no bulk-mode pause), and against the same
//   round trips handed over as a window and a link worker must: run on a thread that the window's
//   thread wakes, which wakes the window's event loop when the last reply is in;
// - what an open, idle link costs in CPU, against the same stretch with the window shown and no
//   link open.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "bench/support/BareRoundTrips.h"
#include "bench/support/ProcessCpu.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "platform/devices/TcpClient.h"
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

// What a read costs outside its exchanges: from the call to the processor receiving the first
// frame (queueing and the worker waking), and from the processor receiving the last request to
// the save dialog (the last round trip and the window waking).
struct ReadEnds {
  double headUs = 0;
  double tailUs = 0;
};

ReadEnds EndsOfRead(const std::vector<sim::ReceivedFrame>& received, size_t mark,
                    std::chrono::steady_clock::time_point started, double windowMs) {
  size_t last = mark;
  while (last + 1 < received.size() && !IsLastRequestOfReadAll(received[last].frame)) ++last;
  if (mark >= received.size()) return {};
  const auto us = [](auto span) { return std::chrono::duration<double, std::micro>(span).count(); };
  const double head = us(received[mark].at - started);
  return {head, 1000.0 * windowMs - us(received[last].at - started)};
}

// The bare round trips a few times over, the fastest kept: what the pacing allows is the least the
// exchanges take, and a slower run is the machine's doing, not the link's.
constexpr int kBareRuns = 3;

// The least of kBareRuns runs of `runMs`; negative when a run failed.
template <typename Run>
double FastestOfRunsMs(Run runMs) {
  double fastest = -1;
  for (int run = 0; run < kBareRuns; ++run) {
    const double ms = runMs();
    if (ms <= 0) return -1;
    if (fastest < 0 || ms < fastest) fastest = ms;
  }
  return fastest;
}

double FastestBareRoundTripsMs(int port, const std::vector<FrameBytes>& frames) {
  if (frames.empty()) return -1;
  return FastestOfRunsMs([&] { return 1000.0 * BareRoundTripSeconds(port, frames); });
}

// The round trips on a thread of their own, asleep until the window's thread wakes it, as the
// window's call wakes the link's worker; the last reply in, it wakes the window's event loop, as
// the worker's last message does. The two hand-overs are what a window and a worker cannot do
// without; the least they take on this machine is part of the yardstick.
constexpr int kHandOverSettleMs = 50;  // the thread is asleep, as an idle link's worker is
constexpr int kConnectTimeoutMs = 1000;

double HandedOverRoundTripsMs(int port, const std::vector<FrameBytes>& frames) {
  TcpClient client;
  if (frames.empty() || !client.Connect("127.0.0.1", port, kConnectTimeoutMs)) return -1;
  std::mutex lock;
  std::condition_variable wake;
  bool go = false;
  bool exchanged = false;
  QEventLoop loop;
  std::thread exchanges([&] {
    {
      std::unique_lock waiting(lock);
      wake.wait(waiting, [&] { return go; });
    }
    exchanged = RunBareExchanges(client, frames);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(kHandOverSettleMs));
  const auto started = std::chrono::steady_clock::now();
  {
    std::lock_guard waking(lock);
    go = true;
  }
  wake.notify_one();
  loop.exec();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  exchanges.join();
  return exchanged ? ms : -1;
}

double FastestHandedOverRoundTripsMs(int port, const std::vector<FrameBytes>& frames) {
  return FastestOfRunsMs([&] { return HandedOverRoundTripsMs(port, frames); });
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration times the window's read and then the bare round trips of its exchanges, back to
// back, so both meet the same load, and against the same server thread; the medians keep a moment
// of a busy machine from deciding. The link waits as the device paces it, as a user's does.
void BM_AppReadAllProgramsOverTcp(benchmark::State& state) {
  AppHarness app(LINK_NET, "bench-read-all", LinkTiming());
  if (!app.created) {
    state.SkipWithError("the window was not built");
    return;
  }
  std::vector<double> windowMs, bareMs, ratios, heads, tails, handedOverMs, handedOverRatios;
  size_t frames = 0;
  for (auto _ : state) {
    // The simulator serves one connection at a time. Each pair connects the window afresh and
    // closes it for the bare round trips, so that both talk to the very same server thread: a
    // server of their own was placed apart by the scheduler and answered up to twice as slowly.
    if (!app.ConnectAndRead() || !app.WaitForLinkIdle()) {
      state.SkipWithError("the window did not connect");
      return;
    }
    RunEventLoopFor(kSettleMs);  // the window has painted what the connection brought
    SaveDialogWatch watch;  // takes the messages from the harness's sink until the pair ends
    // A read of its own first, so that the measured one meets the machine as warm as the bare
    // round trips that follow it do.
    app.window->ReadAllPrograms();
    if (!watch.WaitForDialog(kReadBoundMs)) {
      state.SkipWithError("the read did not end");
      return;
    }
    const size_t mark = app.processor.Received().size();
    const auto started = std::chrono::steady_clock::now();
    app.window->ReadAllPrograms();
    if (!watch.WaitForDialog(kReadBoundMs)) {
      state.SkipWithError("the read did not end");
      return;
    }
    const double window = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    app.window->Disconnect();
    const std::vector<FrameBytes> read = ExchangesOfRead(app.processor.Received(), mark);
    frames = read.size();
    const double bare = FastestBareRoundTripsMs(g_nNetPort, read);
    const double handedOver = FastestHandedOverRoundTripsMs(g_nNetPort, read);
    if (bare <= 0 || handedOver <= 0) {
      state.SkipWithError("the bare round trips failed");
      return;
    }
    const ReadEnds ends = EndsOfRead(app.processor.Received(), mark, started, window);
    heads.push_back(ends.headUs);
    tails.push_back(ends.tailUs);
    windowMs.push_back(window);
    bareMs.push_back(bare);
    ratios.push_back(window / bare);
    handedOverMs.push_back(handedOver);
    handedOverRatios.push_back(window / handedOver);
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["window_ms"] = Median(windowMs);
  state.counters["ratio"] = Median(ratios);
  // The fastest window read against the fastest bare run of the whole benchmark: each at its
  // least, as the yardstick is.
  state.counters["ratio_of_fastest"] = *std::min_element(windowMs.begin(), windowMs.end()) /
                                       *std::min_element(bareMs.begin(), bareMs.end());
  state.counters["handed_over_ms"] = Median(handedOverMs);
  state.counters["ratio_handed_over"] = Median(handedOverRatios);
  state.counters["head_us"] = Median(heads);
  state.counters["tail_us"] = Median(tails);
}
BENCHMARK(BM_AppReadAllProgramsOverTcp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(31);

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
  AppHarness app(LINK_NET, "bench-idle", LinkTiming());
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

// A connect against a processor that leaves the reads of the music inputs and the route
// unanswered may take one reply time-out and the grace after a drop longer than against one that
// answers them, and no more. Each iteration connects to both, back to back, on the link given, as
// the device paces it.
int ReplyTimeoutOfAProgramReadMs(int link, const LinkTiming& t) {
  switch (link) {
    case LINK_SERIAL: return t.serialProgressReplyWaitMs;  // its frames move the progress bar
    case LINK_USB: return t.usbWaitMs;
    default: return t.netReceiveTimeoutMs;
  }
}

double ConnectMs(AppHarness& app) {
  const auto started = std::chrono::steady_clock::now();
  if (!app.ConnectAndRead()) return -1;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  app.window->Disconnect();
  return ms;
}

// How long the link waited on the unanswered music read: from the processor receiving it to the
// processor receiving the next frame.
double UnansweredWaitMs(const std::vector<sim::ReceivedFrame>& received) {
  for (size_t i = 0; i + 1 < received.size(); ++i) {
    const sim::Frame& f = received[i].frame;
    if (f.cmd == CMD_READ && f.type == BLOCK_INPUT && f.b8 == 1)
      return std::chrono::duration<double, std::milli>(received[i + 1].at - received[i].at).count();
  }
  return -1;
}

void BM_AppConnectToAProcessorThatDoesNotAnswerTheMusicReads(benchmark::State& state) {
  const int link = static_cast<int>(state.range(0));
  AppHarness app(link, std::string("bench-connect-") + LinkName(link), LinkTiming());
  if (!app.created) {
    state.SkipWithError("the window was not built");
    return;
  }
  std::vector<double> answered, unanswered, extra, waited;
  for (auto _ : state) {
    app.processor.SetUnknownRequests({});
    const double normal = ConnectMs(app);
    app.processor.SetUnknownRequests({.musicAndRouteReads = true});
    app.processor.ClearLog();
    const double without = ConnectMs(app);
    waited.push_back(UnansweredWaitMs(app.processor.Received()));
    if (normal <= 0 || without <= 0) {
      state.SkipWithError("the window did not connect");
      return;
    }
    answered.push_back(normal);
    unanswered.push_back(without);
    extra.push_back(without - normal);
  }
  state.counters["answered_ms"] = Median(answered);
  state.counters["unanswered_ms"] = Median(unanswered);
  state.counters["extra_ms"] = Median(extra);
  state.counters["max_extra_ms"] = *std::max_element(extra.begin(), extra.end());
  state.counters["reply_timeout_ms"] = ReplyTimeoutOfAProgramReadMs(link, app.Timing());
  state.counters["allowed_extra_ms"] =
      ReplyTimeoutOfAProgramReadMs(link, app.Timing()) + std::max(app.Timing().droppedReplyGraceMs, app.Timing().resentReplyGraceMs);
  state.counters["unanswered_wait_ms"] = Median(waited);
}
BENCHMARK(BM_AppConnectToAProcessorThatDoesNotAnswerTheMusicReads)
    ->Arg(LINK_NET)
    ->Arg(LINK_SERIAL)
    ->Arg(LINK_USB)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
