// Without libFuzzer, the ordinary test build runs every seed, and every seed cut short, through
// each of the four loaders' fuzz bodies.
#include <gtest/gtest.h>

#include "PresetFileFuzz.h"
#include "tests/support/FuzzSeeds.h"

TEST(PresetFileFuzzSeeds, EverySeedPassesEveryLoader) {
  const std::vector<std::string> seeds = ReadFuzzSeeds(SABREL_FUZZ_SEEDS);
  for (const std::string& bytes : seeds) {
    for (PresetKind kind : {PresetKind::Program, PresetKind::AllPrograms, PresetKind::Effect, PresetKind::EffectGroups}) {
      FuzzPresetFile(kind, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
      FuzzPresetFile(kind, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size() / 2);
    }
  }
  EXPECT_GE(seeds.size(), 4u);
}
