/*
 * Turns the quoted-string table text into id-to-text maps and keeps one process-wide registry of
 * them behind a mutex. ParseStringTable walks each line with SkipBlanks, ReadId and ReadQuoted,
 * which all advance the same index; RegisterStringTable parses the whole table before it locks and
 * merges, and FindStringResource copies a text out under that lock.
 */
#include "platform/core/StringTable.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

struct Registry {
  std::mutex mutex;
  std::map<UINT, CString> texts;
};

Registry& TheRegistry() {
  // Initialised once on first use, even when threads reach it together.
  static Registry registry;
  return registry;
}

// Skipping '\r' lets lines ended by CR LF read like the others.
void SkipBlanks(std::string_view line, size_t& i) {
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
}

bool ReadId(std::string_view line, size_t& i, UINT& id) {
  size_t start = i;
  unsigned long value = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    value = value * 10 + static_cast<unsigned long>(line[i] - '0');
    // Checked after each digit, so the value stays small: "70000" fails at its fifth digit, while
    // "007" reads as 7.
    if (value > 0xFFFF) return false;  // string ids are 16-bit
    ++i;
  }
  id = static_cast<UINT>(value);
  return i > start;
}

bool ReadQuoted(std::string_view line, size_t& i, std::string& text) {
  // On success i ends just past the closing quote; a missing closing quote, a backslash at the end
  // or any other escape fails. A '#' inside the quotes is part of the text.
  if (i >= line.size() || line[i] != '"') return false;
  for (++i; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    if (++i >= line.size()) return false;
    switch (line[i]) {
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      default: return false;
    }
  }
  return false;
}

}  // namespace

BOOL ParseStringTable(std::string_view text, std::map<UINT, CString>& texts, CString& error) {
  std::map<UINT, CString> read;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so each message names the line as it is
    // numbered in the file.
    ++lineNumber;
    size_t i = 0;
    SkipBlanks(line, i);
    if (i == line.size() || line[i] == '#') continue;
    UINT id = 0;
    std::string value;
    if (!ReadId(line, i, id)) {
      error.Format("string table line %d: an id from 0 to 65535 must start the line", lineNumber);
      return FALSE;
    }
    SkipBlanks(line, i);
    if (!ReadQuoted(line, i, value)) {
      error.Format("string table line %d: the text must be one quoted string", lineNumber);
      return FALSE;
    }
    SkipBlanks(line, i);
    if (i < line.size() && line[i] != '#') {
      error.Format("string table line %d: something follows the text", lineNumber);
      return FALSE;
    }
    if (!read.emplace(id, CString(value)).second) {
      error.Format("string table line %d: id %u twice", lineNumber, id);
      return FALSE;
    }
  }
  texts = std::move(read);
  return TRUE;
}

BOOL RegisterStringTable(std::string_view text, CString* error) {
  std::map<UINT, CString> texts;
  CString why;
  if (!ParseStringTable(text, texts, why)) {
    std::fprintf(stderr, "%s\n", why.GetString());
    if (error) *error = why;
    return FALSE;
  }
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  for (auto& [id, value] : texts) r.texts[id] = value;
  return TRUE;
}

BOOL FindStringResource(UINT id, CString& text) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.texts.find(id);
  if (it == r.texts.end()) return FALSE;
  text = it->second;
  return TRUE;
}
