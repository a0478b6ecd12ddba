/*
 * Implements the archive's out-of-line reads and writes. A raw read takes bytes from the file when
 * the read-ahead lacks them; any shortfall is filled with zeros and marks the archive failed.
 * Every write goes through Write, which stops touching the file once a failure is recorded.
 * Strings are stored as GBK bytes behind a variable-width length prefix. Reading one checks the
 * claimed length against the bytes left in the file, takes the bytes in place or through a copy,
 * and converts them back to UTF-8.
 */
#include "platform/core/CArchive.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Gbk.h"

namespace {
// A first byte of 0xFF means a WORD length follows, and a WORD of 0xFFFF means a DWORD follows, so
// those escape values are never written as lengths themselves.
constexpr BYTE kByteLengthEscape = 0xFF;
constexpr WORD kWordLengthEscape = 0xFFFF;
constexpr size_t kLongestByteLength = 0xFE;
constexpr size_t kLongestWordLength = 0xFFFD;
}  // namespace

// Once failed, the file is no longer read; whatever it did not give is zero-filled, so callers
// always receive defined bytes.
UINT CArchive::ReadThroughFile(void* buffer, UINT count) {
  if (m_failed || !m_file) {
    std::memset(buffer, 0, count);
    m_failed = true;
    return 0;
  }
  const UINT got = m_file->Read(buffer, count);
  if (got < count) {
    std::memset(static_cast<char*>(buffer) + got, 0, count - got);
    m_failed = true;
  }
  return got;
}

// got counts bytes across all pieces in order, so piece i received got minus the bytes before it,
// capped at its size. Example: pieces of 4 and 8 with got 6 leave the second with 2 bytes and 6
// zeros, and the archive fails.
UINT CArchive::ReadPieces(const CFile::Piece* pieces, size_t count) {
  const UINT got = m_failed || !m_file ? 0 : m_file->ReadPieces(pieces, count);
  UINT before = 0;
  for (size_t i = 0; i < count; ++i) {
    const UINT read = got > before ? std::min(got - before, pieces[i].count) : 0;
    if (read < pieces[i].count) {
      std::memset(static_cast<char*>(pieces[i].at) + read, 0, pieces[i].count - read);
      m_failed = true;
    }
    before += pieces[i].count;
  }
  return got;
}

void CArchive::Write(const void* buffer, UINT count) {
  // After the first failure later writes are skipped, so the file never gets bytes that follow a
  // gap.
  if (m_failed || !m_file || !m_file->Write(buffer, count)) m_failed = true;
}

CArchive& CArchive::operator<<(BYTE value) { WriteFields(value); return *this; }
CArchive& CArchive::operator<<(WORD value) { WriteFields(value); return *this; }
CArchive& CArchive::operator<<(int value) { WriteFields(value); return *this; }
CArchive& CArchive::operator<<(DWORD value) { WriteFields(value); return *this; }
CArchive& CArchive::operator<<(float value) { WriteFields(value); return *this; }
CArchive& CArchive::operator<<(double value) { WriteFields(value); return *this; }

// Example: 200 is written as one byte; 300 as FF then the WORD 300 (3 bytes); 70000 as FF, FFFF,
// then the DWORD (7 bytes).
void CArchive::WriteStringLength(size_t length) {
  if (length <= kLongestByteLength) {
    *this << static_cast<BYTE>(length);
    return;
  }
  *this << kByteLengthEscape;
  if (length <= kLongestWordLength) {
    *this << static_cast<WORD>(length);
    return;
  }
  *this << kWordLengthEscape << static_cast<DWORD>(length);
}

size_t CArchive::ReadStringLength() {
  BYTE shortLength = 0;
  *this >> shortLength;
  // Any other first byte is the length itself, so a short string costs one byte of prefix.
  if (shortLength != kByteLengthEscape) return shortLength;
  WORD wordLength = 0;
  *this >> wordLength;
  if (wordLength != kWordLengthEscape) return wordLength;
  DWORD longLength = 0;
  *this >> longLength;
  return longLength;
}

CArchive& CArchive::operator<<(const CString& text) {
  const std::string bytes = Utf8ToGbk(text);
  WriteStringLength(bytes.size());
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
  return *this;
}

// Zero when the position is at or past the length, so any nonzero string length then fails the
// read.
unsigned long long CArchive::BytesLeft() const {
  if (!m_file) return 0;
  const unsigned long long length = m_file->GetLength();
  const unsigned long long position = m_file->GetPosition();
  return position < length ? length - position : 0;
}

CArchive& CArchive::operator>>(CString& text) {
  const size_t length = ReadStringLength();
  // A length beyond the rest of the file can only come from a damaged file: refuse it rather
  // than allocate whatever it claims.
  if (m_failed || length > BytesLeft()) {
    m_failed = true;
    text.Empty();
    return *this;
  }
  // In place where the read-ahead holds the whole string, else through a copy.
  const auto count = static_cast<UINT>(length);
  std::string copy;
  // TakeBuffered returns nullptr for a zero count, and a memory file never fills the read-ahead,
  // so in both cases the bytes come through the copy.
  const BYTE* at = ReadInPlace(count);
  if (at == nullptr) {
    copy.resize(length);
    Read(copy.data(), count);
    at = reinterpret_cast<const BYTE*>(copy.data());
  }
  // The in-place pointer is valid only until the next read, so the conversion happens before
  // anything else is read.
  text = GbkToUtf8(reinterpret_cast<const char*>(at), length);
  return *this;
}
