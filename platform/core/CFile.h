#pragma once
// A file of bytes. Writing is all or nothing: the bytes go to a temporary file in the same folder,
// and Close() moves it over the target only when every write succeeded, so a failed save never
// damages the file that was there before. Reading takes the file from the disk a few kilobytes at
// a time (a small file whole) and hands them out as asked: an archive reads a field at a time, and
// a read of the disk for each field cost a preset load most of its time. The length of a file
// opened for reading is the one it had when opened: an archive asks for it before each string.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFile {
public:
  enum OpenFlags : UINT { modeRead = 0x0000, modeWrite = 0x0001, modeCreate = 0x1000 };

  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Whether anything exists at path.
  static BOOL Exists(const CString& path);

  BOOL Open(const CString& path, UINT flags);
  // Writing: commits the file; FALSE when any write or the commit failed (the target is unchanged).
  virtual BOOL Close();
  // Drops what was written; the target is unchanged.
  virtual void Abort();

  virtual UINT Read(void* buffer, UINT count);
  // The next count bytes where the read-ahead holds them, handed out without a call or a copy
  // (valid until the next read); nullptr, with nothing taken, when it does not hold them all.
  const BYTE* TakeBuffered(UINT count) {
    if (count == 0 || count > m_readAheadEnd - m_readAheadAt) return nullptr;
    const BYTE* at = reinterpret_cast<const BYTE*>(m_readAhead.get()) + m_readAheadAt;
    m_readAheadAt += count;
    m_position += count;
    return at;
  }
  // Where one stretch of a scattered read goes.
  struct Piece {
    void* at;
    UINT count;
  };
  // Fills the pieces in turn with the next bytes, as one read of all of them would; the number of
  // bytes read. A file on the disk reads them in one go straight into the pieces, so a file
  // whose parts go to many places is not read into a buffer and copied again.
  virtual UINT ReadPieces(const Piece* pieces, size_t count);
  virtual BOOL Write(const void* buffer, UINT count);
  virtual unsigned long long GetLength() const;
  virtual unsigned long long GetPosition() const;
  BOOL IsOpen() const { return m_fd >= 0; }
  // Writing: the system's reason (an errno) the file could not be written, by Open, a write or
  // Close, whichever failed first; 0 when none did.
  int GetWriteFailure() const { return m_writeFailure; }
  const CString& GetFilePath() const { return m_path; }

private:
  // Reads from the disk until count bytes or the end; the number read.
  UINT ReadFromDisk(char* out, UINT count);
  // Takes the next bytes from the disk into the read-ahead; FALSE at the end.
  bool FillReadAhead();
  // Hands out up to count bytes of the read-ahead; the number handed out.
  UINT TakeReadAhead(char* out, UINT count);

  int m_fd = -1;
  bool m_writing = false;
  int m_writeFailure = 0;  // writing: the errno of the first failure
  CString m_path;
  std::string m_tempPath;
  unsigned long long m_position = 0;    // where the caller stands, behind what was read ahead
  unsigned long long m_length = 0;      // reading: the file's length when opened
  std::unique_ptr<char[]> m_readAhead;  // reading: bytes taken from the disk ahead of the caller,
  size_t m_readAheadSize = 0;           // as many as it holds,
  size_t m_readAheadAt = 0;             // from the first not yet handed out
  size_t m_readAheadEnd = 0;            // to the end of what the disk gave
};
