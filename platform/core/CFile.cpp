#include "platform/core/CFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <vector>

#include "platform/core/FileBeside.h"

namespace {
// Many fields in one read of the disk; a larger read goes to its caller directly, so that a file
// read in a few large pieces is not copied twice. A file no longer than kWholeFileBytes is read
// ahead whole: one read of the disk, as a plain read of it would be.
constexpr UINT kReadAheadBytes = 4096;
constexpr unsigned long long kWholeFileBytes = 16384;
constexpr size_t kPiecesPerRead = 1024;  // the most one readv takes on Linux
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
  m_writeFailure = 0;
  m_writing = (flags & modeWrite) != 0;
  if (!m_writing) {
    m_fd = ::open(path.GetString(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (m_fd >= 0 && ::fstat(m_fd, &info) != 0) Abort();
    m_length = m_fd >= 0 ? static_cast<unsigned long long>(info.st_size) : 0;
    return m_fd >= 0;
  }
  m_fd = CreateFileBeside(path.str(), m_tempPath);
  if (m_fd < 0) m_writeFailure = errno;
  return m_fd >= 0;
}

BOOL CFile::Close() {
  if (m_fd < 0) return FALSE;
  if (!m_writing) {
    ::close(m_fd);
    m_fd = -1;
    return TRUE;
  }
  const int fd = m_fd;
  m_fd = -1;
  m_writeFailure = ReplaceWithFileBeside(fd, m_tempPath, m_path.str(), m_writeFailure);
  return m_writeFailure == 0 ? TRUE : FALSE;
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
      if (!FillReadAhead()) break;
    }
    done += TakeReadAhead(out + done, count - done);
  }
  m_position += done;
  return done;
}

UINT CFile::ReadPieces(const Piece* pieces, size_t count) {
  if (m_fd < 0 || m_writing) return 0;
  // What was read ahead first, then the rest from the disk in one scattered read.
  UINT done = 0;
  std::vector<iovec> fromDisk;
  fromDisk.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    auto* at = static_cast<char*>(pieces[i].at);
    const UINT taken = TakeReadAhead(at, pieces[i].count);
    done += taken;
    if (taken < pieces[i].count) fromDisk.push_back(iovec{at + taken, pieces[i].count - taken});
  }
  size_t first = 0;
  while (first < fromDisk.size()) {
    const int batch = static_cast<int>(std::min(fromDisk.size() - first, kPiecesPerRead));
    const ssize_t n = ::readv(m_fd, fromDisk.data() + first, batch);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<UINT>(n);
    // Past the pieces the disk filled, into the one it filled in part.
    for (size_t left = static_cast<size_t>(n); left > 0;) {
      iovec& piece = fromDisk[first];
      const size_t used = std::min(left, piece.iov_len);
      piece.iov_base = static_cast<char*>(piece.iov_base) + used;
      piece.iov_len -= used;
      left -= used;
      if (piece.iov_len == 0) ++first;
    }
  }
  m_position += done;
  return done;
}

UINT CFile::TakeReadAhead(char* out, UINT count) {
  const size_t piece = std::min<size_t>(count, m_readAheadEnd - m_readAheadAt);
  if (piece == 0) return 0;
  std::memcpy(out, m_readAhead.get() + m_readAheadAt, piece);
  m_readAheadAt += piece;
  return static_cast<UINT>(piece);
}

bool CFile::FillReadAhead() {
  // A small file is asked for exactly what is left of it, so that its end costs no read of its own.
  const unsigned long long left = m_length > m_position ? m_length - m_position : 0;
  const size_t wanted = left > 0 && m_length <= kWholeFileBytes ? static_cast<size_t>(left) : kReadAheadBytes;
  if (m_readAheadSize < wanted) {
    m_readAheadSize = std::max<size_t>(wanted, kReadAheadBytes);
    m_readAhead = std::make_unique_for_overwrite<char[]>(m_readAheadSize);
  }
  m_readAheadAt = 0;
  m_readAheadEnd = ReadFromDisk(m_readAhead.get(), static_cast<UINT>(wanted));
  return m_readAheadEnd > 0;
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
  const int failure = WriteWhole(m_fd, static_cast<const char*>(buffer), count);
  if (failure != 0) {
    // The first failure counts: the file is not committed whatever follows.
    if (m_writeFailure == 0) m_writeFailure = failure;
    return FALSE;
  }
  m_position += count;
  return TRUE;
}

unsigned long long CFile::GetLength() const {
  if (!m_writing) return m_fd >= 0 ? m_length : 0;
  struct stat info {};
  if (m_fd < 0 || ::fstat(m_fd, &info) != 0) return 0;
  return static_cast<unsigned long long>(info.st_size);
}

unsigned long long CFile::GetPosition() const { return m_position; }
