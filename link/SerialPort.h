#pragma once
// The serial link: a port at 57600 8N1 with a worker thread that writes the head of the send
// queue, reads the reply byte by byte into the command engine and resends a frame whose reply does
// not come. Independent of the command engine's own 9600-baud port.
#include <atomic>
#include <mutex>

#include "link/LinkWorker.h"
#include "platform/core/CString.h"
#include "platform/core/EventSet.h"
#include "platform/devices/TermiosPort.h"

class CSerialPort {
public:
  // Communication events a caller may ask to be woken for (the link reads on the first).
  enum : DWORD { EV_RXCHAR = 0x0001, EV_CTS = 0x0008 };

  CSerialPort();
  virtual ~CSerialPort();
  CSerialPort(const CSerialPort&) = delete;
  CSerialPort& operator=(const CSerialPort&) = delete;

  void Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange) { m_worker.Attach(command, owner, nextChange); }
  void SetTiming(const LinkTiming& timing) { m_worker.SetTiming(timing); }
  unsigned Connection() const { return m_worker.Connection(); }

  // Opens and sets up the port; the owner receives the link's messages. A setup step the port
  // refuses is named in a "WARNING" box and the port stays open.
  BOOL InitPort(CMessageTarget* owner, const CString& portName, UINT baud = 57600, char parity = 'N', UINT dataBits = 8,
                UINT stopBits = 1, DWORD eventMask = EV_RXCHAR | EV_CTS, UINT writeBufferSize = 512);
  BOOL StartMonitoring();
  BOOL ClosePort();
  BOOL ShutdownThread();
  void ReportLinkFailure();
  void ProcessErrorMessage(const char* callName);

  BOOL IsThreadAlive() const { return m_bThreadAlive; }

private:
  enum Event { kShutdown, kFetchNext, kWrite, kCommEvent, kEventCount };
  static constexpr int kTimedOut = EventSet::kTimeout;

  void CommThread();
  int ChooseWait() const;
  // The worker's wait for a reply awaited and not begun: the reply's deadline from its write.
  int ReplyWaitMs() const;
  // The next event, the port's received bytes counting as the communication event.
  int WaitForEvent(int timeoutMs);
  void OnFetchNext();
  void OnCommEvent();
  void OnTimeout();
  void WriteChar();
  void ReceiveChar();
  void DiscardUnaskedBytes();
  void Pause(int ms) { m_events.WaitFor(kShutdown, ms); }

  std::atomic<BOOL> m_bStop{FALSE};
  std::mutex m_portLock;  // taken after g_csLink, never before
  std::atomic<BOOL> m_bThreadAlive{FALSE};
  EventSet m_events{kCommEvent};
  TermiosPort m_port;
  CString m_strPortName;
  DWORD m_dwEventMask = 0;
  LinkWorker m_worker;
};
