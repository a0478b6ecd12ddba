// The HELP and FLOW CHART buttons of the main window with their documents beside the program, on
// desktops that can open them and on ones that cannot, however slow to say so. The documents are
// this test's own, written beside this test program, where no other test of it looks: one test
// alone writes and removes them, so that runs side by side never find them half there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "mainwnd/SabrelDlg.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/UseLanguage.h"

namespace {

constexpr int kHelpButton = 1102, kFlowChartButton = 1168;

struct Language {
  bool chinese;
  const char* help;
  const char* chart;
  const char* notOpened;  // followed by the document's path on a line of its own
  const char* missing;
};
constexpr Language kLanguages[] = {
    {false, "W-HelpEN.pdf", "Flow_chart_EN.pdf", "No program could open the document. It is at:\n",
     "Not Find Help File"},
    {true, "W-HelpCHS.pdf", "Flow_chart_CHS.pdf", "没有能打开此文档的程序。文档位于：\n", "没有发现帮助文件!"},
};

class DocumentButtons : public ::testing::Test {
protected:
  void SetUp() override {
    for (const Language& language : kLanguages)
      for (const char* name : {language.help, language.chart}) std::ofstream(Beside(name)) << "%PDF-";
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
  }
  void TearDown() override {
    if (window) window->DestroyWindow();
    for (const Language& language : kLanguages)
      for (const char* name : {language.help, language.chart}) std::filesystem::remove(Beside(name).GetString());
  }
  static CString Beside(const char* name) { return GetProgramFolder() + "/" + name; }
  void Press(int button) { window->SendMessage(WM_COMMAND, button, 0); }

  std::unique_ptr<CSabrelDlg> window;
};

TEST_F(DocumentButtons, SayWhenTheDesktopCannotOpenTheDocumentAndWhereItLies) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.chinese ? "Chinese" : "English");
    UseLanguage(*window, language.chinese);
    RecordingMessageSink sink;
    const std::vector<CString> documents{Beside(language.help), Beside(language.chart)};

    // A desktop that opens them has nothing said.
    Press(kHelpButton);
    Press(kFlowChartButton);
    EXPECT_EQ(sink.Documents(), documents);
    EXPECT_TRUE(sink.Texts().empty());

    // One that cannot tells after the click, and each document is named whole.
    sink.Clear();
    sink.SetDocumentAnswer(FALSE);
    sink.HoldDocumentAnswers();
    Press(kHelpButton);
    Press(kFlowChartButton);
    EXPECT_TRUE(sink.Texts().empty());
    sink.AnswerHeldDocuments();
    EXPECT_EQ(sink.Texts(), (std::vector<CString>{language.notOpened + documents[0], language.notOpened + documents[1]}));

    // A missing document never reaches the desktop: the window says so as it always has.
    sink.Clear();
    std::filesystem::remove(Beside(language.chart).GetString());
    Press(kFlowChartButton);
    EXPECT_EQ(sink.Texts(), std::vector<CString>{language.missing});
    std::ofstream(Beside(language.chart)) << "%PDF-";
  }

  // On a desktop that takes its time to find no program, quick clicks start one opener for each
  // document and end in one box each. The other language's copy is a document of its own: after a
  // change of language HELP opens the help the user now reads. Once the desktop has answered, a
  // click hands the document over again.
  {
    const Language &english = kLanguages[0], &chinese = kLanguages[1];
    UseLanguage(*window, english.chinese);
    RecordingMessageSink sink;
    sink.SetDocumentAnswer(FALSE);
    sink.HoldDocumentAnswers();
    for (int click = 0; click < 3; ++click) {
      Press(kHelpButton);
      Press(kFlowChartButton);
    }
    UseLanguage(*window, chinese.chinese);
    Press(kHelpButton);
    EXPECT_EQ(sink.Documents(),
              (std::vector<CString>{Beside(english.help), Beside(english.chart), Beside(chinese.help)}));
    EXPECT_TRUE(sink.Texts().empty());
    sink.AnswerHeldDocuments();
    EXPECT_EQ(sink.Texts(), (std::vector<CString>{english.notOpened + Beside(english.help),
                                                  english.notOpened + Beside(english.chart),
                                                  chinese.notOpened + Beside(chinese.help)}));
    Press(kHelpButton);
    EXPECT_EQ(sink.Documents().size(), 4u);
  }

  // The desktop may answer once the window has gone; it is said all the same.
  RecordingMessageSink sink;
  sink.SetDocumentAnswer(FALSE);
  sink.HoldDocumentAnswers();
  Press(kHelpButton);
  const bool chinese = g_bChinese;
  window->DestroyWindow();
  window.reset();
  sink.AnswerHeldDocuments();
  const Language& language = kLanguages[chinese ? 1 : 0];
  EXPECT_EQ(sink.Texts(), std::vector<CString>{language.notOpened + Beside(language.help)});
}

}  // namespace
