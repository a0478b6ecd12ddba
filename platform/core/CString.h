/*
 * Wraps one std::string of UTF-8 text behind a class-library style interface. Constructors take a
 * null pointer as empty text. Lengths and indices are ints counted in bytes, not characters.
 * Concatenation and comparison work directly on the bytes of the held string.
 */
#pragma once
// Text as the application handles it: UTF-8 inside, lengths in bytes, number formatting always in
// the C locale whatever the process locale is.
#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
  CString() = default;
  // A null pointer gives empty text instead of undefined behaviour inside std::string.
  CString(const char* text) : m_text(text ? text : "") {}
  // Copies exactly length bytes, embedded zeros included, so length must be 0 or more and no more
  // than text holds; a null text gives empty text whatever length says.
  CString(const char* text, int length) : m_text(text ? std::string(text, static_cast<size_t>(length)) : "") {}
  CString(std::string text) : m_text(std::move(text)) {}
  CString(std::string_view text) : m_text(text) {}
  // A repeat of zero or less gives empty text; CString('-', 3) holds "---".
  CString(char c, int repeat = 1) : m_text(static_cast<size_t>(repeat > 0 ? repeat : 0), c) {}

  // Counts bytes: the UTF-8 text "é" has length 2.
  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  // The pointer stays valid only until the string is next changed or destroyed.
  const char* GetString() const { return m_text.c_str(); }
  operator const char*() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  // at() throws std::out_of_range past the end; a negative index turns into a huge size_t and
  // throws too.
  char GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }

  // printf-style conversions, always with the C locale's decimal point.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  static CString Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& TrimLeft(char c);
  CString& TrimRight(char c);

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first, int count = -1) const;
  int Find(const char* what, int start = 0) const;
  int Find(char c, int start = 0) const;
  int ReverseFind(char c) const;
  int Replace(const char* from, const char* to);
  CString& MakeUpper();
  CString& MakeLower();

  // Takes the text of the string resource id (see StringTable.h); FALSE, text unchanged, when the
  // resources have no such string.
  bool LoadString(unsigned id);

  CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
  CString& operator+=(const char* other) { m_text += other ? other : ""; return *this; }
  CString& operator+=(char c) { m_text += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
  // Byte-wise equality; a null char pointer compares equal to empty text.
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  // Orders by unsigned byte value, which for UTF-8 is code-point order, so CString can serve as an
  // ordered key.
  friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
  // The only state: every member reads or changes this one string.
  std::string m_text;
};
