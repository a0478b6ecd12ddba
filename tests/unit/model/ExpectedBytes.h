#pragma once
// Expected bytes written out field by field, the way the records, blocks and archives lay them down.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Types.h"
#include "tests/support/ByteText.h"

class ExpectedBytes {
public:
  ExpectedBytes& u8(int v) { m_bytes += static_cast<char>(v & 0xFF); return *this; }
  ExpectedBytes& u16(int v) { return u8(v).u8(v >> 8); }
  ExpectedBytes& i32(int v) { return u16(v & 0xFFFF).u16((v >> 16) & 0xFFFF); }
  ExpectedBytes& f64(double v) {
    char raw[8];
    std::memcpy(raw, &v, 8);
    m_bytes.append(raw, 8);
    return *this;
  }
  // An archive string shorter than 255 bytes: one length byte, then the bytes.
  ExpectedBytes& text(const std::string& s) { return u8(static_cast<int>(s.size())).raw(s); }
  ExpectedBytes& raw(const std::string& s) { m_bytes += s; return *this; }
  ExpectedBytes& hex(const std::string& h) { m_bytes += HexToBytes(h); return *this; }
  ExpectedBytes& zeros(int n) { m_bytes.append(static_cast<size_t>(n), '\0'); return *this; }
  ExpectedBytes& spaces(int n) { m_bytes.append(static_cast<size_t>(n), ' '); return *this; }
  const std::string& str() const { return m_bytes; }
  size_t size() const { return m_bytes.size(); }

private:
  std::string m_bytes;
};

inline std::string AsString(const BYTE* bytes, int count) {
  return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
}

// Empty when equal; otherwise where the two first differ and a few bytes of each from there, so
// a failure in a long archive points at its field instead of printing thousands of bytes.
inline std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return std::string();
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return "offset " + std::to_string(at) + " of " + std::to_string(actual.size()) + "/" +
         std::to_string(expected.size()) + ": actual " + BytesToHex(actual.substr(at, 12)) + " expected " +
         BytesToHex(expected.substr(at, 12));
}
