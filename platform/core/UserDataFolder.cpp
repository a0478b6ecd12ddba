#include "platform/core/UserDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

CString Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? CString(value) : CString();
}

}  // namespace

CString UserDataFolder(const CString& application) {
  const CString data = Environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the desktop convention has it.
  if (!data.IsEmpty() && data.GetAt(0) == '/') return data + "/" + application;
  const CString home = Environment("HOME");
  if (!home.IsEmpty()) return home + "/.local/share/" + application;
  return CString();
}

BOOL MakeFolder(const CString& folder) {
  if (folder.IsEmpty()) return FALSE;
  std::error_code error;
  std::filesystem::create_directories(folder.str(), error);
  return std::filesystem::is_directory(folder.str(), error) ? TRUE : FALSE;
}
