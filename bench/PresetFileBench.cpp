// Saving and loading the all-programs file through the file system as the program does it (a
// temporary file in the same folder, flushed to the disk and renamed over the target; the file
// read back through the archive), beside the yardsticks: a plain write of as many bytes in one
// piece through the same temporary file, flush and rename, and a plain read of them in one piece.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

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
  std::unique_ptr<Presets::ProgramImages> programs = std::make_unique<Presets::ProgramImages>();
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

bool SaveAll(Store& store, const std::string& path) {
  CFile file;
  if (!file.Open(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite)) return false;
  CArchive ar(&file, CArchive::store);
  PresetStore view = store.View();
  StoreAllProgramsFile(ar, view);
  if (ar.Failed()) {
    file.Abort();
    return false;
  }
  return file.Close() != FALSE;
}

bool LoadAll(Store& store, const std::string& path) {
  CFile file;
  if (!file.Open(CString(path.c_str()), CFile::modeRead)) return false;
  CArchive ar(&file, CArchive::load);
  PresetStore view = store.View();
  const BOOL loaded = LoadAllProgramsFile(ar, view);
  file.Close();
  return loaded != FALSE;
}

void BM_SaveAllProgramsFile(benchmark::State& state) {
  Store store;
  const BenchFolder folder;
  const std::string path = folder.File("all.datzq");
  for (auto _ : state)
    if (!SaveAll(store, path)) state.SkipWithError("the save failed");
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_SaveAllProgramsFile)->UseRealTime();

void BM_LoadAllProgramsFile(benchmark::State& state) {
  Store store;
  const BenchFolder folder;
  const std::string path = folder.File("all.datzq");
  if (!SaveAll(store, path)) state.SkipWithError("the save failed");
  for (auto _ : state)
    if (!LoadAll(store, path)) state.SkipWithError("the load failed");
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

bool PlainRead(const std::string& path, std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool read = ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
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

}  // namespace
