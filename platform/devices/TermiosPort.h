#pragma once
// A serial port over termios: raw bytes, no flow control, non-blocking reads and writes with
// time-outs. Line-signal requests that a pseudo-terminal refuses are best-effort.
#include <string>

#include "platform/core/Types.h"

class TermiosPort {
public:
  TermiosPort() = default;
  ~TermiosPort() { Close(); }
  TermiosPort(const TermiosPort&) = delete;
  TermiosPort& operator=(const TermiosPort&) = delete;

  // Opens a port by device path ("/dev/ttyUSB0"), by name ("ttyUSB0") or by the Windows form
  // "\\.\ttyUSB0"; the port is held exclusively. False when it cannot be opened.
  bool Open(const std::string& name);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }
  const std::string& Path() const { return m_path; }

  // The three steps of setting the line up, in their order.
  enum class SetupStep { ReadSettings, BuildSettings, ApplySettings };

  // Line settings; parity 'N', 'E' or 'O'. False when a step fails: the port's settings cannot
  // be read, the data or stop bits asked for make no line settings, or the port refuses them (a
  // rate it cannot run at among them).
  // FailedSetupStep and LastError then say which and why.
  bool Configure(int baud, char parity, int dataBits, int stopBits);
  SetupStep FailedSetupStep() const { return m_failedStep; }
  // Raises or drops RTS; a port without modem lines (a pseudo-terminal) ignores it.
  void SetRts(bool on);
  // Drops what waits in both directions.
  void Purge();
  // Bytes received and not yet read; -1 on an error.
  int BytesWaiting() const;
  // True when a byte can be read within timeoutMs (0 only looks).
  bool WaitReadable(int timeoutMs) const;
  // Reads what is there, at most capacity bytes, without waiting. -1 on an error.
  int Read(BYTE* data, int capacity);
  // Writes every byte within timeoutMs. False on an error or when the time ran out.
  bool Write(const BYTE* data, int length, int timeoutMs);

  // The system's reason (an errno) of the last failure.
  int LastError() const { return m_lastError; }

  // The device path a port name stands for.
  static std::string DevicePath(const std::string& name);

private:
  void NoteError();
  bool FailSetup(SetupStep step);
  bool FailSetup(SetupStep step, int error);

  int m_fd = -1;
  std::string m_path;
  int m_lastError = 0;
  SetupStep m_failedStep = SetupStep::ReadSettings;
};
