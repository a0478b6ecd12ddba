// The application's settings: defaults, remembered values, run overrides and the service code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/LinkGlobals.h"
#include "mainwnd/SabrelSettings.h"
#include "platform/core/SaltedHash.h"

namespace fs = std::filesystem;

namespace {

class SabrelSettingsTest : public testing::Test {
protected:
  // mkdtemp replaces the XXXXXX in place, which is why the pattern is passed as writable data and
  // only then copied to folder. The run-override variables are unset so the tests' own environment
  // cannot change the results.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sabrel-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    ::unsetenv(SabrelSettings::kNetAddressVariable);
    ::unsetenv(SabrelSettings::kNetPortVariable);
    ::unsetenv(SabrelSettings::kSerialPortVariable);
  }
  // ApplyToLink writes the process-wide link address and port, so both are put back for later
  // tests.
  void TearDown() override {
    fs::remove_all(folder);
    ::unsetenv(SabrelSettings::kNetAddressVariable);
    ::unsetenv(SabrelSettings::kNetPortVariable);
    ::unsetenv(SabrelSettings::kSerialPortVariable);
    g_strNetAddress = NET_FACTORY_ADDRESS;
    g_nNetPort = kNetPort;
  }

  // A new object on the same folder stands for a fresh run of the program, seeing only what was
  // saved.
  SabrelSettings Loaded() {
    SabrelSettings settings(folder.c_str());
    settings.Load();
    return settings;
  }
  void WriteFile(const std::string& text) { std::ofstream(folder / SettingsFile::kFileName, std::ios::binary) << text; }
  std::string ReadFile(const char* name = SettingsFile::kFileName) {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  static constexpr int kNetPort = 8899;
  fs::path folder;
};

}  // namespace

// With no stored code, no code matches at all. A port override of 0 means no override.
TEST_F(SabrelSettingsTest, WithoutAFileEverythingIsTheDefault) {
  SabrelSettings settings = Loaded();
  EXPECT_EQ(settings.NetAddress(), NET_FACTORY_ADDRESS);
  EXPECT_TRUE(settings.SerialPort().IsEmpty());
  EXPECT_FALSE(settings.HasServiceCode());
  EXPECT_FALSE(settings.ServiceCodeMatches(""));
  EXPECT_FALSE(settings.ServiceCodeMatches("000000"));
  EXPECT_EQ(settings.NetPortOverride(), 0);
}

// Each Remember saves at once: the second run adds the port to the file the first run wrote, and
// the third run sees both. An invalid address or an empty port returns false, and the last load
// shows the file was left as it was.
TEST_F(SabrelSettingsTest, RememberedAddressAndPortComeBackNextRun) {
  ASSERT_TRUE(Loaded().RememberNetAddress("192.168.4.1"));
  SabrelSettings second = Loaded();
  ASSERT_TRUE(second.RememberSerialPort("/dev/ttyUSB1"));
  SabrelSettings third = Loaded();
  EXPECT_EQ(third.NetAddress(), "192.168.4.1");
  EXPECT_EQ(third.SerialPort(), "/dev/ttyUSB1");
  third.ApplyToLink();
  EXPECT_EQ(g_strNetAddress, "192.168.4.1");
  EXPECT_EQ(g_nNetPort, kNetPort);
  EXPECT_FALSE(third.RememberNetAddress("192.168.4"));
  EXPECT_FALSE(third.RememberSerialPort(""));
  EXPECT_EQ(Loaded().NetAddress(), "192.168.4.1");
}

