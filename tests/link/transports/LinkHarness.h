#pragma once
// A transport under test against the simulated processor, with the command engine it feeds, a
// window that records what the link posts and next-change entries that send the edits made to
// its model and otherwise poll the meters.
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/NetPort.h"
#include "link/NextChangeSource.h"
#include "link/SerialPort.h"
#include "link/UsbPort.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/UserMessages.h"
#include "platform/devices/FakeHidBackend.h"
#include "sim/SimHidDevice.h"
#include "sim/SimProcessor.h"
#include "sim/SimPty.h"
#include "sim/SimTcpServer.h"
#include "tests/support/RecordingMessageTarget.h"
#include "tests/support/TestLinkTiming.h"

// The time after which an unanswered frame is written again, per link, with FastTiming.
inline int ReplyTimeoutMs(int link) {
  const LinkTiming t = FastTiming();
  switch (link) {
    case LINK_SERIAL: return t.serialIdleWaitMs;
    case LINK_USB: return t.usbWaitMs;
    default: return t.netReceiveTimeoutMs;
  }
}

class LinkUnderTest {
public:
  virtual ~LinkUnderTest() = default;
  virtual int Type() const = 0;
  virtual bool Open(CMessageTarget* owner) = 0;
  virtual void Start() = 0;
  virtual void Close() = 0;
  virtual bool ThreadAlive() const = 0;
};

class SerialUnderTest : public LinkUnderTest {
public:
  SerialUnderTest(sim::Processor& p, CKTVCommand* c, NextChangeSource* n, const LinkTiming& t) : m_pty(p) {
    m_pty.Start();
    m_port.Attach(c, nullptr, n);
    m_port.SetTiming(t);
  }
  int Type() const override { return LINK_SERIAL; }
  bool Open(CMessageTarget* owner) override { return m_port.InitPort(owner, m_pty.SlavePath().c_str()); }
  void Start() override { m_port.StartMonitoring(); }
  void Close() override { m_port.ClosePort(); }
  bool ThreadAlive() const override { return m_port.IsThreadAlive(); }

private:
  sim::PtyLink m_pty;
  CSerialPort m_port;
};

class UsbUnderTest : public LinkUnderTest {
public:
  UsbUnderTest(sim::Processor& p, CKTVCommand* c, NextChangeSource* n, const LinkTiming& t)
      : m_hid(p, m_backend), m_port(&m_backend), m_owner(nullptr), m_command(c), m_next(n) {
    m_port.SetTiming(t);
  }
  int Type() const override { return LINK_USB; }
  bool Open(CMessageTarget* owner) override {
    m_port.Attach(m_command, owner, m_next);
    return m_port.Open();
  }
  void Start() override { m_port.StartThread(); }
  void Close() override { m_port.Close(); }
  bool ThreadAlive() const override { return m_port.IsThreadAlive(); }
  sim::HidLink& Hid() { return m_hid; }

private:
  FakeHidBackend m_backend;
  sim::HidLink m_hid;
  CUsbPort m_port;
  CMessageTarget* m_owner;
  CKTVCommand* m_command;
  NextChangeSource* m_next;
};

class NetUnderTest : public LinkUnderTest {
public:
  NetUnderTest(sim::Processor& p, CKTVCommand* c, NextChangeSource* n, const LinkTiming& t)
      : m_server(p), m_command(c), m_next(n) {
    m_server.Start();
    m_port.SetTiming(t);
  }
  int Type() const override { return LINK_NET; }
  bool Open(CMessageTarget* owner) override {
    m_port.Attach(m_command, owner, m_next);
    g_strNetAddress = "127.0.0.1";
    g_nNetPort = m_server.Port();
    return m_port.Open();
  }
  void Start() override { m_port.StartThread(); }
  void Close() override { m_port.Close(); }
  bool ThreadAlive() const override { return m_port.IsThreadAlive(); }
  sim::TcpServer& Server() { return m_server; }

private:
  sim::TcpServer m_server;
  CNetPort m_port;
  CKTVCommand* m_command;
  NextChangeSource* m_next;
};

// Engine, window, simulator and the link of one type, wired as the main window wires them.
class LinkHarness : public NextChangeSource {
public:
  explicit LinkHarness(int linkType, const LinkTiming& timing = FastTiming()) {
    InitLinkBuffers();
    g_nLinkType = linkType;
    m_command.SetOwnerWnd(&window);
    model.SetAllChanged(FALSE);
    switch (linkType) {
      case LINK_SERIAL: m_link = std::make_unique<SerialUnderTest>(processor, &m_command, this, timing); break;
      case LINK_USB: m_link = std::make_unique<UsbUnderTest>(processor, &m_command, this, timing); break;
      default: m_link = std::make_unique<NetUnderTest>(processor, &m_command, this, timing); break;
    }
  }
  ~LinkHarness() override {
    m_link->Close();
    g_nLinkType = LINK_NONE;
  }

  // As the main window's: the model's next change, else the meters request, built and queued in
  // one hold of g_csLink.
  void QueueNextChange() override {
    CSingleLock lock(&g_csLink);
    ++nextChangeCalls;
    m_command.QueueFrame(pollMeters ? model.BuildNextChangedFrame() : model.BuildPendingChangeFrame());
  }
  void QueuePendingChange() override { m_command.QueueFrame(model.BuildPendingChangeFrame()); }

  bool OpenAndStart() {
    if (!m_link->Open(&window)) return false;
    m_link->Start();
    return true;
  }

  static DeviceFrame Request(BYTE command, BYTE slot, BYTE type, BYTE channel, BYTE item, int length = 8, BYTE fill = 0) {
    FrameAddress a;
    a.command = command;
    a.deviceId = 1;
    a.slot = slot;
    a.blockType = type;
    a.channel = channel;
    a.item = item;
    std::vector<BYTE> payload(static_cast<size_t>(length), fill);
    return MakeDeviceFrame(a, payload.data(), length);
  }

  CSendData* Queue(DeviceFrame frame) {
    CSingleLock lock(&g_csLink);
    return m_command.QueueFrame(std::move(frame));
  }
  // A frame of a transfer, as the window queues one: it moves the progress bar, may be one of the
  // added kinds, and the last one of a read ends the transfer.
  void QueueTransferFrame(DeviceFrame frame, AddedFrameKind kind, bool readEnd = false) {
    CSingleLock lock(&g_csLink);
    CSendData* unit = Queue(std::move(frame));
    unit->SetShowProgress(TRUE);
    unit->SetAddedKind(kind);
    unit->SetReadEnd(readEnd);
  }
  int QueueCount() { return m_command.GetQueueCount(); }

  // Waits until the condition holds; false when the time ran out.
  template <typename Condition>
  static bool WaitUntil(Condition condition, int timeoutMs = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Frames of the simulator's log that match (command, type, channel).
  int Received(BYTE command, BYTE type, BYTE channel) const {
    int n = 0;
    for (const sim::ReceivedFrame& r : processor.Received())
      n += r.frame.cmd == command && r.frame.type == type && r.frame.b8 == channel ? 1 : 0;
    return n;
  }

  CKTVCommand& Command() { return m_command; }
  LinkUnderTest& Link() { return *m_link; }

  sim::Processor processor;
  RecordingMessageTarget window;
  CKTV_Data model;  // its edits go out as the main window's do
  std::atomic<int> nextChangeCalls{0};
  std::atomic<bool> pollMeters{true};

private:
  CKTVCommand m_command;
  std::unique_ptr<LinkUnderTest> m_link;
};
