/*
 * Wraps a terminal descriptor. Open resolves the name and opens it non-blocking and exclusive.
 * Configure makes it a raw line at a given rate and framing. Read, Write, BytesWaiting and
 * WaitReadable then work on that descriptor. Configure records the failing step and errno through
 * FailSetup; other failures keep errno in m_lastError.
 */
#include "platform/devices/TermiosPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

// Rates outside this list give 0, which Configure rejects.
speed_t BaudConstant(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return 0;
  }
}

tcflag_t DataBitsFlag(int bits) {
  switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
  }
}

}  // namespace

std::string TermiosPort::DevicePath(const std::string& name) {
  std::string path = name;
  const std::string windowsPrefix = "\\\\.\\";
  if (path.rfind(windowsPrefix, 0) == 0) path.erase(0, windowsPrefix.size());
  if (!path.empty() && path[0] != '/') path = "/dev/" + path;
  return path;
}

bool TermiosPort::Open(const std::string& name) {
  Close();
  m_path = DevicePath(name);
  if (m_path.empty()) return false;
  // O_NONBLOCK keeps open and read from waiting on the line. O_NOCTTY keeps the port from becoming
  // the controlling terminal.
  m_fd = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) {
    NoteError();
    return false;
  }
  // Rejects files that are not terminals, since the termios calls need one.
  if (!::isatty(m_fd)) {
    NoteError();
    Close();
    return false;
  }
  ::ioctl(m_fd, TIOCEXCL);  // best-effort: keeps a second opener out
  return true;
}

void TermiosPort::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool TermiosPort::Configure(int baud, char parity, int dataBits, int stopBits) {
  if (m_fd < 0) return FailSetup(SetupStep::ReadSettings, EBADF);
  termios tio{};
  if (::tcgetattr(m_fd, &tio) != 0) return FailSetup(SetupStep::ReadSettings);
  const tcflag_t size = DataBitsFlag(dataBits);
  // Data bits must be 5 to 8 and stop bits 1 or 2, checked before any setting is changed.
  if (size == 0 || (stopBits != 1 && stopBits != 2)) return FailSetup(SetupStep::BuildSettings, EINVAL);
  // Any rate can be written down; whether the port can run at it shows when it is applied.
  const speed_t speed = BaudConstant(baud);
  if (speed == 0) return FailSetup(SetupStep::ApplySettings, EINVAL);
  ::cfmakeraw(&tio);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= size | CLOCAL | CREAD;
  if (parity == 'E' || parity == 'e') tio.c_cflag |= PARENB;
  if (parity == 'O' || parity == 'o') tio.c_cflag |= PARENB | PARODD;
  if (stopBits == 2) tio.c_cflag |= CSTOPB;
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With VMIN and VTIME at 0, read returns at once with what is there, in keeping with the
  // non-blocking descriptor.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return FailSetup(SetupStep::ApplySettings);
  return true;
}

bool TermiosPort::FailSetup(SetupStep step) { return FailSetup(step, errno); }

bool TermiosPort::FailSetup(SetupStep step, int error) {
  m_failedStep = step;
  m_lastError = error;
  return false;
}

void TermiosPort::SetRts(bool on) {
  if (m_fd < 0) return;
  int bits = TIOCM_RTS;
  ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits);  // a pseudo-terminal answers ENOTTY: ignored
}

void TermiosPort::Purge() {
  if (m_fd >= 0) ::tcflush(m_fd, TCIOFLUSH);
}

int TermiosPort::BytesWaiting() const {
  if (m_fd < 0) return -1;
  int n = 0;
  if (::ioctl(m_fd, FIONREAD, &n) != 0) return -1;
  return n;
}

bool TermiosPort::WaitReadable(int timeoutMs) const {
  if (m_fd < 0) return false;
  pollfd p{m_fd, POLLIN, 0};
  const int r = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
  return r > 0 && (p.revents & POLLIN);
}

int TermiosPort::Read(BYTE* data, int capacity) {
  if (m_fd < 0) return -1;
  const ssize_t n = ::read(m_fd, data, static_cast<size_t>(capacity));
  if (n >= 0) return static_cast<int>(n);
  // No data yet, or an interrupted read, returns 0; -1 means a real error.
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  NoteError();
  return -1;
}

bool TermiosPort::Write(const BYTE* data, int length, int timeoutMs) {
  if (m_fd < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int done = 0;
  while (done < length) {
    const ssize_t n = ::write(m_fd, data + done, static_cast<size_t>(length - done));
    if (n > 0) {
      done += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      NoteError();
      return false;
    }
    // A partial write goes on from done. When the port takes nothing, it waits for writability up
    // to the time left. A passed deadline returns false without setting m_lastError.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{m_fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left.count()));
  }
  return true;
}

void TermiosPort::NoteError() { m_lastError = errno; }
