// Without libFuzzer, the ordinary test build runs every seed, and every seed cut short, through
// each of the four loaders' fuzz bodies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PresetFileFuzz.h"

TEST(PresetFileFuzzSeeds, EverySeedPassesEveryLoader) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SABREL_FUZZ_SEEDS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (PresetKind kind : {PresetKind::Program, PresetKind::AllPrograms, PresetKind::Effect, PresetKind::EffectGroups}) {
      FuzzPresetFile(kind, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
      FuzzPresetFile(kind, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size() / 2);
    }
    ++count;
  }
  EXPECT_GE(count, 4);
}
