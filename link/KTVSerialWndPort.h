/*
 * Implements the search port interface with one platform serial port held by value; every method
 * forwards to it, and Setup supplies the framing the interface leaves out.
 */
#pragma once
// The device-ID search's port as the program uses it: the platform's window-notifying serial port.
#include "link/KTVSerialWnd.h"
#include "platform/devices/CSerialWnd.h"

class CKTVSerialWndPort : public CKTVSerialWnd {
public:
  BOOL Open(const CString& portName, CMessageTarget* owner) override;
  BOOL Close() override { return m_port.Close(); }
  BOOL IsOpen() const override { return m_port.IsOpen(); }
  BOOL Setup(int baud) override { return m_port.Setup(baud, 8, 'N', 1); }
  BOOL SetupHandshakingOff() override { return m_port.SetupHandshakingOff(); }
  BOOL SetMask(DWORD events) override { return m_port.SetMask(events); }
  BOOL Purge() override { return m_port.Purge(); }
  BOOL Write(const BYTE* data, int length, DWORD timeoutMs) override;
  int Read(BYTE* data, int capacity, DWORD timeoutMs) override;

private:
  CSerialWnd m_port;
};
