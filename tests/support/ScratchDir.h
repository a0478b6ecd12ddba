#pragma once
// Where a run keeps its files: the folder the test runner names (read as GoogleTest's TempDir
// reads it), the system's temporary folder otherwise. Benchmarks use it too, without GoogleTest.
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string ScratchDir() {
  const char* named = std::getenv("TEST_TMPDIR");
  std::string dir = named != nullptr && *named != '\0' ? named : std::filesystem::temp_directory_path().string();
  if (dir.back() != '/') dir += '/';
  return dir;
}
