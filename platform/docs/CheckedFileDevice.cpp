#include "platform/docs/CheckedFileDevice.h"

#include <cerrno>
#include <unistd.h>

namespace {

// The writer sends many small pieces; they go to the file in blocks of this size.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

CheckedFileDevice::CheckedFileDevice(int fd) : m_fd(fd) { QIODevice::open(QIODevice::WriteOnly); }

CheckedFileDevice::~CheckedFileDevice() { Close(); }

void CheckedFileDevice::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  QIODevice::close();
}

qint64 CheckedFileDevice::readData(char*, qint64) { return -1; }

qint64 CheckedFileDevice::writeData(const char* data, qint64 length) {
  if (m_failure != 0 || m_fd < 0) return -1;
  m_buffer.append(data, static_cast<std::size_t>(length));
  if (m_buffer.size() >= kBlockBytes && !WriteOut()) return -1;
  return length;
}

bool CheckedFileDevice::WriteOut() {
  std::size_t done = 0;
  while (done < m_buffer.size()) {
    const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_failure = n < 0 ? errno : EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  m_buffer.clear();
  return true;
}

bool CheckedFileDevice::Finish() {
  if (m_failure == 0 && m_fd >= 0 && WriteOut() && ::fsync(m_fd) != 0) m_failure = errno;
  if (m_fd >= 0 && ::close(m_fd) != 0 && m_failure == 0) m_failure = errno;
  m_fd = -1;
  QIODevice::close();
  return m_failure == 0;
}
