// The links against the simulated processor answering at once, with the timings the device
// expects: a bulk read of all 24 programs over TCP (against the bare round trips the same frames
// cost, which is all the network link's pacing allows), a program recall whose bulk-mode bracket
// sets a floor of two 4000 ms pauses, and what an open, idle link costs in CPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

#include "bench/support/BareRoundTrips.h"
#include "bench/support/ProcessCpu.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/NetPort.h"
#include "link/NextChangeSource.h"
#include "link/SerialPort.h"
#include "link/UsbPort.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/UserMessages.h"
#include "platform/devices/FakeHidBackend.h"
#include "sim/SimHidDevice.h"
#include "sim/SimPty.h"
#include "sim/SimTcpServer.h"

namespace {

constexpr BYTE kSetRead = 'w';

// Takes the link's posts; a transfer's end wakes whoever waits for it.
class QuietWindow : public CMessageTarget {
public:
  BOOL PostMessage(UINT message, WPARAM, LPARAM) override {
    if (message == WM_TRANSFER_END) {
      std::lock_guard lock(m_mutex);
      ++m_ends;
      m_ended.notify_all();
    }
    return TRUE;
  }
  bool WaitForTransferEnd() {
    std::unique_lock lock(m_mutex);
    const bool ended = m_ended.wait_for(lock, std::chrono::seconds(120), [this] { return m_ends > 0; });
    m_ends = 0;
    return ended;
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_ended;
  int m_ends = 0;
};

// The main window's next-change entry with nothing edited: the meters request.
class Scanner : public NextChangeSource {
public:
  // Connecting clears the change flags, as the main window does.
  Scanner(CKTV_Data& data, CKTVCommand& command) : m_data(data), m_command(command) { m_data.SetAllChanged(FALSE); }
  void QueueNextChange() override { m_command.QueueFrame(m_data.BuildNextChangedFrame()); }
  void QueuePendingChange() override { m_command.QueueFrame(m_data.BuildPendingChangeFrame()); }

private:
  CKTV_Data& m_data;
  CKTVCommand& m_command;
};

// The frames of the main window's read of all programs, 13 per program, with the progress marks
// the main window gives them.
std::vector<std::unique_ptr<CSendData>> ReadAllProgramsFrames(CKTV_Data& data) {
  const BYTE request[18] = {};
  std::vector<std::unique_ptr<CSendData>> frames;
  auto add = [&](DeviceFrame frame) {
    auto unit = std::make_unique<CSendData>(std::move(frame));
    unit->SetShowProgress(TRUE);
    unit->SetProgressPos(static_cast<int>(frames.size()));
    frames.push_back(std::move(unit));
  };
  for (int n = 1; n <= PROGRAM_SLOTS; ++n) {
    add(data.BuildRequestFrame(n, BLOCK_EFFECT, 0, kSetRead));
    add(data.BuildPayloadFrame(CMD_LOCK_READ, n, LOCK_ITEM_READ_ALL, request, 18));
    for (int m = 0; m < 3; ++m) add(data.BuildRequestFrame(n, m == 0 ? BLOCK_INPUT : BLOCK_MIC, static_cast<BYTE>(m), kSetRead));
    for (int o = 0; o < 8; ++o) add(data.BuildRequestFrame(n, BLOCK_OUTPUT, static_cast<BYTE>(o), kSetRead));
  }
  frames.back()->SetReadEnd(TRUE);
  return frames;
}

// The main window's recall of a stored program: bulk mode on, the program number, 14 reads, off.
int QueueRecall(CKTV_Data& data, CKTVCommand& command, int n) {
  CSingleLock lock(&g_csLink);
  const BYTE request[18] = {};
  const BYTE program = static_cast<BYTE>(n);
  command.QueueFrame(data.BuildBulkModeFrame(TRUE));
  command.QueueFrame(data.BuildSystemBytesFrame(0, SYS_ITEM_PROGRAM, &program, 1));
  command.QueueFrame(data.BuildPayloadFrame(CMD_LOCK_READ, n, LOCK_ITEM_READ, request, 18));
  command.QueueFrame(data.BuildPayloadFrame(CMD_LOCK_READ, 27, LOCK_ITEM_READ, request, 18));
  for (int m = 0; m < 3; ++m) command.QueueFrame(data.BuildRequestFrame(n, m == 0 ? BLOCK_INPUT : BLOCK_MIC, static_cast<BYTE>(m), 0));
  command.QueueFrame(data.BuildRequestFrame(n, BLOCK_EFFECT, 0, 0));
  for (int o = 0; o < 8; ++o) command.QueueFrame(data.BuildRequestFrame(n, BLOCK_OUTPUT, static_cast<BYTE>(o), 0));
  command.QueueFrame(data.BuildBulkModeFrame(FALSE))->SetWriteEnd(TRUE);
  return 18;
}

struct NetRig {
  NetRig() : server(processor), scanner(data, command) {
    InitLinkBuffers();
    g_nLinkType = LINK_NET;
    server.Start();
    g_strNetAddress = "127.0.0.1";
    g_nNetPort = server.Port();
    command.SetOwnerWnd(&window);
    port.Attach(&command, &window, &scanner);
  }
  ~NetRig() {
    port.Close();
    g_nLinkType = LINK_NONE;
  }
  sim::Processor processor;
  sim::TcpServer server;
  QuietWindow window;
  CKTV_Data data;
  CKTVCommand command;
  Scanner scanner;
  CNetPort port;
};

std::vector<FrameBytes> BytesOf(const std::vector<std::unique_ptr<CSendData>>& frames) {
  std::vector<FrameBytes> bytes;
  for (const auto& frame : frames) bytes.emplace_back(frame->GetBytes(), frame->GetBytes() + frame->GetLength());
  return bytes;
}

// The read of all programs over the network link, against the bare round trips of the same frames
// measured in the same run: the ratio is what the link adds.
void BM_ReadAllProgramsOverTcp(benchmark::State& state) {
  NetRig rig;
  if (!rig.port.Open() || !rig.port.StartThread()) {
    state.SkipWithError("the network link did not open");
    return;
  }
  // The simulator takes one connection at a time: the bare round trips get a server of their own
  // in front of the same processor.
  sim::TcpServer bareServer(rig.processor);
  if (!bareServer.Start()) {
    state.SkipWithError("no server for the bare round trips");
    return;
  }
  double linkSeconds = 0, bareSeconds = 0;
  size_t frames = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<CSendData>> read = ReadAllProgramsFrames(rig.data);
    frames = read.size();
    const double bare = BareRoundTripSeconds(bareServer.Port(), BytesOf(read));
    if (bare < 0) {
      state.SkipWithError("the bare round trips failed");
      return;
    }
    bareSeconds += bare;
    const auto started = std::chrono::steady_clock::now();
    {
      CSingleLock lock(&g_csLink);
      for (auto& unit : read) rig.command.QueueFrame(std::move(unit));
    }
    if (!rig.window.WaitForTransferEnd()) state.SkipWithError("the read did not finish");
    linkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["bare_ms"] = 1000.0 * bareSeconds / static_cast<double>(state.iterations());
  state.counters["link_ms"] = 1000.0 * linkSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = bareSeconds > 0 ? linkSeconds / bareSeconds : 0;
}
BENCHMARK(BM_ReadAllProgramsOverTcp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: the two bulk-mode pauses (2 x 4000 ms); everything else is round trips.
void BM_RecallProgramOverTcp(benchmark::State& state) {
  NetRig rig;
  if (!rig.port.Open() || !rig.port.StartThread()) {
    state.SkipWithError("the network link did not open");
    return;
  }
  for (auto _ : state) {
    QueueRecall(rig.data, rig.command, 5);
    if (!rig.window.WaitForTransferEnd()) state.SkipWithError("the recall did not finish");
  }
  state.counters["floor_ms"] = 2.0 * LinkTiming().bulkModePauseMs;
}
BENCHMARK(BM_RecallProgramOverTcp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// CPU time of the whole process (link worker and simulator) per second of an open, idle link.
template <typename Rig>
void MeasureIdle(benchmark::State& state, Rig& rig) {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // past the first exchanges
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    cpu += ProcessCpuSeconds() - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  }
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
  state.counters["polls_per_s"] = static_cast<double>(rig.processor.Received().size()) / (wall + 0.2);
}

void BM_IdleNetLink(benchmark::State& state) {
  NetRig rig;
  if (!rig.port.Open() || !rig.port.StartThread()) {
    state.SkipWithError("the network link did not open");
    return;
  }
  MeasureIdle(state, rig);
}
BENCHMARK(BM_IdleNetLink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

struct UsbRig {
  UsbRig() : hid(processor, backend), scanner(data, command), port(&backend) {
    InitLinkBuffers();
    g_nLinkType = LINK_USB;
    command.SetOwnerWnd(&window);
    port.Attach(&command, &window, &scanner);
  }
  ~UsbRig() {
    port.Close();
    g_nLinkType = LINK_NONE;
  }
  sim::Processor processor;
  FakeHidBackend backend;
  sim::HidLink hid;
  QuietWindow window;
  CKTV_Data data;
  CKTVCommand command;
  Scanner scanner;
  CUsbPort port;
};

void BM_IdleUsbLink(benchmark::State& state) {
  UsbRig rig;
  if (!rig.port.Open() || !rig.port.StartThread()) {
    state.SkipWithError("the USB link did not open");
    return;
  }
  MeasureIdle(state, rig);
}
BENCHMARK(BM_IdleUsbLink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

struct SerialRig {
  SerialRig() : pty(processor), scanner(data, command) {
    InitLinkBuffers();
    g_nLinkType = LINK_SERIAL;
    pty.Start();
    command.SetOwnerWnd(&window);
    port.Attach(&command, &window, &scanner);
  }
  ~SerialRig() {
    port.ClosePort();
    g_nLinkType = LINK_NONE;
  }
  sim::Processor processor;
  sim::PtyLink pty;
  QuietWindow window;
  CKTV_Data data;
  CKTVCommand command;
  Scanner scanner;
  CSerialPort port;
};

void BM_IdleSerialLink(benchmark::State& state) {
  SerialRig rig;
  if (!rig.port.InitPort(&rig.window, rig.pty.SlavePath().c_str()) || !rig.port.StartMonitoring()) {
    state.SkipWithError("the serial link did not open");
    return;
  }
  MeasureIdle(state, rig);
}
BENCHMARK(BM_IdleSerialLink)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
