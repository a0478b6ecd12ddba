#pragma once
// A file of bytes. Writing is all or nothing: the bytes go to a temporary file in the same folder,
// and Close() moves it over the target only when every write succeeded, so a failed save never
// damages the file that was there before.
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
  virtual BOOL Write(const void* buffer, UINT count);
  virtual unsigned long long GetLength() const;
  virtual unsigned long long GetPosition() const;
  BOOL IsOpen() const { return m_fd >= 0; }
  const CString& GetFilePath() const { return m_path; }

private:
  int m_fd = -1;
  bool m_writing = false;
  bool m_writeFailed = false;
  CString m_path;
  std::string m_tempPath;
  unsigned long long m_position = 0;
};
