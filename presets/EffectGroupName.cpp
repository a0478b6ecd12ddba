#include "presets/EffectGroupName.h"

namespace {
constexpr int kEntryOffset = 20;

bool IsAsciiLetterOrDigit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// A byte that continues a multi-byte UTF-8 character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

CString EffectGroupName::Filtered(const CString& name) {
  std::string out;
  for (char byte : name.str()) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsContinuation(c)) continue;   // the character already became one space
    out += IsAsciiLetterOrDigit(c) ? byte : ' ';
  }
  return CString(out);
}

CString EffectGroupName::ListEntry(int group) { return CString::Formatted("%d", group + kEntryOffset); }
