/*
 * Runs a serial port with a listener thread that posts m_message to the owner when unread bytes
 * grow, after which the owner calls Read. The public methods make their port calls under m_mutex,
 * and m_readCount, raised by Read, tells the listener the owner has read.
 */
#include "platform/devices/CSerialWnd.h"

#include <chrono>

namespace {
constexpr int kListenSliceMs = 50;
constexpr int kUnreadPauseMs = 10;  // bytes the owner has not read yet are not announced again
}  // namespace

UINT CSerialWnd::DefaultComMessage() { return 0xC0A0; }

BOOL CSerialWnd::Open(const std::string& name, CMessageTarget* owner, UINT message, LPARAM lParam) {
  Close();
  {
    std::lock_guard lock(m_mutex);
    if (!m_port.Open(name)) return FALSE;
  }
  m_owner = owner;
  m_message = message;
  m_lParam = lParam;
  m_stop = false;
  m_listener = std::thread([this] { Listen(); });
  return TRUE;
}

BOOL CSerialWnd::Close() {
  if (!m_listener.joinable() && !m_port.IsOpen()) return FALSE;
  // The listener is stopped and joined before the port closes.
  m_stop = true;
  if (m_listener.joinable()) m_listener.join();
  std::lock_guard lock(m_mutex);
  m_port.Close();
  return TRUE;
}

BOOL CSerialWnd::Setup(int baud, int dataBits, char parity, int stopBits) {
  std::lock_guard lock(m_mutex);
  return m_port.Configure(baud, parity, dataBits, stopBits) ? TRUE : FALSE;
}

BOOL CSerialWnd::SetMask(DWORD) { return IsOpen(); }

BOOL CSerialWnd::Purge() {
  std::lock_guard lock(m_mutex);
  if (!m_port.IsOpen()) return FALSE;
  m_port.Purge();
  return TRUE;
}

BOOL CSerialWnd::Write(const BYTE* data, int length, int timeoutMs) {
  std::lock_guard lock(m_mutex);
  return m_port.Write(data, length, timeoutMs) ? TRUE : FALSE;
}

int CSerialWnd::Read(BYTE* data, int capacity, int timeoutMs) {
  std::lock_guard lock(m_mutex);
  // 0 means the wait timed out on an open port; -1 means the port is closed.
  if (!m_port.WaitReadable(timeoutMs)) return m_port.IsOpen() ? 0 : -1;
  ++m_readCount;
  return m_port.Read(data, capacity);
}

void CSerialWnd::Listen() {
  int announced = 0;
  unsigned readsSeen = 0;
  while (!m_stop) {
    if (!m_port.WaitReadable(kListenSliceMs)) {
      announced = 0;
      continue;
    }
    int waiting = 0;
    {
      std::lock_guard lock(m_mutex);
      waiting = m_port.BytesWaiting();
      // A Read since the last pass resets the count: 5 waiting bytes post, 5 again stay silent, 8
      // post, and 3 left after a Read post again.
      if (m_readCount != readsSeen) announced = 0;
      readsSeen = m_readCount;
    }
    if (waiting > announced && m_owner) m_owner->PostMessage(m_message, EEventRecv, m_lParam);
    announced = waiting;
    std::this_thread::sleep_for(std::chrono::milliseconds(kUnreadPauseMs));
  }
}
