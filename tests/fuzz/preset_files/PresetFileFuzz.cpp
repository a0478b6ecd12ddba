#include "PresetFileFuzz.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FileOnDisk.h"
#include "tests/unit/preset_files/PresetFixture.h"

namespace {

// A store as a fresh one is, and everything it holds as bytes. Building and saving a store cost
// an input most of its time, so a store a refused file left as it was (which each input checks)
// serves the next input too.
struct FreshStore {
  std::unique_ptr<PresetData> store = std::make_unique<PresetData>();
  const std::vector<std::string> snapshot = store->Snapshot();

  // The store for this input; after a taken file, the next input gets a new one.
  PresetData& Get() {
    if (!store) store = std::make_unique<PresetData>();
    return *store;
  }
  std::unique_ptr<PresetData> Take() { return std::move(store); }
};

// Every input is written to one file, in a folder of this process's own in the run's scratch
// folder: read from the disk, the archive takes strings in place from the file's read-ahead, a
// path a file in memory never takes.
const FileOnDisk& InputFile() {
  static const FileOnDisk file("preset-fuzz", "");
  return file;
}

}  // namespace

std::string FuzzPresetFile(PresetKind kind, const BYTE* data, size_t size) {
  static FreshStore fresh;
  const FileOnDisk& disk = InputFile();
  if (!disk.Write(std::string_view(reinterpret_cast<const char*>(data), size))) return "the input could not be written";
  if (!fresh.Get().LoadFile(kind, disk.Path())) {
    if (fresh.Get().Snapshot() == fresh.snapshot) return {};
    fresh.Take();   // the next input starts from a fresh store again
    return "a refused file changed the store";
  }
  const std::unique_ptr<PresetData> store = fresh.Take();
  const std::string saved = store->Save(kind);
  PresetData again;
  if (!again.Load(kind, saved)) return "a taken file, saved again, was refused";
  if (again.Save(kind) != saved) return "a taken file, saved and loaded again, saved other bytes";
  return {};
}
