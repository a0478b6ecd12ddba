#pragma once
// The seed files of a fuzz target, for the ordinary test build that runs them through the fuzz
// entry point once each.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

struct FuzzSeed {
  std::string name;    // the seed file's name, for a failure to say which seed it was
  std::string bytes;
};

inline std::vector<FuzzSeed> ReadNamedFuzzSeeds(const std::filesystem::path& folder) {
  std::vector<FuzzSeed> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    seeds.push_back({entry.path().filename().string(),
                     std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())});
  }
  return seeds;
}

inline std::vector<std::string> ReadFuzzSeeds(const std::filesystem::path& folder) {
  std::vector<std::string> seeds;
  for (FuzzSeed& seed : ReadNamedFuzzSeeds(folder)) seeds.push_back(std::move(seed.bytes));
  return seeds;
}
