// The language the main window starts in, by the build's language mode and the user's locale, and
// the language button that switches it together with the toolkit's standard dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <map>
#include <string>

#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/OffscreenMainWindow.h"

namespace {

constexpr int kLanguageButton = 1528;
const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// A text of the file dialog as Qt shows it in the language in force.
QString FileDialogText() { return QCoreApplication::translate("QFileDialog", "Look in:"); }
QString PrintDialogText() { return QCoreApplication::translate("QPrintDialog", "Print"); }

class MainWindowLanguage : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables)
      if (const char* value = std::getenv(name)) m_saved[name] = value;
  }
  void TearDown() override {
    if (window) window->DestroyWindow();
    for (const char* name : kLocaleVariables) {
      const auto found = m_saved.find(name);
      if (found == m_saved.end())
        ::unsetenv(name);
      else
        ::setenv(name, found->second.c_str(), 1);
    }
  }

  // Opens the window as a user with these locale variables would start it.
  void OpenUnder(const char* lcAll, const char* lang) {
    if (window) window->DestroyWindow();
    ::setenv("LC_ALL", lcAll, 1);
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", lang, 1);
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
  }
  CString Title() { return window->GetWindowText(); }
  CBitButton* LanguageButton() { return dynamic_cast<CBitButton*>(window->GetDlgItem(kLanguageButton)); }
  void ExpectShownIn(bool chinese) {
    EXPECT_EQ(g_bChinese != FALSE, chinese);
    EXPECT_EQ(Title(), chinese ? "家庭影院  Version:W-SV1.00" : "Home Theater  Version:W-SV1.00");
    EXPECT_EQ(LanguageButton()->GetCheck() != FALSE, chinese);
    EXPECT_EQ(FileDialogText(), chinese ? QString::fromUtf8("查找范围：") : QString("Look in:"));
    EXPECT_EQ(PrintDialogText(), chinese ? QString::fromUtf8("打印") : QString("Print"));
  }

  std::unique_ptr<CSabrelDlg> window;

private:
  std::map<std::string, std::string> m_saved;
};

TEST_F(MainWindowLanguage, TheLocaleChoosesTheStartAndTheButtonSwitchesBackAndForth) {
  const struct {
    const char* lcAll;
    const char* lang;
    bool chineseLocale;
  } cases[] = {{"", "zh_CN.UTF-8", true},
               {"", "en_US.UTF-8", false},
               {"", "C", false},
               {"", "zh_TW.UTF-8", false},
               {"zh_CN.UTF-8", "en_US.UTF-8", true},
               {"C", "zh_CN.UTF-8", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("LC_ALL=") + c.lcAll + " LANG=" + c.lang);
    OpenUnder(c.lcAll, c.lang);
    // The English-only and Chinese-only builds start in their language whatever the locale.
    const bool chinese = kLanguageMode == 1 ? false : kLanguageMode == 2 ? true : c.chineseLocale;
    ExpectShownIn(chinese);
    ASSERT_EQ(LanguageButton()->IsWindowVisible() != FALSE, kLanguageMode == 0);
    if (kLanguageMode != 0) continue;

    QTest::mouseClick(LanguageButton()->GetSafeHwnd(), Qt::LeftButton);
    PumpMessages();
    ExpectShownIn(!chinese);
    QTest::mouseClick(LanguageButton()->GetSafeHwnd(), Qt::LeftButton);
    PumpMessages();
    ExpectShownIn(chinese);
  }
}

}  // namespace
