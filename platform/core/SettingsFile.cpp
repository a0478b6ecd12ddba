#include "platform/core/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char chunk[4096];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (static_cast<long>(text.size()) > SettingsFile::kMaxFileBytes) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  return text;
}

std::optional<std::map<std::string, std::string>> ParseLines(const std::string& text) {
  if (!IsUtf8(text)) return std::nullopt;
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = Trimmed(line);
    if (content.empty() || content[0] == '#') continue;
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string key = Trimmed(content.substr(0, equals));
    const std::string value = Trimmed(content.substr(equals + 1));
    if (!SettingsFile::IsValidKey(key) || HasControlCharacter(value)) return std::nullopt;
    values[key] = value;
  }
  return values;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info;
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string SettingsFile::DefaultFolder(const std::string& application) {
  const std::string forced = Environment(kFolderVariable);
  if (!forced.empty()) return forced;
  return XdgFolder("XDG_CONFIG_HOME", ".config", application);
}

SettingsFile::SettingsFile(std::string folder) : m_folder(std::move(folder)) {}

std::string SettingsFile::Path() const { return m_folder + "/" + kFileName; }

bool SettingsFile::Load() {
  m_values.clear();
  if (m_folder.empty()) return false;
  const std::optional<std::string> text = ReadWholeFile(Path());
  if (!text) return false;
  std::optional<std::map<std::string, std::string>> values = ParseLines(*text);
  if (!values) return false;
  m_values = std::move(*values);
  return true;
}

bool SettingsFile::Save() const {
  if (!MakeFolders(m_folder)) return false;
  std::string text;
  for (const auto& [key, value] : m_values) text += key + "=" + value + "\n";
  std::string temporary = Path() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());   // created 0600
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, kFileMode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && std::rename(temporary.c_str(), Path().c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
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
