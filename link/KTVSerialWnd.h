#pragma once
// The command engine's own serial port for the device-ID search: a port whose listener tells the
// owner window when bytes arrive. The engine talks to this interface only; the program gives it
// the termios-backed port, tests a fake.
#include <cstddef>

#include "platform/core/CString.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

class CKTVSerialWnd {
public:
  // Every line event the port can report.
  static constexpr DWORD kAllEvents = 0x01FF;

  virtual ~CKTVSerialWnd() = default;

  // Opens the port (a device path such as /dev/ttyUSB0); the listener notifies `owner`.
  virtual BOOL Open(const CString& portName, CMessageTarget* owner) = 0;
  virtual BOOL Close() = 0;
  virtual BOOL IsOpen() const = 0;
  // 8 data bits, no parity, one stop bit.
  virtual BOOL Setup(int baud) = 0;
  virtual BOOL SetupHandshakingOff() = 0;
  virtual BOOL SetMask(DWORD events) = 0;
  virtual BOOL Purge() = 0;
  virtual BOOL Write(const BYTE* data, int length, DWORD timeoutMs) = 0;
  // The count read within the time-out (at most capacity), or -1 on an error.
  virtual int Read(BYTE* data, int capacity, DWORD timeoutMs) = 0;
};
