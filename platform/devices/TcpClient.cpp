/*
 * A TCP client on a non-blocking socket. Connect starts the connect and waits in slices in
 * WaitForConnection, so an abandon request is seen, then checks SO_ERROR. The socket stays
 * non-blocking, so SendAll and Receive wait with poll themselves. NoteError stores the strerror
 * text of failures.
 */
#include "platform/devices/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

bool IsDottedIpv4(const std::string& address) {
  in_addr a{};
  return ::inet_pton(AF_INET, address.c_str(), &a) == 1;
}

namespace {

// Waits for a connection in progress to finish: 1 when it did, 0 when the time ran out or the
// wait was abandoned, -1 on a failure of the wait itself.
int WaitForConnection(int fd, int timeoutMs, const std::function<bool()>& abandoned) {
  // Waits in slices of kAbandonCheckMs: a timeoutMs of 120 polls 50, 50, then 20 ms. A timeoutMs
  // of 0 or less returns 0 at once.
  for (int waited = 0; waited < timeoutMs; waited += TcpClient::kAbandonCheckMs) {
    if (abandoned && abandoned()) return 0;
    pollfd p{fd, POLLOUT, 0};
    const int r = ::poll(&p, 1, std::min(TcpClient::kAbandonCheckMs, timeoutMs - waited));
    // A ready socket may still carry a connect error, which the caller reads with SO_ERROR.
    if (r != 0) return r;
  }
  return 0;
}

}  // namespace

bool TcpClient::Connect(const std::string& address, int port, int timeoutMs, const std::function<bool()>& abandoned) {
  // Any earlier connection is closed first, so a failed Connect leaves the client closed.
  Close();
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (port <= 0 || port > 65535 || ::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) {
    m_lastError = "not a dotted IPv4 address";
    return false;
  }
  m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (m_fd < 0) {
    NoteError();
    return false;
  }
  int r = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
  if (r != 0 && errno == EINPROGRESS) {
    r = WaitForConnection(m_fd, timeoutMs, abandoned);
    int error = 0;
    socklen_t len = sizeof error;
    if (r == 1 && ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
      r = 0;
    } else {
      // A wait that ran out or was abandoned is recorded as ETIMEDOUT, so LastError reads as a
      // time-out.
      errno = r == 0 ? ETIMEDOUT : error;
      r = -1;
    }
  }
  if (r != 0) {
    NoteError();
    Close();
    return false;
  }
  int one = 1;
  ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // frames are small and paced
  return true;
}

void TcpClient::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool TcpClient::SendAll(const BYTE* data, int length) {
  if (m_fd < 0) return false;
  int done = 0;
  while (done < length) {
    const ssize_t n = ::send(m_fd, data + done, static_cast<size_t>(length - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
      pollfd p{m_fd, POLLOUT, 0};
      // A full send buffer is waited out for up to one second per stall; a longer stall fails the
      // send.
      if (::poll(&p, 1, 1000) > 0) continue;
    }
    NoteError();
    return false;
  }
  return true;
}

int TcpClient::Receive(BYTE* data, int capacity, int timeoutMs) {
  if (m_fd < 0) return kReceiveError;
  pollfd p{m_fd, POLLIN, 0};
  // A negative timeout becomes a bare check. A ready socket gets one recv, so one call may return
  // fewer bytes than were sent.
  const int r = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
  if (r == 0) return kReceiveTimedOut;
  if (r < 0) {
    NoteError();
    return kReceiveError;
  }
  const ssize_t n = ::recv(m_fd, data, static_cast<size_t>(capacity), 0);
  if (n > 0) return static_cast<int>(n);
  if (n == 0) return kReceiveClosed;
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return kReceiveTimedOut;
  NoteError();
  return kReceiveError;
}

bool TcpClient::DiscardPending() {
  if (m_fd < 0) return false;
  BYTE scrap[512];
  for (;;) {
    // Reads without waiting until EAGAIN, which means the buffer is empty and the connection still
    // up. A return of 0 means the peer closed.
    const ssize_t n = ::recv(m_fd, scrap, sizeof scrap, MSG_DONTWAIT);
    if (n > 0) continue;
    if (n == 0) return false;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
}

void TcpClient::NoteError() { m_lastError = std::strerror(errno); }
