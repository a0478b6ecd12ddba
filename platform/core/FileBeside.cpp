/*
 * Carries out the write-beside-then-rename save. PermissionsForTarget picks the mode, and
 * CreateFileBeside makes a uniquely named temporary next to the target with that mode. WriteWhole
 * fills the file, and ReplaceWithFileBeside syncs, closes and renames it into place or removes it.
 * Callers run these in that order with one descriptor and temporary name.
 */
#include "platform/core/FileBeside.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned kNewFileMode = 0666;
// Used when /proc cannot be read or has no Umask line.
constexpr unsigned kFallbackUmask = 022;

// The process's umask, read without changing it (umask() would, for a moment, for every thread).
unsigned CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0) return static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
  return kFallbackUmask;
}

}  // namespace

unsigned PermissionsForTarget(const std::string& target) {
  struct stat existing {};
  // Only a regular file lends its low nine bits; otherwise 0666 & ~022 gives 0644.
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 0777;
  return kNewFileMode & ~CurrentUmask();
}

int CreateFileBeside(const std::string& target, std::string& temporaryName) {
  return CreateFileBeside(target, temporaryName, PermissionsForTarget(target));
}

int CreateFileBeside(const std::string& target, std::string& temporaryName, unsigned permissions) {
  std::string name = target + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // created rw-------
  if (fd < 0) return -1;
  ::fchmod(fd, static_cast<mode_t>(permissions));
  temporaryName = name;
  return fd;
}

int WriteWhole(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    // Interrupted before writing: retry the same range.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int ReplaceWithFileBeside(int fd, const std::string& temporaryName, const std::string& target, int failure) {
  // Syncs only after good writes; closes regardless, keeping the first error.
  if (failure == 0 && ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && std::rename(temporaryName.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) ::unlink(temporaryName.c_str());
  return failure;
}
