#pragma once
// The whole application window (offscreen) against a simulated processor on one of the three
// links: TCP on loopback, a serial line over a pseudo-terminal, or USB through the fake HID
// backend. Header only: a test or benchmark program that includes it links mainwnd, sim and res.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/SendData.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "platform/devices/FakeHidBackend.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimHidDevice.h"
#include "sim/SimProcessor.h"
#include "sim/SimPty.h"
#include "sim/SimTcpServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestLinkTiming.h"

inline const char* LinkName(int linkType) {
  switch (linkType) {
    case LINK_SERIAL: return "Serial";
    case LINK_USB: return "Usb";
    default: return "Tcp";
  }
}

// The main window, counting the link's idle scans: scans of the model for changes, made with the
// send queue empty and no reply awaited, that found nothing left to send and queued the meters
// poll instead (the link scans one time after another, on its worker thread).
class IdleCountingWindow : public CSabrelDlg {
public:
  void QueueNextChange() override {
    CSingleLock lock(&g_csLink);
    // Until the window has taken a program read the link polls the meters without a scan.
    const bool scans = !m_Transfers.ProgramReadPending();
    CSabrelDlg::QueueNextChange();
    if (scans && OnlyTheMetersQueued()) m_idleScans.fetch_add(1);
  }
  int IdleScans() const { return m_idleScans.load(); }

private:
  bool OnlyTheMetersQueued() {
    const CSendData* head = m_Command.GetQueueHead();
    if (m_Command.GetQueueCount() != 1 || head->GetLength() <= FRAME_POS_CHANNEL) return false;
    const BYTE* f = head->GetBytes();
    return f[FRAME_POS_COMMAND] == CMD_READ && f[FRAME_POS_TYPE] == BLOCK_SYSTEM && f[FRAME_POS_CHANNEL] == SYS_ITEM_METERS;
  }

  std::atomic<int> m_idleScans{0};
};

class AppHarness {
public:
  static constexpr BYTE kDeviceId = 1;

  // configName: a folder of the test's own for what a connection remembers. Every port of the
  // window waits as `timing` says: the device's own waits only where a test is about them.
  AppHarness(int linkType, const std::string& configName, const LinkTiming& timing = WindowTestTiming())
      : m_linkType(linkType) {
    setenv("SABREL_CONFIG_DIR", (ScratchDir() + configName).c_str(), 1);
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    InitLinkBuffers();
    StartTransport();
    auto counting = std::make_unique<IdleCountingWindow>();
    m_idleCounting = counting.get();
    window = std::move(counting);
    if (m_linkType == LINK_USB) window->m_UsbPort.SetBackend(&m_hidBackend);
    SetTiming(timing);
    created = window->Create(CSabrelDlg::IDD);
    if (created) window->ShowWindow(SW_SHOW);
    PumpMessages();
  }
  ~AppHarness() {
    if (!window) return;
    window->Disconnect();
    PumpMessages();
    window->DestroyWindow();
    window.reset();
  }
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  int LinkType() const { return m_linkType; }
  const LinkTiming& Timing() const { return m_timing; }
  void SetTiming(const LinkTiming& timing) {
    m_timing = timing;
    window->m_NetPort.SetTiming(timing);
    window->m_SerialPort.SetTiming(timing);
    window->m_UsbPort.SetTiming(timing);
  }
  CString PortPath() const { return m_pty ? CString(m_pty->SlavePath().c_str()) : CString(); }

  // Opens the link as the connection dialog would and starts the initial reads.
  bool Connect() { return window->ConnectWith(m_linkType, PortPath(), kDeviceId) != FALSE; }

  // The end of a transfer: its announcement seen and the window usable again.
  bool WaitForTransferEnd(int boundMs = 60000) {
    return PumpUntil([&] { return window->IsWindowEnabled() && CountText(EndOfTransferText()) > 0; }, boundMs);
  }
  // Connects and waits for the initial read to end; the announcement is taken off the record.
  bool ConnectAndRead() {
    if (!Connect() || !WaitForTransferEnd()) return false;
    sink.Clear();
    return true;
  }
  // Every change made before the call has reached the processor and been answered: a scan begun
  // after the call found nothing left to send. The second idle scan counted from the call began
  // after it (the first may have begun before). What the processor received cannot tell: a meters
  // read sent again after a spoiled reply looks like a new poll, while an edit queued behind it
  // has not gone out.
  bool WaitForLinkIdle(int boundMs = 60000) {
    const int mark = m_idleCounting->IdleScans();
    return PumpUntil([&] { return m_idleCounting->IdleScans() >= mark + 2; }, boundMs);
  }
  int MetersReadsSince(size_t mark) const {
    const std::vector<sim::ReceivedFrame> received = processor.Received();
    int reads = 0;
    for (size_t i = mark; i < received.size(); ++i) {
      const sim::Frame& f = received[i].frame;
      reads += f.cmd == CMD_READ && f.type == BLOCK_SYSTEM && f.b8 == SYS_ITEM_METERS ? 1 : 0;
    }
    return reads;
  }

  static CString EndOfTransferText() { return g_bChinese ? CString("数据传输结束") : CString("End of data transfer"); }
  int CountText(const CString& text) const {
    int count = 0;
    for (const CString& shown : sink.Texts()) count += shown == text ? 1 : 0;
    return count;
  }

  RecordingMessageSink sink;
  sim::Processor processor;
  std::unique_ptr<CSabrelDlg> window;
  bool created = false;

private:
  void StartTransport() {
    switch (m_linkType) {
      case LINK_SERIAL:
        m_pty = std::make_unique<sim::PtyLink>(processor);
        m_pty->Start();
        break;
      case LINK_USB:
        m_hid = std::make_unique<sim::HidLink>(processor, m_hidBackend);
        break;
      default:
        m_tcp = std::make_unique<sim::TcpServer>(processor);
        m_tcp->Start();
        g_strNetAddress = "127.0.0.1";
        g_nNetPort = m_tcp->Port();
        break;
    }
  }

  int m_linkType;
  IdleCountingWindow* m_idleCounting = nullptr;  // the window
  LinkTiming m_timing;
  FakeHidBackend m_hidBackend;
  std::unique_ptr<sim::TcpServer> m_tcp;
  std::unique_ptr<sim::PtyLink> m_pty;
  std::unique_ptr<sim::HidLink> m_hid;

  // ---- Faults (app_faults): the processor leaves the link and comes back ----
public:
  // The processor's network module stops listening and drops its connection; it comes back on
  // the same port.
  void StopNetServer() { m_tcp->Stop(); }
  bool RestartNetServer() { return m_tcp->Start(g_nNetPort); }
  // The USB processor is pulled out; plugged in again it is a new device at a new path.
  void UnplugUsb() { m_hid->Device()->Unplug(); }
  void ReplugUsb() {
    m_hid.reset();
    m_hid = std::make_unique<sim::HidLink>(processor, m_hidBackend, "/dev/hidraw-sim" + std::to_string(++m_plugs));
  }

private:
  int m_plugs = 0;
};
