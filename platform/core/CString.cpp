/*
 * Implements the string class's formatting, trimming, searching, slicing and case operations over
 * its std::string. Each formatting call measures the output first, then prints into a buffer of
 * that size, under the C locale for the calling thread only. Positions and counts passed in are
 * clamped to the text, and searches return -1 where the standard library gives npos.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <strings.h>
#include <vector>

#include "platform/core/StringTable.h"

namespace {

// Switches the calling thread to the C locale for the duration of one formatting call, so a
// decimal point never becomes a comma because of the user's environment.
class CLocaleScope {
public:
  // uselocale affects only the calling thread, and the previous locale is restored when the scope
  // ends.
  CLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_previous); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
  static locale_t CLocale() {
    // Created once and shared by every later call.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t m_previous;
};

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string FormatToString(const char* format, va_list args) {
  CLocaleScope cLocale;
  va_list copy;
  va_copy(copy, args);
  // A null buffer of size zero makes vsnprintf return the length it would write; the copy is
  // needed because a va_list cannot be walked twice.
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative result is a format error and zero is empty output; both give an empty string.
  if (needed <= 0) return {};
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(needed));
}

}  // namespace

void CString::FormatV(const char* format, va_list args) { m_text = FormatToString(format, args); }

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  m_text += FormatToString(format, args);
  va_end(args);
}

CString CString::Formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CString result(FormatToString(format, args));
  va_end(args);
  return result;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsSpace));
  return *this;
}

CString& CString::TrimRight() {
  // find_if_not on reverse iterators finds the last non-space; base() points just past it, so
  // everything after it is erased.
  m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace).base(), m_text.end());
  return *this;
}

CString& CString::TrimLeft(char c) {
  m_text.erase(0, m_text.find_first_not_of(c));
  return *this;
}

CString& CString::TrimRight(char c) {
  const size_t last = m_text.find_last_not_of(c);
  // When every character is c, npos makes the erase start at 0, leaving an empty string.
  m_text.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

int CString::Compare(const char* other) const {
  const int r = m_text.compare(other ? other : "");
  // Reduces the result to -1, 0 or 1; a null argument compares as an empty string.
  return (r > 0) - (r < 0);
}

int CString::CompareNoCase(const char* other) const {
  const int r = strcasecmp(m_text.c_str(), other ? other : "");
  return (r > 0) - (r < 0);
}

CString CString::Left(int count) const {
  return CString(m_text.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const {
  const int n = std::clamp(count, 0, GetLength());
  // Example: Right(3) of "abcde" takes from index 2, giving "cde"; a count above the length gives
  // the whole text.
  return CString(m_text.substr(m_text.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first, int count) const {
  const int start = std::clamp(first, 0, GetLength());
  const int available = GetLength() - start;
  // A negative count means the rest of the text: Mid(2,-1) of "abcde" is "cde".
  const int n = count < 0 ? available : std::min(count, available);
  return CString(m_text.substr(static_cast<size_t>(start), static_cast<size_t>(n)));
}

int CString::Find(const char* what, int start) const {
  // A start equal to the length is allowed, so only an empty needle can match there.
  if (start < 0 || start > GetLength()) return -1;
  const size_t at = m_text.find(what ? what : "", static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const size_t at = m_text.find(c, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
  const size_t at = m_text.rfind(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(const char* from, const char* to) {
  const std::string needle(from ? from : "");
  const std::string replacement(to ? to : "");
  // An empty needle would match everywhere, so nothing is replaced.
  if (needle.empty()) return 0;
  int count = 0;
  for (size_t at = m_text.find(needle); at != std::string::npos;
       at = m_text.find(needle, at + replacement.size())) {
    m_text.replace(at, needle.size(), replacement);
    ++count;
  }
  return count;
}

CString& CString::MakeUpper() {
  // The cast to unsigned char keeps bytes above 127, such as UTF-8, valid arguments to toupper.
  for (char& c : m_text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return *this;
}

bool CString::LoadString(unsigned id) {
  CString text;
  // The lookup fills a temporary, so on a missing id the string keeps its old text.
  if (!FindStringResource(id, text)) return false;
  *this = text;
  return true;
}
