// Saving and loading the all-programs file through the file system as the program does it (a
// temporary file in the same folder, flushed to the disk and renamed over the target; the file
// read back through the archive), beside the yardsticks: a plain write of as many bytes in one
// piece through the same temporary file, flush and rename, and a plain read of them in one piece.
// Loading each kind of preset file is also timed against a plain read of that very file, back to
// back in each iteration so that both meet the same machine: a load should take at most twice the
// read (ratio).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/KTV_Data.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "presets/PresetFileBodies.h"

namespace {

struct Store {
  std::unique_ptr<CKTV_Data> data = std::make_unique<CKTV_Data>();
  std::unique_ptr<KTV_SystemBlock> block = std::make_unique<KTV_SystemBlock>();
  std::unique_ptr<ProgramImageBank> programs = std::make_unique<ProgramImageBank>();
  std::unique_ptr<Presets::EffectGroupRecords> groups = std::make_unique<Presets::EffectGroupRecords>();
  CString names[Presets::kGroupNameEntries];
  PresetStore View() { return PresetStore{*data, *block, *programs, *groups, names}; }
};

// A folder of the run's own on the disk the temporary files live on, gone afterwards.
class BenchFolder {
public:
  BenchFolder()
      : m_path(std::filesystem::temp_directory_path() / ("sabrel-bench-presets-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_path);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  std::string File(const char* name) const { return (m_path / name).string(); }

private:
  std::filesystem::path m_path;
};

bool SaveKind(Store& store, PresetKind kind, const std::string& path) {
  CFile file;
  if (!file.Open(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite)) return false;
  CArchive ar(&file, CArchive::store);
  PresetStore view = store.View();
  StorePresetFile(kind, ar, view);
  if (ar.Failed()) {
    file.Abort();
    return false;
  }
  return file.Close() != FALSE;
}

bool LoadKind(Store& store, PresetKind kind, const std::string& path) {
  CFile file;
  if (!file.Open(CString(path.c_str()), CFile::modeRead)) return false;
  CArchive ar(&file, CArchive::load);
  PresetStore view = store.View();
  const BOOL loaded = LoadPresetFile(kind, ar, view);
  file.Close();
  return loaded != FALSE;
}

void BM_SaveAllProgramsFile(benchmark::State& state) {
  Store store;
  const BenchFolder folder;
  const std::string path = folder.File("all.datzq");
  for (auto _ : state)
    if (!SaveKind(store, PresetKind::AllPrograms, path)) state.SkipWithError("the save failed");
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_SaveAllProgramsFile)->UseRealTime();

void BM_LoadAllProgramsFile(benchmark::State& state) {
  Store store;
  const BenchFolder folder;
  const std::string path = folder.File("all.datzq");
  if (!SaveKind(store, PresetKind::AllPrograms, path)) state.SkipWithError("the save failed");
  for (auto _ : state)
    if (!LoadKind(store, PresetKind::AllPrograms, path)) state.SkipWithError("the load failed");
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_LoadAllProgramsFile)->UseRealTime();

// Yardstick of the save: the same number of bytes in one write through a temporary file in the
// same folder, flushed and renamed over the target, as CFile commits a save.
bool PlainWrite(const std::string& path, const std::vector<char>& bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  return written && synced && closed && std::rename(temp.c_str(), path.c_str()) == 0;
}

// Yardstick of a load: the file read whole in one piece, its length asked first, as any reader
// of a whole file must (the load asks it too).
bool PlainRead(const std::string& path, std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool sized = ::fstat(fd, &info) == 0 && static_cast<size_t>(info.st_size) <= bytes.size();
  const auto length = static_cast<ssize_t>(info.st_size);
  const bool read = sized && ::read(fd, bytes.data(), static_cast<size_t>(length)) == length;
  return ::close(fd) == 0 && read;
}

void BM_PlainFileWrite(benchmark::State& state) {
  const BenchFolder folder;
  const std::string path = folder.File("plain.bin");
  const std::vector<char> bytes(PresetFile::kDatFileSize, '\x5a');
  for (auto _ : state)
    if (!PlainWrite(path, bytes)) state.SkipWithError("the write failed");
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_PlainFileWrite)->UseRealTime();

void BM_PlainFileRead(benchmark::State& state) {
  const BenchFolder folder;
  const std::string path = folder.File("plain.bin");
  std::vector<char> bytes(PresetFile::kDatFileSize, '\x5a');
  if (!PlainWrite(path, bytes)) state.SkipWithError("the write failed");
  for (auto _ : state) {
    if (!PlainRead(path, bytes)) state.SkipWithError("the read failed");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_PlainFileRead)->UseRealTime();

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Step>
double MicrosecondsOf(Step step) {
  const auto started = std::chrono::steady_clock::now();
  if (!step()) return -1;
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
}

// One kind's file saved once, then loaded and read plainly by turns.
void BM_LoadAgainstPlainRead(benchmark::State& state) {
  const auto kind = static_cast<PresetKind>(state.range(0));
  Store store;
  const BenchFolder folder;
  const std::string path = folder.File("preset");
  struct stat info {};
  if (!SaveKind(store, kind, path) || ::stat(path.c_str(), &info) != 0) {
    state.SkipWithError("the save failed");
    return;
  }
  std::vector<char> bytes(static_cast<size_t>(info.st_size));
  std::vector<double> loads, reads, ratios;
  for (auto _ : state) {
    const double load = MicrosecondsOf([&] { return LoadKind(store, kind, path); });
    const double read = MicrosecondsOf([&] { return PlainRead(path, bytes); });
    if (load < 0 || read < 0) {
      state.SkipWithError("the load or the read failed");
      return;
    }
    loads.push_back(load);
    reads.push_back(read);
    ratios.push_back(load / read);
  }
  state.counters["load_us"] = Median(loads);
  state.counters["read_us"] = Median(reads);
  state.counters["ratio"] = Median(ratios);
  state.SetBytesProcessed(state.iterations() * info.st_size);
}
BENCHMARK(BM_LoadAgainstPlainRead)
    ->ArgName("kind")
    ->Arg(static_cast<int>(PresetKind::Program))
    ->Arg(static_cast<int>(PresetKind::AllPrograms))
    ->Arg(static_cast<int>(PresetKind::Effect))
    ->Arg(static_cast<int>(PresetKind::EffectGroups))
    ->UseRealTime();

}  // namespace
