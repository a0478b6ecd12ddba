#pragma once
// A serial port whose listener thread tells a window about line events, after the serial-port
// class library the program was designed around: open with the window to notify, set the line up,
// write and read with time-outs. The listener posts the registered "CSerialWnd_DefaultComMsg"
// message with the event bits in the low word of wParam and the error code in the high word.
//
// This is the interface the command engine talks to; the termios implementation lives beside it
// and tests use a fake.
#include <cstddef>

#include "platform/core/CString.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

class CSerialWnd {
public:
  enum EParity { EParNone, EParOdd, EParEven };
  enum EStopBits { EStop1, EStop2 };
  enum EHandshake { EHandshakeOff, EHandshakeHardware, EHandshakeSoftware };

  // Event bits of the event mask and of the listener's notification.
  enum EEvent : DWORD {
    EEventRecv = 0x0001,
    EEventRcvEv = 0x0002,
    EEventSend = 0x0004,
    EEventCTS = 0x0008,
    EEventDSR = 0x0010,
    EEventRLSD = 0x0020,
    EEventBreak = 0x0040,
    EEventError = 0x0080,
    EEventRing = 0x0100,
    EEventAll = 0x01FF,
  };

  virtual ~CSerialWnd() = default;

  // Opens the device (a path such as /dev/ttyUSB0); the listener notifies `owner`.
  virtual BOOL Open(const CString& device, CMessageTarget* owner) = 0;
  virtual BOOL Close() = 0;
  virtual BOOL IsOpen() const = 0;
  virtual BOOL Setup(DWORD baudRate, int dataBits, EParity parity, EStopBits stopBits) = 0;
  virtual BOOL SetupHandshaking(EHandshake handshake) = 0;
  virtual BOOL SetMask(DWORD events) = 0;
  virtual BOOL Purge() = 0;
  // Both return FALSE on an error; `done` tells how many bytes moved before the time-out.
  virtual BOOL Write(const void* data, size_t size, size_t* done, DWORD timeoutMs) = 0;
  virtual BOOL Read(void* data, size_t size, size_t* done, DWORD timeoutMs) = 0;
};
