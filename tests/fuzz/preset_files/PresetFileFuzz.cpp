#include "PresetFileFuzz.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace

void FuzzPresetFile(PresetKind kind, const BYTE* data, size_t size) {
  static FreshStore fresh;
  const std::string file(reinterpret_cast<const char*>(data), size);
  if (!fresh.Get().Load(kind, file)) {
    if (fresh.Get().Snapshot() != fresh.snapshot) std::abort();
    return;
  }
  const std::unique_ptr<PresetData> store = fresh.Take();
  const std::string saved = store->Save(kind);
  PresetData again;
  if (!again.Load(kind, saved) || again.Save(kind) != saved) std::abort();
}