// Accepted: four decimal parts, each 0–255. Rejected: a part over 255, three or five parts, an
// empty part, a sign, a trailing space, letters, a four-digit part and a trailing dot.
TEST_F(SabrelSettingsTest, OnlyDottedAddressesCount) {
  const struct { const char* text; bool ok; } cases[] = {
      {"10.10.100.254", true}, {"0.0.0.0", true}, {"255.255.255.255", true}, {"127.0.0.1", true},
      {"256.1.1.1", false},    {"1.2.3", false},  {"1.2.3.4.5", false},      {"1..3.4", false},
      {"-1.2.3.4", false},     {"+1.2.3.4", false}, {"1.2.3.4 ", false},     {"a.b.c.d", false},
      {"0001.2.3.4", false},   {"", false},       {"1.2.3.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SabrelSettings::IsDottedAddress(c.text), c.ok) << c.text;
  // An address in the file that is none falls back to the factory one.
  WriteFile("NetAddress=300.1.2.3\n");
  EXPECT_EQ(Loaded().NetAddress(), NET_FACTORY_ADDRESS);
}

// With both overrides set, the file's address does not count for this run. Remembering the
// override address returns true but writes nothing, and a serial port is still appended. A
// different address replaces the file's line in place and becomes current.
TEST_F(SabrelSettingsTest, ARunAgainstASimulatorLeavesTheUsersAddressAlone) {
  WriteFile("NetAddress=192.168.4.1\n");
  ::setenv(SabrelSettings::kNetAddressVariable, "127.0.0.1", 1);
  ::setenv(SabrelSettings::kNetPortVariable, "40123", 1);
  SabrelSettings settings = Loaded();
  EXPECT_EQ(settings.NetAddress(), "127.0.0.1");
  settings.ApplyToLink();
  EXPECT_EQ(g_strNetAddress, "127.0.0.1");
  EXPECT_EQ(g_nNetPort, 40123);

  // Connecting to the simulator as offered writes nothing back...
  EXPECT_TRUE(settings.RememberNetAddress("127.0.0.1"));
  EXPECT_EQ(ReadFile(), "NetAddress=192.168.4.1\n");
  EXPECT_TRUE(settings.RememberSerialPort("/dev/pts/3"));
  EXPECT_EQ(ReadFile(), "NetAddress=192.168.4.1\nSerialPort=/dev/pts/3\n");
  // ...while the user's own choice of another processor is kept, and counts from then on.
  EXPECT_TRUE(settings.RememberNetAddress("192.168.4.9"));
  EXPECT_EQ(settings.NetAddress(), "192.168.4.9");
  EXPECT_EQ(ReadFile(), "NetAddress=192.168.4.9\nSerialPort=/dev/pts/3\n");
}

// The serial side follows the same rule. Remembering the override port reports success without
// writing, while any other port replaces the stored line.
TEST_F(SabrelSettingsTest, ARunAgainstASimulatorOnASerialLineLeavesTheUsersPortAlone) {
  WriteFile("SerialPort=/dev/ttyUSB1\n");
  ::setenv(SabrelSettings::kSerialPortVariable, "/dev/pts/7", 1);
  SabrelSettings settings = Loaded();
  EXPECT_EQ(settings.SerialPortOverride(), "/dev/pts/7");
  EXPECT_EQ(settings.SerialPort(), "/dev/pts/7");
  EXPECT_TRUE(settings.RememberSerialPort("/dev/pts/7"));
  EXPECT_EQ(ReadFile(), "SerialPort=/dev/ttyUSB1\n");
  EXPECT_TRUE(settings.RememberSerialPort("/dev/ttyUSB0"));
  EXPECT_EQ(ReadFile(), "SerialPort=/dev/ttyUSB0\n");
}

// An override that is not a dotted address, a port above 65535 or a port with trailing letters
// counts as unset. The result is the factory address and a port override of 0.
TEST_F(SabrelSettingsTest, NonsenseRunOverridesAreIgnored) {
  ::setenv(SabrelSettings::kNetAddressVariable, "localhost", 1);
  ::setenv(SabrelSettings::kNetPortVariable, "70000", 1);
  SabrelSettings settings = Loaded();
  EXPECT_EQ(settings.NetAddress(), NET_FACTORY_ADDRESS);
  EXPECT_EQ(settings.NetPortOverride(), 0);
  ::setenv(SabrelSettings::kNetPortVariable, "80x", 1);
  EXPECT_EQ(Loaded().NetPortOverride(), 0);
}

// An empty code is refused. After setting a code, its digits must appear nowhere in the file, yet
// a fresh load matches exactly that code and no other.
TEST_F(SabrelSettingsTest, TheServiceCodeIsKeptOnlyAsASaltedHash) {
  SabrelSettings settings = Loaded();
  EXPECT_FALSE(settings.SetServiceCode(""));
  ASSERT_TRUE(settings.SetServiceCode("482913"));
  EXPECT_EQ(ReadFile().find("482913"), std::string::npos);

  SabrelSettings next = Loaded();
  EXPECT_TRUE(next.HasServiceCode());
  EXPECT_TRUE(next.ServiceCodeMatches("482913"));
  EXPECT_FALSE(next.ServiceCodeMatches("482914"));
  EXPECT_FALSE(next.ServiceCodeMatches(""));

  ASSERT_TRUE(next.ClearServiceCode());
  EXPECT_FALSE(Loaded().HasServiceCode());
  EXPECT_FALSE(Loaded().ServiceCodeMatches("482913"));

  // A code typed into the file by hand is no hash: the feature stays off.
  WriteFile("ServiceLockCode=482913\n");
  EXPECT_FALSE(Loaded().HasServiceCode());
  EXPECT_FALSE(Loaded().ServiceCodeMatches("482913"));
}

// A settings file the program cannot read survives the connects that follow, whole, beside the
// new file; the settings in it count for nothing until the user mends it by hand.
TEST_F(SabrelSettingsTest, AFileThatCannotBeReadSurvivesConnectsBesideTheNewFile) {
  const std::string hash = "ServiceLockCode=" + SaltedHash::Make("482913") + "\n";
  // The explicit length 9 keeps the embedded NUL in the text; without it the string would end at
  // "Port=a".
  const std::string damaged[] = {
      "# set by the dealer \xE9t\xE9\n" + hash,                       // a Latin-1 byte in a comment
      hash + "NetAddress 10.0.0.7\n",                                  // a line without "="
      hash + "bad key=1\n",
      hash + std::string("Port=a\0b\n", 9),
      hash + "Port=\x1b[31m\n",                                        // a control character
      hash + "# " + std::string(SettingsFile::kMaxFileBytes, 'x') + "\n",  // larger than any of ours
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 60));
    // The damaged copy is removed between cases so each check reads the copy made from that case's
    // own text.
    fs::remove(folder / "settings.conf.damaged");
    WriteFile(text);
    SabrelSettings settings = Loaded();
    // Every variant carries a valid hash line, so this shows the whole file is disregarded, not
    // just its bad line.
    EXPECT_FALSE(settings.HasServiceCode());
    // What a network connect saves, then what a serial connect saves.
    ASSERT_TRUE(settings.RememberNetAddress("192.168.4.1"));
    // The first save moves the unreadable file aside unchanged and starts a new file holding only
    // the saved key. The next run appends to the new file and leaves the copy alone.
    EXPECT_EQ(ReadFile("settings.conf.damaged"), text);
    EXPECT_EQ(ReadFile(), "NetAddress=192.168.4.1\n");
    ASSERT_TRUE(Loaded().RememberSerialPort("/dev/ttyUSB1"));
    EXPECT_EQ(ReadFile("settings.conf.damaged"), text);
    EXPECT_EQ(ReadFile(), "NetAddress=192.168.4.1\nSerialPort=/dev/ttyUSB1\n");
  }
}

// A good file keeps the dealer's comment and the hash through a connect.
TEST_F(SabrelSettingsTest, AConnectKeepsTheRestOfAGoodFile) {
  // The comment, the blank line and the hash are kept as written, and the new key goes at the end.
  // A readable file produces no damaged copy.
  const std::string text = "# set by the dealer\nServiceLockCode=" + SaltedHash::Make("482913") + "\n\nNetAddress=10.0.0.7\n";
  WriteFile(text);
  ASSERT_TRUE(Loaded().RememberSerialPort("/dev/ttyUSB1"));
  EXPECT_EQ(ReadFile(), text + "SerialPort=/dev/ttyUSB1\n");
  EXPECT_TRUE(Loaded().ServiceCodeMatches("482913"));
  EXPECT_FALSE(fs::exists(folder / "settings.conf.damaged"));
}
