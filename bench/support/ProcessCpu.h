#pragma once
// CPU time of the whole process, every thread counted, and of the threads of one name (the
// simulated processor's, which stands in for a device of its own and is no cost of the program).
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <string>

inline double CpuSecondsOf(clockid_t clock) {
  timespec t{};
  if (clock_gettime(clock, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

inline double ProcessCpuSeconds() { return CpuSecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

// Summed over this process's threads named name (as pthread_setname_np sets it).
inline double ThreadsCpuSeconds(const std::string& name) {
  double seconds = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  while (const dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    std::string comm;
    std::getline(std::ifstream(std::string("/proc/self/task/") + task->d_name + "/comm"), comm);
    if (comm != name) continue;
    // The kernel's per-thread CPU clock of a thread of this process, named by its id.
    const auto tid = static_cast<clockid_t>(std::stol(task->d_name));
    seconds += CpuSecondsOf(static_cast<clockid_t>((~tid << 3) | 6));
  }
  closedir(tasks);
  return seconds;
}
