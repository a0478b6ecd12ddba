#include "platform/core/CFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/FileBeside.h"

namespace {
// Many fields in one read of the disk; a larger read goes to its caller directly, so that a file
// read in a few large pieces is not copied twice.
constexpr UINT kReadAheadBytes = 4096;
}  // namespace

CFile::~CFile() {
  if (m_fd >= 0) Abort();
}

BOOL CFile::Exists(const CString& path) {
  struct stat info {};
  return ::stat(path.GetString(), &info) == 0;
}

BOOL CFile::Open(const CString& path, UINT flags) {
  if (m_fd >= 0) return FALSE;
  m_path = path;
  m_position = 0;
  m_readAheadAt = m_readAheadEnd = 0;
  m_writeFailed = false;
  m_writing = (flags & modeWrite) != 0;
  if (!m_writing) {
    m_fd = ::open(path.GetString(), O_RDONLY | O_CLOEXEC);
    return m_fd >= 0;
  }
  m_fd = CreateFileBeside(path.str(), m_tempPath);
  return m_fd >= 0;
}

BOOL CFile::Close() {
  if (m_fd < 0) return FALSE;
  if (!m_writing) {
    ::close(m_fd);
    m_fd = -1;
    return TRUE;
  }
  const bool synced = ::fsync(m_fd) == 0;
  const bool closed = ::close(m_fd) == 0;
  m_fd = -1;
  if (m_writeFailed || !synced || !closed || ::rename(m_tempPath.c_str(), m_path.GetString()) != 0) {
    ::unlink(m_tempPath.c_str());
    return FALSE;
  }
  return TRUE;
}

void CFile::Abort() {
  if (m_fd < 0) return;
  ::close(m_fd);
  m_fd = -1;
  if (m_writing) ::unlink(m_tempPath.c_str());
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0 || m_writing) return 0;
  auto* out = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    if (m_readAheadAt == m_readAheadEnd) {
      // A read as large as the read-ahead goes straight from the disk to the caller.
      if (count - done >= kReadAheadBytes) {
        done += ReadFromDisk(out + done, count - done);
        break;
      }
      if (!m_readAhead) m_readAhead = std::make_unique_for_overwrite<char[]>(kReadAheadBytes);
      m_readAheadAt = 0;
      m_readAheadEnd = ReadFromDisk(m_readAhead.get(), kReadAheadBytes);
      if (m_readAheadEnd == 0) break;
    }
    const size_t piece = std::min<size_t>(count - done, m_readAheadEnd - m_readAheadAt);
    std::memcpy(out + done, m_readAhead.get() + m_readAheadAt, piece);
    m_readAheadAt += piece;
    done += static_cast<UINT>(piece);
  }
  m_position += done;
  return done;
}

UINT CFile::ReadFromDisk(char* out, UINT count) {
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

BOOL CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0 || !m_writing) return FALSE;
  UINT done = 0;
  const auto* in = static_cast<const char*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(m_fd, in + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_writeFailed = true;
      return FALSE;
    }
    done += static_cast<UINT>(n);
  }
  m_position += done;
  return TRUE;
}

unsigned long long CFile::GetLength() const {
  struct stat info {};
  if (m_fd < 0 || ::fstat(m_fd, &info) != 0) return 0;
  return static_cast<unsigned long long>(info.st_size);
}

unsigned long long CFile::GetPosition() const { return m_position; }
