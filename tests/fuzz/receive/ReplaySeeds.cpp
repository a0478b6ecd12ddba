// Without libFuzzer, the ordinary test build runs every seed through the fuzz entry point once.
#include <gtest/gtest.h>

#include "platform/core/Types.h"
#include "tests/support/FuzzSeeds.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size);

TEST(ReceiveFuzzSeeds, EverySeedPassesTheReceivePaths) {
  const std::vector<std::string> seeds = ReadFuzzSeeds(SABREL_FUZZ_SEEDS);
  for (const std::string& seed : seeds)
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const BYTE*>(seed.data()), seed.size()), 0);
  EXPECT_GT(seeds.size(), 10u);
}
