/*
 * Serves one loopback TCP client at a time on a thread that Start launches and Stop joins. Serve
 * polls the listener, a wake pipe and the current client. Received bytes go to the processor, and
 * Deliver sends back its outputs, with optional delays, a disconnect, or a hand-off to Repeat for
 * a repeating stream. Stop and DropConnection set an atomic flag and then write to the pipe so
 * that the blocking poll returns and Serve sees the flag.
 */
#include "sim/SimTcpServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace sim {

namespace {
// PauseFor sleeps in slices this long, so a stop during a long delay is noticed within about 20
// ms.
constexpr int kPollSliceMs = 20;
}

bool TcpServer::Start(int port) {
  // Stopping first lets a second Start replace the previous socket, pipe and thread.
  Stop();
  m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_listen < 0) return false;
  int one = 1;
  ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t len = sizeof a;
  // getsockname reads back the bound address, so a port of 0 ends up as the kernel's chosen port
  // in m_port.
  if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 4) != 0 ||
      ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    ::close(m_listen);
    m_listen = -1;
    return false;
  }
  m_port = ntohs(a.sin_port);
  // The pipe is non-blocking so that Wake never blocks when it is full and Serve can drain it
  // until read fails.
  if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  m_stop = false;
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void TcpServer::Stop() {
  // The flag is set before the wake because Serve checks m_stop only after poll returns.
  m_stop = true;
  Wake();
  if (m_thread.joinable()) m_thread.join();
  if (m_listen >= 0) ::close(m_listen);
  for (int& fd : m_wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  m_listen = -1;
}

void TcpServer::DropConnection() {
  m_dropRequested = true;
  Wake();
}

void TcpServer::Wake() {
  const char byte = 1;
  if (m_wake[1] >= 0 && ::write(m_wake[1], &byte, 1) < 0) {
    // the pipe is full: the thread is woken anyway
  }
}

bool TcpServer::PauseFor(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (m_stop) return false;
    // The loop ends at the first slice boundary at or past the deadline: for ms=50, three 20 ms
    // slices are slept.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, kPollSliceMs)));
  }
  return true;
}

bool TcpServer::Deliver(int client, const std::vector<Output>& out) {
  for (const Output& o : out) {
    // A false from PauseFor means a stop, so the connection is dropped and Serve then leaves its
    // loop.
    if (o.delayMs > 0 && !PauseFor(o.delayMs)) return false;
    if (!o.bytes.empty()) ::send(client, o.bytes.data(), o.bytes.size(), MSG_NOSIGNAL);
    if (o.disconnect) return false;
    // Repeat takes over from here, and any outputs after this one in the list are never sent.
    if (o.repeatMs > 0) return Repeat(client, o);
  }
  return true;
}

bool TcpServer::Repeat(int client, const Output& o) {
  for (;;) {
    // What the program sends, a new connection, a stop or a drop ends the stream: the serving loop
    // takes it from here.
    pollfd fds[3] = {{client, POLLIN, 0}, {m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    // A timeout (0) is the only case that sends again; readiness or a poll failure both hand back
    // to Serve.
    if (::poll(fds, 3, o.repeatMs) != 0) return true;
    // A program that does not read loses the pieces its socket has no room for; a stream never
    // blocks the thread.
    const ssize_t sent = ::send(client, o.bytes.data(), o.bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
  }
}

void TcpServer::Serve() {
  pthread_setname_np(pthread_self(), kThreadName);
  int client = -1;
  BYTE buffer[1024];
  while (!m_stop) {
    pollfd fds[3] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}, {client, POLLIN, 0}};
    // With no client, only the listener and the pipe are polled, and the wait has no timeout.
    const int n = ::poll(fds, client >= 0 ? 3 : 2, -1);
    if (fds[1].revents & POLLIN) {
      char scrap[16];
      while (::read(m_wake[0], scrap, sizeof scrap) > 0) {
      }
    }
    // The exchange clears the request even with no client, so a drop asked for while nobody is
    // connected is forgotten.
    if (m_dropRequested.exchange(false) && client >= 0) {
      ::close(client);
      client = -1;
      continue;
    }
    if (n <= 0) continue;
    if (fds[0].revents & POLLIN) {
      // The new connection replaces any old one, and the processor's reader is reset for it.
      const int accepted = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted >= 0) {
        if (client >= 0) ::close(client);
        client = accepted;
        int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        m_processor.ResetReader();
        ++m_connections;
      }
      continue;
    }
    // POLLHUP and POLLERR are included so that a dead socket is read, returns 0 or less, and is
    // closed rather than polled forever.
    if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0 || !Deliver(client, m_processor.Receive(buffer, static_cast<size_t>(got)))) {
        ::close(client);
        client = -1;
      }
    }
  }
  if (client >= 0) ::close(client);
}

}  // namespace sim
