/*
 * Gives the process's working directory as text, or "." when it cannot be read.
 */
#include "platform/core/CurrentDirectory.h"

#include <filesystem>
#include <system_error>

CString GetCurrentDirectory() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? CString(".") : CString(path.string().c_str());
}
