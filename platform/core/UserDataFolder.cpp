/*
 * Builds per-user folder paths from XDG variables or HOME, and creates folders on disk.
 */
#include "platform/core/UserDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string XdgFolder(const char* variable, const char* homeSubfolder, const std::string& application) {
  const std::string base = Environment(variable);
  // An unset, empty or relative variable falls through to HOME.
  if (!base.empty() && base[0] == '/') return base + "/" + application;
  const std::string home = Environment("HOME");
  if (!home.empty()) return home + "/" + homeSubfolder + "/" + application;
  return {};
}

CString UserDataFolder(const CString& application) {
  return CString(XdgFolder("XDG_DATA_HOME", ".local/share", application.str()));
}

BOOL MakeFolder(const CString& folder) {
  if (folder.IsEmpty()) return FALSE;
  std::error_code error;
  // Errors are ignored here: the result is judged by is_directory, so a folder that already exists
  // gives TRUE.
  std::filesystem::create_directories(folder.str(), error);
  return std::filesystem::is_directory(folder.str(), error) ? TRUE : FALSE;
}
