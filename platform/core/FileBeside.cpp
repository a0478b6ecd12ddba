#include "platform/core/FileBeside.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr unsigned kNewFileMode = 0666;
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
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 0777;
  return kNewFileMode & ~CurrentUmask();
}

int CreateFileBeside(const std::string& target, std::string& temporaryName) {
  std::string name = target + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);  // created rw-------
  if (fd < 0) return -1;
  ::fchmod(fd, static_cast<mode_t>(PermissionsForTarget(target)));
  temporaryName = name;
  return fd;
}
