// A saved file gets the permissions a user expects: those of the file it replaces, or what the
// umask leaves of rw-rw-rw- for a new one; a save that fails leaves the old file whole.
#include "platform/core/FileBeside.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/core/CFile.h"
#include "tests/support/DiskBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

bool SaveThrough(const std::string& path) {
  CFile file;
  if (!file.Open(CString(path.c_str()), CFile::modeCreate | CFile::modeWrite)) return false;
  file.Write("saved", 5);
  return file.Close() != FALSE;
}

class UmaskFor {
public:
  explicit UmaskFor(mode_t mask) : m_old(::umask(mask)) {}
  ~UmaskFor() { ::umask(m_old); }

private:
  mode_t m_old;
};

class FileBeside : public ::testing::Test {
protected:
  void SetUp() override {
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  std::string Path(const char* name) const { return m_folder + "/" + name; }

  // A folder per test: ctest runs them side by side.
  std::string m_folder = ScratchDir() + "file-beside-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(FileBeside, ANewFileGetsWhatTheUmaskLeaves) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    const std::string path = Path("new.bin");
    fs::remove(path);
    UmaskFor umask(mask);
    ASSERT_TRUE(SaveThrough(path));
    EXPECT_EQ(ModeOf(path), 0666u & ~mask);
  }
}

TEST_F(FileBeside, AReplacedFileKeepsItsPermissions) {
  const std::string path = Path("kept.bin");
  ASSERT_TRUE(SaveThrough(path));
  fs::permissions(path, fs::perms(0640), fs::perm_options::replace);
  UmaskFor umask(022);
  ASSERT_TRUE(SaveThrough(path));
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(fs::file_size(path), 5u);
}

// The file system refuses the bytes part of the way through (a full disk): whatever the encoding
// of the file's name, the old file stays byte for byte and no temporary file is left.
TEST_F(FileBeside, AWriteRefusedPartWayKeepsTheOldFileWhateverItsName) {
  const std::string old = "the presets saved last week";
  const std::string block(4096, 'p');
  for (const std::string& stem : NamesInEveryEncoding()) {
    const std::string name = stem + ".datzq";
    SCOPED_TRACE(name);
    std::ofstream(Path(name.c_str()), std::ios::binary) << old;
    CFile file;
    ASSERT_TRUE(file.Open(CString(Path(name.c_str())), CFile::modeCreate | CFile::modeWrite));
    BOOL written = TRUE;
    {
      const FileSizeLimit full(2 * block.size() + 100);
      for (int i = 0; i < 4; ++i) written = file.Write(block.data(), static_cast<UINT>(block.size())) && written;
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(FileBytes(Path(name.c_str())), old);
    EXPECT_EQ(FolderEntries(m_folder), std::vector<std::string>{name});
    fs::remove(Path(name.c_str()));
  }
}

}  // namespace
