// Two storm runs of one seed at once (two processors side by side in a scale run) each keep their
// settings and program file to themselves: sharing them, one run loaded the file the other had
// just saved, or found it deleted by the other's next save, and the load went wrong.
#include "RunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(RunFolder, TwoRunsOfOneSeedKeepTheirFilesApartAndAPassedRunLeavesNothing) {
  fs::path first;
  {
    const RunFolder one("sabrel-user-storm-7029");
    const RunFolder other("sabrel-user-storm-7029");
    ASSERT_TRUE(one.Made());
    ASSERT_TRUE(other.Made());
    EXPECT_NE(one.Path(), other.Path());
    std::ofstream(one.Path() + "live-program.diazq") << "one";
    EXPECT_FALSE(fs::exists(other.Path() + "live-program.diazq"));
    first = one.Path();
    EXPECT_TRUE(fs::is_directory(first));
  }
  EXPECT_FALSE(fs::exists(first));
}
