// The language the main window starts in, by the build's language mode and the user's locale, and
// the language button that switches it together with the toolkit's standard dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <map>
#include <string>

#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScreenUser.h"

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

// What the screen's file dialog lists for a folder holding one 375-byte file and one folder: the
// file's size and type, the folder's type.
struct Listing {
  std::string size, fileType, folderType;
};

Listing ListedByFileDialog(const QString& folder) {
  MessageSink* recording = GetMessageSink();
  InstallQtMessageSink();
  Listing listing;
  ScreenUser user;
  user.LookAtFileDialogs([&](QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto text = [view](int row, int column) {
      return view->model()->index(row, column, view->rootIndex()).data().toString().toStdString();
    };
    auto row = [&](const char* name) {
      for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
        if (text(r, 0) == name) return r;
      return -1;
    };
    // The folder is read in the background; its details arrive after its names.
    const bool listed = PumpUntil([&] { return row("sub") >= 0 && row("a.diazq") >= 0 && !text(row("a.diazq"), 2).empty(); });
    if (listed) listing = {text(row("a.diazq"), 1), text(row("a.diazq"), 2), text(row("sub"), 2)};
  });
  CFileDialog open(TRUE, nullptr, CString((folder + "/*.diazq").toStdString()), 0x1802, "*.diazq");
  open.DoModal();
  SetMessageSink(recording);
  return listing;
}

bool HasChinese(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A file dialog opened after a switch lists sizes and types in the new language, not the start's.
TEST_F(MainWindowLanguage, AFileDialogOpenedAfterASwitchListsInTheNewLanguage) {
  if (kLanguageMode != 0) GTEST_SKIP() << "no language button in this build";
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  QFile file(folder.filePath("a.diazq"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(375, '\0'));
  file.close();
  OpenUnder("", "zh_CN.UTF-8");
  for (bool chinese : {false, true}) {
    SCOPED_TRACE(chinese ? "back to Chinese" : "switched to English");
    QTest::mouseClick(LanguageButton()->GetSafeHwnd(), Qt::LeftButton);
    PumpMessages();
    ASSERT_EQ(g_bChinese != FALSE, chinese);
    const Listing listing = ListedByFileDialog(folder.path());
    EXPECT_EQ(listing.size, chinese ? "375 字节" : "375 bytes");
    EXPECT_EQ(listing.folderType, chinese ? "文件夹" : "Folder");
    EXPECT_FALSE(listing.fileType.empty());
    EXPECT_EQ(HasChinese(listing.fileType), chinese) << listing.fileType;
  }
}

}  // namespace
