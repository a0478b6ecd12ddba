#pragma once
// The serial-port kit's window-notifying port: a port whose listener thread posts a message to its
// owner whenever bytes arrive; the owner then reads them on its own thread. The command engine
// uses one for its own 9600-baud path.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/MessageTarget.h"
#include "platform/devices/TermiosPort.h"

class CSerialWnd {
public:
  // Event bits in the low word of the posted wParam.
  enum EEvent : WORD { EEventRecv = 0x0001 };

  // The value of the registered "CSerialWnd_DefaultComMsg" message in this program.
  static UINT DefaultComMessage();

  CSerialWnd() = default;
  ~CSerialWnd() { Close(); }
  CSerialWnd(const CSerialWnd&) = delete;
  CSerialWnd& operator=(const CSerialWnd&) = delete;

  // Opens the port and starts the listener, which posts message (wParam: event bits, lParam: the
  // value given here) to owner. False when the port cannot be opened.
  BOOL Open(const std::string& name, CMessageTarget* owner, UINT message = DefaultComMessage(), LPARAM lParam = 0);
  BOOL Close();
  BOOL IsOpen() const { return m_port.IsOpen(); }

  BOOL Setup(int baud = 9600, int dataBits = 8, char parity = 'N', int stopBits = 1);
  BOOL SetupHandshakingOff() { return IsOpen(); }
  BOOL SetMask(DWORD mask);
  BOOL Purge();
  // Writes all bytes within timeoutMs.
  BOOL Write(const BYTE* data, int length, int timeoutMs);
  // Reads what arrives within timeoutMs, at most capacity bytes; the count read, or -1.
  int Read(BYTE* data, int capacity, int timeoutMs);

private:
  void Listen();

  std::mutex m_mutex;  // guards the port against the listener's status queries
  TermiosPort m_port;
  // Reads so far, under m_mutex: once the owner has read, what waits is news even when it is as
  // long as what was announced before.
  unsigned m_readCount = 0;
  CMessageTarget* m_owner = nullptr;
  UINT m_message = 0;
  LPARAM m_lParam = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_listener;
};
