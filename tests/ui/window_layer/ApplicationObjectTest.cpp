// The application object's run: what InitApplication refuses ends the program before the window
// layer and InitInstance, with ExitInstance's code; otherwise InitInstance follows, and no message
// loop runs when it answers FALSE.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CWinApp.h"
#include "platform/ui/UiPlatform.h"

namespace {

constexpr int kExitCode = 7;

class StepRecordingApp : public CWinApp {
public:
  explicit StepRecordingApp(BOOL goOn) : m_goOn(goOn) {}

  BOOL InitApplication() override {
    steps.push_back("InitApplication");
    seenCommandLine = GetCommandLine();
    return m_goOn;
  }
  BOOL InitInstance() override {
    steps.push_back("InitInstance");
    return FALSE;
  }
  int ExitInstance() override {
    steps.push_back("ExitInstance");
    return kExitCode;
  }

  std::vector<CString> steps;
  CString seenCommandLine;

private:
  BOOL m_goOn;
};

int RunWith(CWinApp& app) {
  // The window layer of this process is started beforehand: one that Run started would keep the
  // arguments of this call, which end with it.
  EnsureUiApplication();
  static char program[] = "sabrel";
  static char argument[] = "-RegServer";
  static char* argv[] = {program, argument, nullptr};
  return app.Run(2, argv);
}

TEST(ApplicationObject, WhatInitApplicationRefusesEndsBeforeInitInstance) {
  StepRecordingApp app(FALSE);
  EXPECT_EQ(RunWith(app), kExitCode);
  EXPECT_EQ(app.steps, (std::vector<CString>{"InitApplication", "ExitInstance"}));
  EXPECT_EQ(app.seenCommandLine, CString("sabrel -RegServer"));
}

TEST(ApplicationObject, InitInstanceFollowsAndNoLoopRunsWhenItAnswersFalse) {
  StepRecordingApp app(TRUE);
  EXPECT_EQ(RunWith(app), kExitCode);
  EXPECT_EQ(app.steps, (std::vector<CString>{"InitApplication", "InitInstance", "ExitInstance"}));
}

}  // namespace
