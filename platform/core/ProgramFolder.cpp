/*
 * Finds the executable's folder from the /proc/self/exe link. It looks for a named document beside
 * the executable, then in the share folder of the install layout, and falls back to the path
 * beside the executable.
 */
#include "platform/core/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// An installed program lives in <prefix>/bin, its documents in <prefix>/share/sabrel.
constexpr const char* kShareFolder = "../share/sabrel";

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

CString GetProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  // A relative or unreadable link gives empty text, and FindProgramDocument then gives empty text
  // too.
  if (error || !program.is_absolute()) return CString();
  return CString(program.parent_path().string().c_str());
}

CString FindProgramDocument(const CString& name) {
  const CString folder = GetProgramFolder();
  if (folder.IsEmpty()) return CString();
  const fs::path beside = fs::path(folder.GetString()) / name.GetString();
  const fs::path shared = (fs::path(folder.GetString()) / kShareFolder / name.GetString()).lexically_normal();
  // The shared path wins only when it is a regular file and the one beside is not; /usr/bin with
  // name x gives /usr/share/sabrel/x.
  if (!IsFile(beside) && IsFile(shared)) return CString(shared.string().c_str());
  return CString(beside.string().c_str());
}
