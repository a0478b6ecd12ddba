// The per-user settings file: round trip, damaged files, owner-only writes, run overrides.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/SettingsFile.h"
#include "tests/support/DiskBytes.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

// While it stands, this process can open no further file: every open fails with EMFILE, as it does
// in a program that has run out of descriptors.
class OpenFileLimit {
public:
  OpenFileLimit() {
    ::getrlimit(RLIMIT_NOFILE, &m_saved);
    // The lowest descriptor free: none from there on may be handed out.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit limit = m_saved;
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
  OpenFileLimit(const OpenFileLimit&) = delete;
  OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
  rlimit m_saved{};
};

class SettingsFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    folder = (root / "config" / "sabrel").string();
  }
  void TearDown() override { fs::remove_all(root); }

  void WriteFile(const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(fs::path(folder) / SettingsFile::kFileName, std::ios::binary) << text;
  }
  std::string ReadFile() {
    std::ifstream in(fs::path(folder) / SettingsFile::kFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static mode_t Mode(const fs::path& path) {
    struct stat info{};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  fs::path root;
  std::string folder;
};

}  // namespace

TEST_F(SettingsFileTest, MissingFileMeansNoSettingsAndLoadingCreatesNothing) {
  SettingsFile file(folder);
  EXPECT_FALSE(file.Load());
  EXPECT_EQ(file.Get("NetAddress", "10.10.100.254"), "10.10.100.254");
  EXPECT_FALSE(file.Has("NetAddress"));
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SettingsFileTest, SavedValuesReadBackInAnOwnerOnlyFileAndFolder) {
  SettingsFile file(folder);
  ASSERT_TRUE(file.Set("NetAddress", "192.168.1.20"));
  ASSERT_TRUE(file.Set("SerialPort", "/dev/ttyUSB0"));
  ASSERT_TRUE(file.Set("Name", "卡拉OK a=b"));
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(Mode(fs::path(folder) / SettingsFile::kFileName), 0600u);
  EXPECT_EQ(Mode(folder), 0700u);

  SettingsFile again(folder);
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("NetAddress"), "192.168.1.20");
  EXPECT_EQ(again.Get("SerialPort"), "/dev/ttyUSB0");
  EXPECT_EQ(again.Get("Name"), "卡拉OK a=b");
  again.Remove("SerialPort");
  ASSERT_TRUE(again.Save());
  SettingsFile third(folder);
  ASSERT_TRUE(third.Load());
  EXPECT_FALSE(third.Has("SerialPort"));
  EXPECT_TRUE(third.Has("NetAddress"));
}

TEST_F(SettingsFileTest, HandEditedFilesAreRead) {
  WriteFile("# mine\r\n\n  NetAddress = 10.0.0.7  \r\nSerialPort=/dev/ttyACM0\n\t\n");
  SettingsFile file(folder);
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.Get("NetAddress"), "10.0.0.7");
  EXPECT_EQ(file.Get("SerialPort"), "/dev/ttyACM0");
}

TEST_F(SettingsFileTest, ADamagedFileMeansNoSettingsAtAll) {
  const std::string good = "NetAddress=10.0.0.7\n";
  const std::string damaged[] = {
      good + "just some words\n",
      good + "=value\n",
      good + "bad key=1\n",
      good + std::string("Port=a\0b\n", 9),
      good + "Port=\xC3\x28\n",                          // not UTF-8
      good + "Port=\x1b[31m\n",                          // a control character
      good + "# " + std::string(SettingsFile::kMaxFileBytes, 'x') + "\n",
  };
  for (const std::string& text : damaged) {
    WriteFile(text);
    SettingsFile file(folder);
    EXPECT_FALSE(file.Load()) << text.substr(0, 40);
    EXPECT_FALSE(file.Has("NetAddress")) << text.substr(0, 40);
  }
  // A folder where the file should be reads as missing.
  fs::remove(fs::path(folder) / SettingsFile::kFileName);
  fs::create_directories(fs::path(folder) / SettingsFile::kFileName);
  SettingsFile file(folder);
  EXPECT_FALSE(file.Load());
}

