#include "platform/core/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/core/FileBeside.h"
#include "platform/core/UserDataFolder.h"

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Bytes of one UTF-8 sequence starting with `lead`, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const int length = SequenceLength(static_cast<unsigned char>(text[i]));
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool HasControlCharacter(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

// The whole file from an open descriptor into text, or as much of it as shows that it is too
// large to be ours; 0, or the errno of a read that failed.
int ReadAll(int fd, std::string& text) {
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    text.append(chunk, static_cast<std::size_t>(n));
    if (static_cast<long>(text.size()) > SettingsFile::kMaxFileBytes) return 0;
  }
}

// Opens the file for reading: the file itself, or what a symbolic link in its place names, which
// `linked` then tells. Non-blocking, so a pipe put in the file's place cannot hang the start.
int OpenForReading(const std::string& path, bool& linked) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  int fd = ::open(path.c_str(), kFlags | O_NOFOLLOW);
  linked = fd < 0 && errno == ELOOP;
  if (linked) fd = ::open(path.c_str(), kFlags);
  return fd;
}

// A file the program may make owner-only: its own, under its own name alone. A file reached
// through a link, or one that has other names, belongs where the link leads: it is left as it is.
bool IsOwnFile(const struct stat& info, bool linked) {
  return !linked && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
}

std::optional<std::vector<SettingsFile::Line>> ParseLines(const std::string& text) {
  if (!IsUtf8(text)) return std::nullopt;
  std::vector<SettingsFile::Line> lines;
  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = Trimmed(line);
    if (content.empty() || content[0] == '#') {
      lines.push_back({raw, {}, {}});
      continue;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string key = Trimmed(content.substr(0, equals));
    const std::string value = Trimmed(content.substr(equals + 1));
    if (!SettingsFile::IsValidKey(key) || HasControlCharacter(value)) return std::nullopt;
    lines.push_back({raw, key, value});
  }
  return lines;
}

// 0, or the errno of what failed.
int MakeFolders(const std::string& folder) {
  if (folder.empty()) return ENOENT;
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) break;
  }
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string SettingsFile::DefaultFolder(const std::string& application) {
  const std::string forced = Environment(kFolderVariable);
  if (!forced.empty()) return forced;
  return XdgFolder("XDG_CONFIG_HOME", ".config", application);
}

SettingsFile::SettingsFile(std::string folder) : m_folder(std::move(folder)) {}

std::string SettingsFile::Path() const { return m_folder.empty() ? kFileName : m_folder + "/" + kFileName; }

bool SettingsFile::Load() {
  m_values.clear();
  m_lines.clear();
  m_damaged = false;
  m_readFailure = 0;
  if (m_folder.empty()) return false;
  if (!ReadFile()) return false;
  // The last line of a key counts, as in any key=value file.
  for (const Line& line : m_lines) {
    if (!line.key.empty()) m_values[line.key] = line.value;
  }
  return true;
}

bool SettingsFile::ReadFile() {
  bool linked = false;
  const int fd = OpenForReading(Path(), linked);
  if (fd < 0) {
    if (errno != ENOENT) m_readFailure = errno;
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) m_readFailure = errno;
  // Only a file is ours to read or move; anything else in its place reads as missing, and a save
  // cannot replace a folder.
  if (m_readFailure != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // The file may hold the service code's hash: nobody else needs to read it.
  if (IsOwnFile(info, linked) && (info.st_mode & 0077) != 0) ::fchmod(fd, kFileMode);
  std::string text;
  m_readFailure = ReadAll(fd, text);
  ::close(fd);
  if (m_readFailure != 0) return false;
  std::optional<std::vector<Line>> lines =
      static_cast<long>(text.size()) <= kMaxFileBytes ? ParseLines(text) : std::nullopt;
  if (!lines) {
    m_damaged = true;
    return false;
  }
  m_lines = std::move(*lines);
  return true;
}

int SettingsFile::MoveDamagedFileAside() {
  if (std::rename(Path().c_str(), DamagedPath().c_str()) != 0 && errno != ENOENT) return errno;
  m_damaged = false;
  return 0;
}

std::string SettingsFile::Text() const {
  // The line of each key that counts: its last.
  std::map<std::string, std::size_t> counting;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    if (!m_lines[i].key.empty()) counting[m_lines[i].key] = i;
  }
  std::string text;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    const Line& line = m_lines[i];
    if (line.key.empty()) {
      text += line.text + "\n";
      continue;
    }
    const auto stored = m_values.find(line.key);
    if (stored == m_values.end()) continue;  // removed: every line of it goes
    if (counting[line.key] != i || stored->second == line.value) {
      text += line.text + "\n";
    } else {
      const bool crlf = !line.text.empty() && line.text.back() == '\r';
      text += line.key + "=" + stored->second + (crlf ? "\r\n" : "\n");
    }
  }
  for (const auto& [key, value] : m_values) {
    if (counting.count(key) == 0) text += key + "=" + value + "\n";
  }
  return text;
}

bool SettingsFile::Save() {
  // A file there that could not be read is never written over, nor moved: it may be whole.
  m_saveFailure = m_readFailure != 0 ? m_readFailure : WriteFile();
  return m_saveFailure == 0;
}

int SettingsFile::WriteFile() {
  if (const int failure = MakeFolders(m_folder)) return failure;
  if (m_damaged) {
    if (const int failure = MoveDamagedFileAside()) return failure;
  }
  const std::string text = Text();
  std::string temporary;
  const int fd = CreateFileBeside(Path(), temporary, kFileMode);
  if (fd < 0) return errno;
  const int failure = ReplaceWithFileBeside(fd, temporary, Path(), WriteWhole(fd, text.data(), text.size()));
  // What is in the file now is what the next save keeps.
  if (failure == 0) m_lines = ParseLines(text).value_or(std::vector<Line>());
  return failure;
}

std::string SettingsFile::Get(const std::string& key, const std::string& fallback) const {
  if (auto o = m_overrides.find(key); o != m_overrides.end()) return o->second;
  if (auto v = m_values.find(key); v != m_values.end()) return v->second;
  return fallback;
}

bool SettingsFile::Has(const std::string& key) const { return m_overrides.count(key) || m_values.count(key); }

bool SettingsFile::Set(const std::string& key, const std::string& value) {
  if (!IsValidKey(key) || !IsStorableValue(value)) return false;
  m_values[key] = value;
  return true;
}

void SettingsFile::Remove(const std::string& key) { m_values.erase(key); }

bool SettingsFile::SetRunOverride(const std::string& key, const std::string& value) {
  if (!IsValidKey(key) || !IsStorableValue(value)) return false;
  m_overrides[key] = value;
  return true;
}

bool SettingsFile::IsValidKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool SettingsFile::IsStorableValue(const std::string& value) {
  return IsUtf8(value) && !HasControlCharacter(value) && Trimmed(value) == value;
}
