// Where the user's own files go: the data folder of the desktop convention, made on first use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/UserDataFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
  // Keeps a copy of the old value before setenv or unsetenv runs. A null value unsets the
  // variable.
  ScopedEnvironment(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (m_old) setenv(m_name, m_old->c_str(), 1);
    else unsetenv(m_name);
  }

private:
  // Points at the caller's string, so that string must outlive the object; here every name is a
  // literal.
  const char* m_name;
  std::optional<std::string> m_old;
};

TEST(UserDataFolder, FollowsXdgDataHomeElseTheHomeDirectory) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // With neither variable usable the result is empty, not a path relative to the current
  // directory.
  const Case cases[] = {
      {"/data/me", "/home/me", "/data/me/sabrel"},
      {nullptr, "/home/me", "/home/me/.local/share/sabrel"},
      {"relative/data", "/home/me", "/home/me/.local/share/sabrel"},   // a relative one is ignored
      {"", "/home/me", "/home/me/.local/share/sabrel"},
      {nullptr, nullptr, ""},
  };
  // Each pass builds its own pair, and they are destroyed in reverse order, so HOME, then
  // XDG_DATA_HOME, is put back before the next case.
  for (const Case& c : cases) {
    ScopedEnvironment data("XDG_DATA_HOME", c.dataHome);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(UserDataFolder("sabrel"), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

TEST(UserDataFolder, MakeFolderMakesTheMissingParentsAndSaysWhenItCannot) {
  namespace fs = std::filesystem;
  // Lies under the temporary folder, which the scratch-folder test ties to this build's own
  // folder.
  const fs::path scratch = fs::temp_directory_path() / "sabrel_user_data_folder";
  fs::remove_all(scratch);
  EXPECT_TRUE(MakeFolder(CString((scratch / "sabrel/MusicFile").string())));
  EXPECT_TRUE(fs::is_directory(scratch / "sabrel/MusicFile"));
  // Asked a second time for the same path, MakeFolder still succeeds.
  EXPECT_TRUE(MakeFolder(CString((scratch / "sabrel/MusicFile").string()))) << "an existing folder is fine";
  std::FILE* f = std::fopen((scratch / "plain").string().c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // Fails because a part of the path is a plain file, not a folder.
  EXPECT_FALSE(MakeFolder(CString((scratch / "plain/MusicFile").string())));
  // An empty path fails too.
  EXPECT_FALSE(MakeFolder(CString()));
  fs::remove_all(scratch);
}

}  // namespace