// A save changes the lines of the keys it changes and nothing else: comments, blank lines, the
// spacing of values left as they were, and keys this program does not know are written back.
TEST_F(SettingsFileTest, ASaveKeepsCommentsBlankLinesAndUnknownKeys) {
  WriteFile("# set by the dealer\r\n\n  NetAddress = 10.0.0.7  \r\nFuture.Key = x y\nOld=1\n# Old=0\nOld=2\n\t\nLast=z");
  SettingsFile file(folder);
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.Get("Old"), "2");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadFile(), "# set by the dealer\r\n\n  NetAddress = 10.0.0.7  \r\nFuture.Key = x y\nOld=1\n# Old=0\nOld=2\n\t\nLast=z\n");

  ASSERT_TRUE(file.Set("NetAddress", "10.0.0.8"));
  ASSERT_TRUE(file.Set("SerialPort", "/dev/ttyUSB0"));
  file.Remove("Old");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadFile(), "# set by the dealer\r\n\nNetAddress=10.0.0.8\r\nFuture.Key = x y\n# Old=0\n\t\nLast=z\nSerialPort=/dev/ttyUSB0\n");
  SettingsFile again(folder);
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("NetAddress"), "10.0.0.8");
  EXPECT_EQ(again.Get("Future.Key"), "x y");
  EXPECT_FALSE(again.Has("Old"));
}

// A file that cannot be read is never written over: the first save moves it aside whole
// (replacing what an earlier one left there), later saves leave it there.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsMovedAsideWholeByTheFirstSave) {
  const std::string damaged = "# set by the dealer \xE9t\xE9\nServiceLockCode=abc\n";
  WriteFile(damaged);
  std::ofstream(fs::path(folder) / "settings.conf.damaged") << "older";
  fs::permissions(fs::path(folder) / SettingsFile::kFileName, fs::perms(0644));
  SettingsFile file(folder);
  EXPECT_FALSE(file.Load());
  EXPECT_EQ(Mode(fs::path(folder) / SettingsFile::kFileName), 0600u) << "made owner-only as it is read";
  EXPECT_EQ(ReadFile(), damaged) << "loading alone changes nothing";
  ASSERT_TRUE(file.Set("NetAddress", "10.0.0.8"));
  ASSERT_TRUE(file.Save());
  const auto damagedBytes = [&] {
    std::ifstream in(file.DamagedPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(damagedBytes(), damaged);
  EXPECT_EQ(Mode(file.DamagedPath()), 0600u);
  EXPECT_EQ(ReadFile(), "NetAddress=10.0.0.8\n");
  ASSERT_TRUE(file.Set("SerialPort", "/dev/ttyS0"));
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(damagedBytes(), damaged);
  EXPECT_EQ(ReadFile(), "NetAddress=10.0.0.8\nSerialPort=/dev/ttyS0\n");

  // Where it cannot be moved aside (a folder with files in it holds the name), nothing is written.
  WriteFile("no equals sign\n");
  fs::remove(file.DamagedPath());
  fs::create_directories(fs::path(file.DamagedPath()) / "inside");
  SettingsFile blocked(folder);
  EXPECT_FALSE(blocked.Load());
  ASSERT_TRUE(blocked.Set("NetAddress", "10.0.0.9"));
  EXPECT_FALSE(blocked.Save());
  EXPECT_EQ(ReadFile(), "no equals sign\n");
}

TEST_F(SettingsFileTest, ValuesThatWouldNotReadBackAreRefused) {
  SettingsFile file(folder);
  const struct { std::string key, value; } refused[] = {
      {"", "x"}, {"a b", "x"}, {"a=b", "x"}, {"Key", "two\nlines"}, {"Key", " padded"},
      {"Key", "padded\t"}, {"Key", "\xff\xfe"}, {"Key", std::string("nul\0", 4)},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(file.Set(r.key, r.value)) << r.key << "=" << r.value;
    EXPECT_FALSE(file.Has(r.key));
  }
  EXPECT_TRUE(file.Set("Empty", ""));
}

TEST_F(SettingsFileTest, RunOverridesAreSeenButNeverWritten) {
  SettingsFile file(folder);
  ASSERT_TRUE(file.Set("NetAddress", "192.168.1.20"));
  ASSERT_TRUE(file.SetRunOverride("NetAddress", "127.0.0.1"));
  EXPECT_EQ(file.Get("NetAddress"), "127.0.0.1");
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadFile(), "NetAddress=192.168.1.20\n");
  file.ClearRunOverride("NetAddress");
  EXPECT_EQ(file.Get("NetAddress"), "192.168.1.20");
}

