#pragma once
// A TCP client connection to a dotted IPv4 address. Sends never raise SIGPIPE; every wait has a
// time-out.
#include <functional>
#include <string>

#include "platform/core/Types.h"

class TcpClient {
public:
  static constexpr int kReceiveClosed = 0;     // the peer closed the connection
  static constexpr int kReceiveError = -1;     // aborted, reset or any other failure
  static constexpr int kReceiveTimedOut = -2;  // nothing arrived in time

  TcpClient() = default;
  ~TcpClient() { Close(); }
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Connects within timeoutMs. Host names are not resolved: a text that is not a dotted IPv4
  // address fails. While it waits it asks `abandoned` every kAbandonCheckMs and gives up when it
  // answers true, so that a caller being closed is not held for the whole time-out.
  static constexpr int kAbandonCheckMs = 50;
  bool Connect(const std::string& address, int port, int timeoutMs,
               const std::function<bool()>& abandoned = nullptr);
  void Close();
  bool IsOpen() const { return m_fd >= 0; }

  // Sends every byte; false on a failure (the connection is then unusable).
  bool SendAll(const BYTE* data, int length);
  // Waits up to timeoutMs for bytes and reads at most capacity of them: the count, or one of the
  // kReceive results.
  int Receive(BYTE* data, int capacity, int timeoutMs);
  // Drops whatever has arrived and not been read; false when the connection is gone.
  bool DiscardPending();

  const std::string& LastError() const { return m_lastError; }

private:
  void NoteError();

  int m_fd = -1;
  std::string m_lastError;
};

// True when the text is a dotted IPv4 address.
bool IsDottedIpv4(const std::string& address);
