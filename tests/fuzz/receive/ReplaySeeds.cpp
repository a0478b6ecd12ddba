// Without libFuzzer, the ordinary test build runs every seed through the fuzz entry point once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Types.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size);

TEST(ReceiveFuzzSeeds, EverySeedPassesTheReceivePaths) {
  const std::filesystem::path seeds = SABREL_FUZZ_SEEDS;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()), 0);
    ++count;
  }
  EXPECT_GT(count, 10);
}