TEST_F(SettingsFileTest, SavingReplacesTheFileWholeOrNotAtAll) {
  WriteFile("Old=1\n");
  fs::permissions(fs::path(folder) / SettingsFile::kFileName, fs::perms(0644));
  SettingsFile file(folder);
  ASSERT_TRUE(file.Load());
  ASSERT_TRUE(file.Set("New", "2"));
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadFile(), "Old=1\nNew=2\n");
  EXPECT_EQ(Mode(fs::path(folder) / SettingsFile::kFileName), 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";

  // The place of the file is taken by a non-empty folder: the save fails, says why and cleans up.
  fs::remove(fs::path(folder) / SettingsFile::kFileName);
  fs::create_directories(fs::path(folder) / SettingsFile::kFileName / "inside");
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(file.SaveFailure(), EISDIR);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A folder below a plain file cannot be made.
  std::ofstream(root / "plain") << "x";
  SettingsFile blocked((root / "plain" / "sabrel").string());
  ASSERT_TRUE(blocked.Set("A", "1"));
  EXPECT_FALSE(blocked.Save());
  EXPECT_EQ(blocked.SaveFailure(), ENOTDIR);
  fs::remove_all(fs::path(folder) / SettingsFile::kFileName);
  EXPECT_TRUE(file.Save());
  EXPECT_EQ(file.SaveFailure(), 0);
}

// The disk refuses the file's bytes part of the way through (a full disk): whatever the encoding
// of the folder's name, the old file stays byte for byte, the reason is kept and no temporary
// file is left.
TEST_F(SettingsFileTest, ASaveRefusedPartWayKeepsTheOldFileWhateverTheFolderIsNamed) {
  const std::string old = "# set by the dealer\nNetAddress=10.0.0.7\n";
  for (const std::string& name : NamesInEveryEncoding()) {
    SCOPED_TRACE(name);
    const std::string named = (root / name).string();
    fs::create_directories(named);
    std::ofstream(fs::path(named) / SettingsFile::kFileName, std::ios::binary) << old;
    SettingsFile file(named);
    ASSERT_TRUE(file.Load());
    ASSERT_TRUE(file.Set("SerialPort", "/dev/ttyUSB0" + std::string(200, '0')));
    {
      const FileSizeLimit full(old.size() + 10);
      EXPECT_FALSE(file.Save());
    }
    EXPECT_EQ(file.SaveFailure(), EFBIG);
    EXPECT_EQ(FileBytes(file.Path()), old);
    EXPECT_EQ(FolderEntries(named), std::vector<std::string>{SettingsFile::kFileName});
  }
}

// Nothing is changed through a link: what a linked settings.conf names is read, and left as it was
// (bytes, mode and folder) by the read and by the save, which puts the program's own owner-only
// file in the link's place. A file whose content is damaged is moved aside as the link it is.
TEST_F(SettingsFileTest, ALinkedFileIsReadThroughTheLinkAndWhatItNamesNeverChanges) {
  const struct {
    const char* what;
    bool symbolic;  // else a second name of the same file
    std::string text;
    unsigned mode;
    bool readable;  // as settings
  } cases[] = {
      {"readable by all", true, "# mine\nNetAddress=10.0.0.7\n", 0644, true},
      {"readable by the group", true, "NetAddress=10.0.0.7\n", 0640, true},
      {"a system file", true, "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/usr/sbin/nologin\n", 0644, false},
      {"owner-only", true, "NetAddress=10.0.0.7\n", 0600, true},
      {"another name of a file", false, "NetAddress=10.0.0.7\n", 0644, true},
  };
  const fs::path settings = fs::path(folder) / SettingsFile::kFileName;
  const fs::path dotfiles = root / "dotfiles";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::remove_all(dotfiles);
    fs::create_directories(folder);
    fs::create_directories(dotfiles);
    const fs::path target = dotfiles / "settings.conf";
    std::ofstream(target, std::ios::binary) << c.text;
    fs::permissions(target, fs::perms(c.mode), fs::perm_options::replace);
    if (c.symbolic)
      fs::create_symlink(target, settings);
    else
      fs::create_hard_link(target, settings);
    const auto leftAsItWas = [&](const char* after) {
      EXPECT_EQ(FileBytes(target.string()), c.text) << after;
      EXPECT_EQ(Mode(target), c.mode) << after;
      EXPECT_EQ(FolderEntries(dotfiles.string()), std::vector<std::string>{"settings.conf"}) << after;
    };

    SettingsFile file(folder);
    EXPECT_EQ(file.Load(), c.readable);
    EXPECT_EQ(file.Get("NetAddress"), c.readable ? "10.0.0.7" : "");
    leftAsItWas("the read");
    ASSERT_TRUE(file.Set("SerialPort", "/dev/ttyUSB0"));
    ASSERT_TRUE(file.Save());
    leftAsItWas("the save");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings)));
    EXPECT_EQ(fs::hard_link_count(settings), 1u);
    EXPECT_EQ(Mode(settings), 0600u);
    EXPECT_EQ(ReadFile(), (c.readable ? c.text : std::string()) + "SerialPort=/dev/ttyUSB0\n");
    if (!c.readable) {
      EXPECT_EQ(fs::read_symlink(file.DamagedPath()), target);
    }
  }
}

