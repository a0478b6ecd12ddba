#pragma once
// The binary archive encoding of the original program's preset files, byte for byte: integers and
// doubles little-endian, a string as a length prefix of 1, 3 or 7 bytes followed by its GBK bytes.
//
// Nothing throws: a read past the end, a write that fails or an absurd string length marks the
// archive failed, reads then yield zeros, and the caller checks Failed() once at the end.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/CFile.h"
#include "platform/core/CString.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Types.h"

class CArchive {
public:
  enum Mode { load = 1, store = 0 };

  CArchive(CFile* file, Mode mode) : m_file(file), m_mode(mode) {}
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }
  bool Failed() const { return m_failed; }
  void SetFailed() { m_failed = true; }
  CFile* GetFile() const { return m_file; }

  UINT Read(void* buffer, UINT count) {
    if (const BYTE* at = ReadInPlace(count)) {
      std::memcpy(buffer, at, count);
      return count;
    }
    return ReadThroughFile(buffer, count);
  }
  // The next count bytes where the file holds them read ahead, without a copy (valid until the
  // next read); nullptr, with nothing read, when they are not all there: then Read them.
  const BYTE* ReadInPlace(UINT count) { return m_failed || !m_file ? nullptr : m_file->TakeBuffered(count); }
  // Fills the pieces in turn with the next bytes (zeros past the end, which fails the archive).
  UINT ReadPieces(const CFile::Piece* pieces, size_t count);
  void Write(const void* buffer, UINT count);

  CArchive& operator<<(BYTE value);
  CArchive& operator<<(WORD value);
  CArchive& operator<<(int value);
  CArchive& operator<<(DWORD value);
  CArchive& operator<<(float value);
  CArchive& operator<<(double value);
  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const char* text) { return *this << CString(text); }

  // Inline, as the read of a field from the read-ahead is: a preset holds thousands of them.
  CArchive& operator>>(BYTE& value) { ReadFields(value); return *this; }
  CArchive& operator>>(WORD& value) { ReadFields(value); return *this; }
  CArchive& operator>>(int& value) { ReadFields(value); return *this; }
  CArchive& operator>>(DWORD& value) { ReadFields(value); return *this; }
  CArchive& operator>>(float& value) { ReadFields(value); return *this; }
  CArchive& operator>>(double& value) { ReadFields(value); return *this; }
  CArchive& operator>>(CString& text);

  // Fields that lie back to back, read (written) in one piece: where the read-ahead holds them
  // all they are taken apart in place, as a record of many fields is read faster so than one
  // field at a time. Each field has its own size (an int four bytes).
  static_assert(sizeof(int) == sizeof(std::int32_t), "an archive's int has four bytes");
  template <typename... T> void ReadFields(T&... fields) {
    constexpr UINT kBytes = (sizeof(T) + ...);
    BYTE copy[kBytes];
    const BYTE* at = ReadInPlace(kBytes);
    if (at == nullptr) {
      Read(copy, kBytes);
      at = copy;
    }
    ((fields = LoadLittleEndian<T>(at), at += sizeof(T)), ...);
  }
  template <typename... T> void WriteFields(const T&... fields) {
    BYTE bytes[(sizeof(T) + ...)];
    BYTE* at = bytes;
    ((StoreLittleEndian(at, fields), at += sizeof(T)), ...);
    Write(bytes, sizeof bytes);
  }

  // The string prefix alone, for callers that write raw bytes after it.
  void WriteStringLength(size_t length);
  size_t ReadStringLength();

private:
  UINT ReadThroughFile(void* buffer, UINT count);
  unsigned long long BytesLeft() const;

  CFile* m_file;
  Mode m_mode;
  bool m_failed = false;
};
