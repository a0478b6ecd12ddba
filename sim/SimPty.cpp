#include "sim/SimPty.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace sim {

namespace {
constexpr int kPollSliceMs = 20;
}

bool PtyLink::Start() {
  Stop();
  char name[256] = {};
  if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return false;
  termios tio{};
  ::tcgetattr(m_slave, &tio);
  ::cfmakeraw(&tio);
  ::tcsetattr(m_slave, TCSANOW, &tio);
  m_slavePath = name;
  // A line nobody reads loses what its buffer has no room for, as a real one does: the serving
  // thread never blocks on a write (a stream keeps writing while the program's port is closed).
  ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
  if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  m_stop = false;
  m_thread = std::thread([this] { Serve(); });
  return true;
}

void PtyLink::Stop() {
  m_stop = true;
  const char byte = 1;
  if (m_wake[1] >= 0 && ::write(m_wake[1], &byte, 1) < 0) {
    // the pipe is full: the thread is woken anyway
  }
  if (m_thread.joinable()) m_thread.join();
  for (int& fd : m_wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  if (m_master >= 0) ::close(m_master);
  if (m_slave >= 0) ::close(m_slave);
  m_master = m_slave = -1;
}

void PtyLink::Serve() {
  BYTE buffer[512];
  while (!m_stop) {
    pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    if (::poll(p, 2, -1) <= 0 || !(p[0].revents & POLLIN)) continue;
    const ssize_t got = ::read(m_master, buffer, sizeof buffer);
    if (got <= 0) continue;
    for (Processor* processor : m_processors) {
      for (const Output& o : processor->Receive(buffer, static_cast<size_t>(got))) {
        PauseFor(o.delayMs);
        if (!o.bytes.empty() && ::write(m_master, o.bytes.data(), o.bytes.size()) < 0) break;
        if (o.disconnect) break;  // a serial line cannot drop: the rest of the reply is lost
        if (o.repeatMs > 0) {
          Repeat(o);
          break;
        }
      }
    }
  }
}

void PtyLink::PauseFor(int ms) {
  // Counted against the clock, not in slept slices: on a loaded machine every slice oversleeps,
  // and a reply meant to come a given time after its request would drift later by their sum.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
  for (Clock::time_point now = Clock::now(); now < until && !m_stop; now = Clock::now())
    std::this_thread::sleep_for(std::min<Clock::duration>(until - now, std::chrono::milliseconds(kPollSliceMs)));
}

void PtyLink::Repeat(const Output& o) {
  for (;;) {
    // What the program sends, or a stop, ends the stream.
    pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    if (::poll(p, 2, o.repeatMs) != 0) return;
    if (::write(m_master, o.bytes.data(), o.bytes.size()) < 0 && errno != EAGAIN) return;
  }
}

}  // namespace sim