// Only what the file holds makes it damaged. A file the system fails to open (too many open files
// here) may be whole: it is not moved aside, and no save writes over it; the save says why.
TEST_F(SettingsFileTest, AFileTheSystemFailsToOpenIsNeitherMovedNorWritten) {
  const std::string text = "# set by the dealer\nServiceLockCode=abc\nNetAddress=10.0.0.7\n";
  WriteFile(text);
  SettingsFile file(folder);
  {
    const OpenFileLimit full;
    EXPECT_FALSE(file.Load());
  }
  EXPECT_FALSE(file.Has("NetAddress"));
  ASSERT_TRUE(file.Set("NetAddress", "10.0.0.8"));
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(file.SaveFailure(), EMFILE);
  EXPECT_EQ(ReadFile(), text);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{SettingsFile::kFileName});

  // Once the system can open it again, it is read and saved as any other.
  SettingsFile again(folder);
  ASSERT_TRUE(again.Load());
  ASSERT_TRUE(again.Set("NetAddress", "10.0.0.8"));
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(ReadFile(), "# set by the dealer\nServiceLockCode=abc\nNetAddress=10.0.0.8\n");
}

// A read that fails after the file opened well may leave a whole file behind it just as well: it is
// neither moved aside nor written over, and the save says why. Here the link in the file's place
// names the process's own memory, whose first page is never mapped: it opens as a plain file of
// ours, and reading it fails with an input/output error.
TEST_F(SettingsFileTest, AFileWhoseReadFailsIsNeitherMovedNorWritten) {
  constexpr const char* kUnreadable = "/proc/self/mem";
  {
    const int fd = ::open(kUnreadable, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << "the fault needs a file that opens";
    char byte = 0;
    const ssize_t n = ::read(fd, &byte, 1);
    const int readFailure = errno;
    ::close(fd);
    ASSERT_TRUE(n < 0 && readFailure == EIO) << "the fault needs a read that fails";
  }
  fs::create_directories(folder);
  const fs::path settings = fs::path(folder) / SettingsFile::kFileName;
  fs::create_symlink(kUnreadable, settings);

  SettingsFile file(folder);
  EXPECT_FALSE(file.Load());
  ASSERT_TRUE(file.Set("NetAddress", "10.0.0.8"));
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(file.SaveFailure(), EIO);
  EXPECT_FALSE(file.Save()) << "nor by a later save";
  EXPECT_EQ(file.SaveFailure(), EIO);
  std::error_code notALink;
  EXPECT_EQ(fs::read_symlink(settings, notALink), kUnreadable);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{SettingsFile::kFileName});
}

TEST(SettingsFileFolder, EnvironmentChoosesTheFolder) {
  const char* names[] = {SettingsFile::kFolderVariable, "XDG_CONFIG_HOME", "HOME"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    had[i] = v != nullptr;
    saved[i] = v ? v : "";
  }
  ::unsetenv(SettingsFile::kFolderVariable);
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_CONFIG_HOME", "/etc/ann", 1);
  EXPECT_EQ(SettingsFile::DefaultFolder("sabrel"), "/etc/ann/sabrel");
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);   // ignored, as the base-directory rules say
  EXPECT_EQ(SettingsFile::DefaultFolder("sabrel"), "/home/ann/.config/sabrel");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(SettingsFile::DefaultFolder("sabrel"), "/home/ann/.config/sabrel");
  ::setenv(SettingsFile::kFolderVariable, "/tmp/run-7", 1);
  EXPECT_EQ(SettingsFile::DefaultFolder("sabrel"), "/tmp/run-7");
  ::unsetenv(SettingsFile::kFolderVariable);
  ::unsetenv("HOME");
  EXPECT_EQ(SettingsFile::DefaultFolder("sabrel"), "");
  for (int i = 0; i < 3; ++i) {
    if (had[i])
      ::setenv(names[i], saved[i].c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}
