/*
 * Keeps the file's bytes in one string with a position. Reads copy from it and stop at its end;
 * writes append at the end, or overwrite in place and grow the string as needed.
 */
#include "platform/core/CMemFile.h"

#include <algorithm>
#include <cstring>

UINT CMemFile::Read(void* buffer, UINT count) {
  const size_t n = std::min<size_t>(count, m_bytes.size() - m_position);
  std::memcpy(buffer, m_bytes.data() + m_position, n);
  m_position += n;
  return static_cast<UINT>(n);
}

UINT CMemFile::ReadPieces(const Piece* pieces, size_t count) {
  UINT done = 0;
  for (size_t i = 0; i < count; ++i) {
    const UINT got = Read(pieces[i].at, pieces[i].count);
    done += got;
    // A short piece means the end was reached, so later pieces are left untouched.
    if (got < pieces[i].count) break;
  }
  return done;
}

BOOL CMemFile::Write(const void* buffer, UINT count) {
  const auto* in = static_cast<const char*>(buffer);
  if (m_position == m_bytes.size()) {
    m_bytes.append(in, count);
  } else {
    m_bytes.resize(std::max(m_bytes.size(), m_position + count));
    std::memcpy(m_bytes.data() + m_position, in, count);
  }
  m_position += count;
  return TRUE;
}
