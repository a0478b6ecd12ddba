// Without libFuzzer, the ordinary test build runs every seed through the fuzz entry point once,
// for every field the first byte can choose.
#include <gtest/gtest.h>

#include "platform/core/Types.h"
#include "tests/support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size);

TEST(TypedTextFuzzSeeds, EverySeedPassesEveryField) {
  const std::vector<std::string> seeds = ReadFuzzSeeds(SABREL_FUZZ_SEEDS);
  for (std::string seed : seeds) {
    if (seed.empty()) continue;
    for (int choice = 0; choice < 256; ++choice) {
      seed[0] = static_cast<char>(choice);
      EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const BYTE*>(seed.data()), seed.size()), 0);
    }
  }
  EXPECT_GE(seeds.size(), 8u);
}
