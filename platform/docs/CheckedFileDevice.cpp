/*
 * Gathers the writer's many small pieces in a buffer and writes the buffer to the owned descriptor
 * once it reaches a block. The first failure is kept in m_failure, and every later write is
 * refused. Commit writes out what is left, gives the descriptor up, and lets ReplaceWithFileBeside
 * settle the file.
 */
#include "platform/docs/CheckedFileDevice.h"

#include <cerrno>
#include <unistd.h>

#include "platform/core/FileBeside.h"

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
  // With 64 KiB blocks, a 10-byte piece that takes the buffer from 65530 to 65540 bytes sends all
  // 65540 out at once; smaller totals wait.
  if (m_buffer.size() >= kBlockBytes && !WriteOut()) return -1;
  return length;
}

bool CheckedFileDevice::WriteOut() {
  m_failure = WriteWhole(m_fd, m_buffer.data(), m_buffer.size());
  m_buffer.clear();
  return m_failure == 0;
}

int CheckedFileDevice::Commit(const std::string& temporaryName, const std::string& target) {
  // A second Commit, or one after Close, finds no descriptor and repeats the kept failure, or
  // EBADF if there was none.
  if (m_fd < 0) return m_failure != 0 ? m_failure : EBADF;
  if (m_failure == 0) WriteOut();
  const int fd = m_fd;
  // The descriptor is handed on here, so Close and the destructor must not close it again.
  m_fd = -1;
  QIODevice::close();
  m_failure = ReplaceWithFileBeside(fd, temporaryName, target, m_failure);
  return m_failure;
}
