// A one-program file saved and loaded through the program manager: the status names the program
// by the file, whatever language the file's name is written in, in both interface languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/AppJourneys.h"
#include "tests/support/UseLanguage.h"

namespace {

constexpr int kNumberField = 1147, kNameField = 1146, kPresetField = 1145;

class ProgramFileStatus : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.created);
    UseLanguage(*app.window, GetParam());
  }
  void TearDown() override { std::filesystem::remove_all(Folder()); }

  // A folder for each language, as the two may run at once.
  std::filesystem::path Folder() const {
    return std::filesystem::path(::testing::TempDir()) / (GetParam() ? "file-status-zh" : "file-status-en");
  }
  std::string FilePath() const {
    std::filesystem::create_directories(Folder());
    return (Folder() / "测试一.diazq").string();
  }
  std::string Field(int id) { return app.window->GetDlgItem(id)->GetWindowText().str(); }

  AppHarness app{LINK_NET, std::string("sabrel-file-status-") + (GetParam() ? "zh" : "en")};
};

TEST_P(ProgramFileStatus, AChineseFileNameIsShownAsItStands) {
  ASSERT_TRUE(journeys::SaveProgramFile(app, FilePath()));
  ASSERT_TRUE(std::filesystem::exists(FilePath()));
  ASSERT_TRUE(journeys::PcFileOperation(app, false, true, FilePath()));
  EXPECT_EQ(Field(kNumberField), "PC");
  EXPECT_EQ(Field(kNameField), "测试一");
  EXPECT_EQ(Field(kPresetField), "PC");
  app.window->OnToggleLanguage();
  EXPECT_EQ(Field(kNameField), "测试一");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProgramFileStatus, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
