// Where the tests keep their files. The end-to-end tests name their files and settings folders
// after themselves; the same test run at once from two builds (or two working copies) must not
// find its file removed or rewritten by the other half-way, so every build's tests have a
// temporary folder of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

TEST(ScratchDir, IsOneFolderOfTheBuildsOwnForGoogleTestTheSystemAndTheHarnesses) {
  const fs::path scratch = fs::canonical(ScratchDir());
  EXPECT_EQ(fs::canonical(::testing::TempDir()), scratch);
  EXPECT_EQ(fs::canonical(fs::temp_directory_path()), scratch);
  EXPECT_NE(scratch, fs::canonical(P_tmpdir)) << "the system's temporary folder is shared by every build";
  const fs::path build = scratch.parent_path();
  const fs::path program = fs::canonical("/proc/self/exe");
  EXPECT_TRUE(std::mismatch(build.begin(), build.end(), program.begin(), program.end()).first == build.end())
      << scratch << " lies outside the build of " << program;
}

}  // namespace
