#pragma once
// The application's start-up module: the application object, which runs the main window modally
// for the whole life of the program, and the two interface fonts.
#include "platform/core/Types.h"
#include "platform/ui/CWinApp.h"

// The language the interface starts in, a build setting: 0 follows the user's locale and shows the
// language button, 1 English only, 2 Chinese only (the language button hidden).
constexpr int kLanguageMode = SABREL_LANGUAGE_MODE;

// Creates the two interface fonts, g_fontMain and then g_fontArial. TRUE when both exist.
BOOL CreateInterfaceFonts();

class CSabrelApp : public CWinApp {
public:
  // FALSE, with no window and no display, when the command line holds a registration switch.
  BOOL InitApplication() override;
  // The whole life of the application; always FALSE, so no message loop runs after it.
  BOOL InitInstance() override;
  // The registration switches of the command line: FALSE ends the program before any window.
  BOOL InitATL();
  int ExitInstance() override;
};

extern CSabrelApp theApp;
