#pragma once
// Which characters the name and password edits take. Every way text can enter them goes through
// these: typed characters one by one, pasted or dropped text as a whole.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

namespace EditCharFilter {

constexpr UINT kBackspace = 8;
constexpr UINT kCarriageReturn = 13;

// An ASCII letter or digit. Everything above 127 is refused, which covers both bytes of a
// double-byte character and every character that would not survive the device's name fields.
constexpr BOOL IsLetterOrDigit(UINT c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name edit: letters, digits, backspace and carriage return.
constexpr BOOL EnglishEditTakesChar(UINT c) {
  return IsLetterOrDigit(c) || c == kBackspace || c == kCarriageReturn;
}

// The password edit: letters, digits and backspace.
constexpr BOOL PasswordEditTakesChar(UINT c) { return IsLetterOrDigit(c) || c == kBackspace; }

// Text inserted in one piece (paste, drop, input method): taken whole only when every character
// is a letter or digit, so a password or name never changes into something other than what the
// user saw in the clipboard.
BOOL TakesInsertedText(const CString& text);

}  // namespace EditCharFilter
