// The live program's name as the user meets it in three places: the main panel's status fields,
// the volume limits dialog's start-up list ("current" entry) and a one-program file saved from
// it. A recall, a new connection, a store under a new name, a file load and language switches keep
// the three in agreement, in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Gbk.h"
#include "platform/ui/CComboBox.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/UseLanguage.h"

namespace {

using namespace journeys;

constexpr int kVolumeLimitsButton = 1170, kStartupList = 1163;
constexpr int kNumberField = 1147, kNameField = 1146, kPresetField = 1145;
// A one-program file: the title string (a length byte and 12 characters), 9 lock bytes, then
// the program root, which begins with its name string.
constexpr size_t kNameStringAt = 1 + 12 + 9;

struct Status {
  std::string number, name, preset;
  bool operator==(const Status&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Status& s) {
  return out << s.number << " | " << s.name << " | " << s.preset;
}

class ProgramNameJourney : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.created);
    UseLanguage(*app.window, GetParam());
  }
  void TearDown() override {
    std::filesystem::remove(FilePath());
    UseLanguage(*app.window, true);
  }

  std::string FilePath() const {
    return (std::filesystem::path(::testing::TempDir()) / (std::string("faces-") + Language() + ".diazq")).string();
  }
  const char* Language() const { return GetParam() ? "zh" : "en"; }

  Status Shown() {
    auto text = [&](int id) { return app.window->GetDlgItem(id)->GetWindowText().str(); };
    return {text(kNumberField), text(kNameField), text(kPresetField)};
  }

  // The volume limits dialog's first start-up entry, the dialog closed again.
  std::string CurrentStartupEntry() {
    CString entry;
    EXPECT_TRUE(PressWithDialogs(*app.window, kVolumeLimitsButton, {[&entry](CDialog& d) {
      dynamic_cast<CComboBox*>(d.GetDlgItem(kStartupList))->GetLBText(0, entry);
      d.EndDialog(IDCANCEL);
    }}));
    return entry.str();
  }
  std::string StartupEntryOf(const char* name) const {
    return std::string(GetParam() ? "当前组数据: " : "Current Group Data: ") + name;
  }

  // The name a one-program file saved now carries, in the device's encoding.
  std::string SavedName() {
    std::filesystem::remove(FilePath());
    EXPECT_TRUE(SaveProgramFile(app, FilePath()));
    std::ifstream in(FilePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() <= kNameStringAt) return "(no file)";
    const auto length = static_cast<unsigned char>(bytes[kNameStringAt]);
    return bytes.substr(kNameStringAt + 1, length);
  }

  // Status, start-up list and saved file all name the live program `name`.
  void ExpectOneName(const char* name) {
    EXPECT_EQ(Shown().name, name);
    EXPECT_EQ(CurrentStartupEntry(), StartupEntryOf(name));
    EXPECT_EQ(SavedName(), Utf8ToGbk(name));
  }

  void SwitchLanguageTwice() {
    app.window->OnToggleLanguage();
    app.window->OnToggleLanguage();
  }

  AppHarness app{LINK_NET, std::string("sabrel-program-name-") + (GetParam() ? "zh" : "en")};
};

TEST_P(ProgramNameJourney, RecallStoreLoadAndLanguageSwitchesKeepOneName) {
  app.processor.SetProgramName(0, Utf8ToGbk("派对Party").c_str());
  app.processor.SetProgramName(9, Utf8ToGbk("生日会").c_str());
  ASSERT_TRUE(app.ConnectAndRead());
  const Status program9{"3", "生日会", g_strPresetName[8].str()};

  // Program 9 recalled: the live program is program 9 and goes by its name everywhere.
  ASSERT_TRUE(RecallProgramThroughManager(app, 9));
  ASSERT_TRUE(app.WaitForTransferEnd());
  EXPECT_EQ(Shown(), program9);
  ExpectOneName("生日会");
  SwitchLanguageTwice();
  EXPECT_EQ(Shown(), program9);

  // Connected anew, the processor names program 9 as its current one: its name again, whatever
  // name the processor keeps for its live program.
  app.window->Disconnect();
  ASSERT_TRUE(app.ConnectAndRead());
  EXPECT_EQ(Shown(), program9);
  ExpectOneName("生日会");

  // Stored again under a new name: the new name everywhere.
  ASSERT_TRUE(StoreProgramThroughManager(app, 9, "新生日会"));
  ASSERT_TRUE(app.WaitForTransferEnd());
  ExpectOneName("新生日会");

  // A front-panel slot goes by the default name the status shows.
  app.sink.Clear();
  Click(*app.window, 3650);
  ASSERT_TRUE(app.WaitForTransferEnd());
  ExpectOneName(g_strPresetName[0].str().c_str());

  // Back to program 9, saved, and that file loaded: the status names the file, the program keeps
  // the name the file holds, through language switches too.
  ASSERT_TRUE(RecallProgramThroughManager(app, 9));
  ASSERT_TRUE(app.WaitForTransferEnd());
  ASSERT_EQ(SavedName(), Utf8ToGbk("新生日会"));
  const std::string saved = FilePath();
  const std::string title = std::filesystem::path(saved).stem().string();
  ASSERT_TRUE(LoadProgramFileAndSend(app, saved));
  const Status fromPc{"PC", title, "PC"};
  EXPECT_EQ(Shown(), fromPc);
  SwitchLanguageTwice();
  EXPECT_EQ(Shown(), fromPc);
  EXPECT_EQ(CurrentStartupEntry(), StartupEntryOf("新生日会"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProgramNameJourney, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
