#include "PresetFileFuzz.h"

#include <cstdlib>
#include <string>

#include "tests/unit/preset_files/PresetFixture.h"

void FuzzPresetFile(PresetKind kind, const BYTE* data, size_t size) {
  PresetData store;
  const std::string before = store.Snapshot();
  const std::string file(reinterpret_cast<const char*>(data), size);
  if (!store.Load(kind, file)) {
    if (store.Snapshot() != before) std::abort();
    return;
  }
  const std::string saved = store.Save(kind);
  PresetData again;
  if (!again.Load(kind, saved) || again.Save(kind) != saved) std::abort();
}
