#pragma once
// A file of given bytes in a folder of its own in the run's scratch folder (named after the file
// and the process, so parallel runs keep apart), gone with the object. Header only, without
// GoogleTest: the fuzz targets keep each input's file here too.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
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

  // The file's bytes replaced in place, the file cut to their length afterwards: a file emptied
  // first and written again is flushed to the disk when it is closed (ext4 takes it for a file
  // being replaced), which cost each fuzz input milliseconds. FALSE when the disk refused them.
  bool Write(std::string_view bytes) const {
    const int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    const bool written = done == bytes.size() && ::ftruncate(fd, static_cast<off_t>(done)) == 0;
    ::close(fd);
    return written;
  }
  std::string Path() const { return (m_dir / "file.bin").string(); }
  const std::filesystem::path& Folder() const { return m_dir; }

private:
  std::filesystem::path m_dir;
};
