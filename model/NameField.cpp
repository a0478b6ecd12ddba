/*
 * Keeps a channel name as eight atomic GBK bytes, NUL-filled after the name. Text comes in through
 * SetName and device bytes through SetBytes, and GetName and PackInto both read only up to Length,
 * the first NUL.
 */
#include "model/NameField.h"

#include <string>

#include "platform/core/Gbk.h"

namespace {
constexpr BYTE kPadding = 0x20;
}

void CNameField::SetName(const CString& name) {
  const std::string bytes = GbkCut(Utf8ToGbk(name), SIZE);
  for (int i = 0; i < SIZE; ++i) m_bytes[i] = i < static_cast<int>(bytes.size()) ? bytes[i] : '\0';
}

int CNameField::Length() const {
  int length = 0;
  while (length < SIZE && m_bytes[length].Get() != '\0') ++length;
  return length;
}

CString CNameField::GetName() const {
  std::string bytes;
  const int length = Length();
  for (int i = 0; i < length; ++i) bytes += m_bytes[i].Get();
  return GbkToUtf8(bytes);
}

void CNameField::SetBytes(const BYTE* bytes, int count) {
  bool ended = false;
  for (int i = 0; i < SIZE; ++i) {
    // Once a NUL or the count is reached, every later byte is NUL, so the bytes A, B, 0, C keep
    // only AB.
    if (i >= count || bytes[i] == 0) ended = true;
    m_bytes[i] = ended ? '\0' : static_cast<char>(bytes[i]);
  }
}

void CNameField::PackInto(BYTE* field, int width) const {
  if (width <= 0) return;
  std::string bytes;
  const int length = Length();
  for (int i = 0; i < length; ++i) bytes += m_bytes[i].Get();
  bytes = GbkCut(bytes, static_cast<size_t>(width - 1));
  int i = 0;
  for (; i < static_cast<int>(bytes.size()); ++i) field[i] = static_cast<BYTE>(bytes[i]);
  // For width 9 and the name AB, the field is A, B, six spaces, then a NUL.
  for (; i < width - 1; ++i) field[i] = kPadding;
  field[width - 1] = 0;
}

CNameField& CNameField::operator=(const CNameField& other) {
  for (int i = 0; i < SIZE; ++i) m_bytes[i] = other.m_bytes[i].Get();
  return *this;
}
