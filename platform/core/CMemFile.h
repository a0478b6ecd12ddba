#pragma once
// A file held in memory: what an archive writes can be read back or compared byte for byte.
#include <string>

#include "platform/core/CFile.h"

class CMemFile : public CFile {
public:
  CMemFile() = default;
  explicit CMemFile(std::string bytes) : m_bytes(std::move(bytes)) {}

  BOOL Close() override { return TRUE; }
  void Abort() override {}
  UINT Read(void* buffer, UINT count) override;
  UINT ReadPieces(const Piece* pieces, size_t count) override;
  BOOL Write(const void* buffer, UINT count) override;
  unsigned long long GetLength() const override { return m_bytes.size(); }
  unsigned long long GetPosition() const override { return m_position; }
  void SeekToBegin() { m_position = 0; }

  const std::string& Bytes() const { return m_bytes; }

private:
  std::string m_bytes;
  size_t m_position = 0;
};
