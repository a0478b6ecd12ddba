#pragma once
// A file of given bytes in a folder of its own in the run's scratch folder (named after the file
// and the process, so parallel runs keep apart), gone with the object. Header only, without
// GoogleTest: the fuzz targets keep each input's file here too.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/support/ScratchDir.h"

class FileOnDisk {
public:
  FileOnDisk(const std::string& name, const std::string& bytes)
      : m_dir(std::filesystem::path(ScratchDir()) / ("file-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_dir);
    Write(bytes);
  }
  ~FileOnDisk() {
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }
  FileOnDisk(const FileOnDisk&) = delete;
  FileOnDisk& operator=(const FileOnDisk&) = delete;

  // The file's bytes replaced.
  void Write(const std::string& bytes) const {
    std::ofstream(Path(), std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string Path() const { return (m_dir / "file.bin").string(); }
  const std::filesystem::path& Folder() const { return m_dir; }

private:
  std::filesystem::path m_dir;
};
