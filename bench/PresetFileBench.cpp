// Saving and loading the all-programs file, beside a plain write and read of as many bytes
// through the same in-memory file as the yardstick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/KTV_Data.h"
#include "platform/core/CArchive.h"
#include "platform/core/CMemFile.h"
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

std::string SaveAll(Store& store) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  PresetStore view = store.View();
  StoreAllProgramsFile(ar, view);
  return file.Bytes();
}

void BM_SaveAllProgramsFile(benchmark::State& state) {
  Store store;
  for (auto _ : state) benchmark::DoNotOptimize(SaveAll(store));
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_SaveAllProgramsFile);

void BM_LoadAllProgramsFile(benchmark::State& state) {
  Store store;
  const std::string bytes = SaveAll(store);
  for (auto _ : state) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    PresetStore view = store.View();
    benchmark::DoNotOptimize(LoadAllProgramsFile(ar, view));
  }
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize);
}
BENCHMARK(BM_LoadAllProgramsFile);

// The yardstick: the same number of bytes written and read back in one piece.
void BM_PlainWriteAndRead(benchmark::State& state) {
  const std::string bytes(PresetFile::kDatFileSize, '\x5a');
  std::string back(bytes.size(), '\0');
  for (auto _ : state) {
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    file.Read(back.data(), static_cast<UINT>(back.size()));
    benchmark::DoNotOptimize(back.data());
  }
  state.SetBytesProcessed(state.iterations() * PresetFile::kDatFileSize * 2);
}
BENCHMARK(BM_PlainWriteAndRead);

}  // namespace
