#pragma once
// The network link: TCP to the processor's Wi-Fi module after an ICMP probe, with a worker thread
// that exchanges one frame at a time and reconnects and resends when an exchange fails.
#include <atomic>

#include "link/LinkWorker.h"
#include "platform/core/CString.h"
#include "platform/core/EventSet.h"
#include "platform/devices/TcpClient.h"

class CNetPort {
public:
  CNetPort();
  virtual ~CNetPort();
  CNetPort(const CNetPort&) = delete;
  CNetPort& operator=(const CNetPort&) = delete;

  // The engine, the window the link posts to and the main window's next-change entry.
  void Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange) { m_worker.Attach(command, owner, nextChange); }
  void SetTiming(const LinkTiming& timing) { m_worker.SetTiming(timing); }
  unsigned Connection() const { return m_worker.Connection(); }

  // Probes g_strNetAddress and connects to it on g_nNetPort.
  BOOL Open();
  BOOL Reconnect();
  BOOL StartThread();
  BOOL Close();
  // The ICMP echo probe: the echo time in ms, or a negative result (-2 no permission, -8 no reply).
  int Ping(const CString& address);

  BOOL IsThreadAlive() const { return m_bThreadAlive; }

private:
  enum Event { kExit, kDequeue, kSend, kReceive, kEventCount };
  static constexpr int kMaxTries = 3;  // a frame is sent at most this often

  BOOL Connect();
  void ResetEvents();
  void ThreadLoop();
  void OnDequeue();
  void OnSend();
  void OnReceive();
  BOOL SendFrame();
  BOOL ReceiveReply();
  // Counts a failed exchange; reconnects and resends while tries are left, else reports the link.
  void RetryOrFail(bool resetSendOnFailure);
  bool Exiting() const { return m_events.IsSet(kExit); }
  void Pause(int ms) { m_events.WaitFor(kExit, ms); }

  TcpClient m_socket;
  EventSet m_events{kEventCount};
  std::atomic<BOOL> m_bThreadAlive{FALSE};
  int m_staleSends = 0;  // sends that first drop what waits on the socket
  LinkWorker m_worker;
};
