// The program's own documents are found beside the executable, or in the share folder of an
// installed program, and never in the current directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/ProgramFolder.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// A file made for one test and removed after it, with the folders made for it when they are empty.
class FileFor {
public:
  explicit FileFor(fs::path path) : m_path(std::move(path)) {
    fs::create_directories(m_path.parent_path());
    std::ofstream(m_path) << "%PDF-";
  }
  ~FileFor() {
    std::error_code ignored;
    fs::remove(m_path, ignored);
  }
  const fs::path& Path() const { return m_path; }

private:
  fs::path m_path;
};

// A name no other test, nor this one run at once from another build, uses.
std::string UniqueName(const char* what) { return std::string(what) + "-" + std::to_string(::getpid()); }

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  EXPECT_EQ(fs::path(GetProgramFolder().GetString()), fs::canonical("/proc/self/exe").parent_path());
}

TEST(ProgramFolder, ADocumentIsFoundBesideTheProgramFirstThenInTheInstalledShareFolder) {
  const fs::path folder = GetProgramFolder().GetString();
  const std::string name = UniqueName("ProgramFolderDocument") + ".pdf";
  // Missing everywhere: the path beside the program, which opens nothing.
  EXPECT_EQ(fs::path(FindProgramDocument(name.c_str()).GetString()), folder / name);
  {
    const FileFor shared(folder.parent_path() / "share" / "sabrel" / name);
    EXPECT_EQ(fs::path(FindProgramDocument(name.c_str()).GetString()), shared.Path());
    const FileFor beside(folder / name);
    EXPECT_EQ(fs::path(FindProgramDocument(name.c_str()).GetString()), beside.Path());
  }
  std::error_code ignored;
  fs::remove(folder.parent_path() / "share" / "sabrel", ignored);
  fs::remove(folder.parent_path() / "share", ignored);
}

TEST(ProgramFolder, ADocumentInTheCurrentDirectoryIsNotTheProgramsOwn) {
  const fs::path before = fs::current_path();
  const fs::path elsewhere = fs::path(ScratchDir()) / UniqueName("SomeoneElsesFolder");
  fs::create_directories(elsewhere);
  const std::string name = "Flow_chart_EN.pdf";
  {
    const FileFor theirs(elsewhere / name);
    fs::current_path(elsewhere);
    EXPECT_EQ(fs::path(FindProgramDocument(name.c_str()).GetString()), fs::path(GetProgramFolder().GetString()) / name);
    fs::current_path(before);
  }
  fs::remove(elsewhere);
}

}  // namespace
