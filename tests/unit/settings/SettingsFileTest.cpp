// The per-user settings file: round trip, damaged files, owner-only writes, run overrides.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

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
  EXPECT_EQ(ReadFile(), "New=2\nOld=1\n");
  EXPECT_EQ(Mode(fs::path(folder) / SettingsFile::kFileName), 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";

  // The place of the file is taken by a non-empty folder: the save fails and cleans up.
  fs::remove(fs::path(folder) / SettingsFile::kFileName);
  fs::create_directories(fs::path(folder) / SettingsFile::kFileName / "inside");
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A folder below a plain file cannot be made.
  std::ofstream(root / "plain") << "x";
  SettingsFile blocked((root / "plain" / "sabrel").string());
  ASSERT_TRUE(blocked.Set("A", "1"));
  EXPECT_FALSE(blocked.Save());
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
