// Without libFuzzer, the ordinary test build runs every seed, and every seed cut short, through
// each of the four loaders' fuzz bodies, and names every case that fails.
#include <gtest/gtest.h>

#include "PresetFileFuzz.h"
#include "tests/support/FuzzSeeds.h"

TEST(PresetFileFuzzSeeds, EverySeedPassesEveryLoader) {
  const std::vector<FuzzSeed> seeds = ReadNamedFuzzSeeds(SABREL_FUZZ_SEEDS);
  for (const FuzzSeed& seed : seeds)
    for (PresetKind kind : {PresetKind::Program, PresetKind::AllPrograms, PresetKind::Effect, PresetKind::EffectGroups})
      for (size_t length : {seed.bytes.size(), seed.bytes.size() / 2}) {
        SCOPED_TRACE(seed.name + " loaded as a " + StringsOf(kind).extension.GetString() + " file, its first " +
                     std::to_string(length) + " bytes");
        EXPECT_EQ(FuzzPresetFile(kind, reinterpret_cast<const BYTE*>(seed.bytes.data()), length), "");
      }
  EXPECT_GE(seeds.size(), 4u);
}
