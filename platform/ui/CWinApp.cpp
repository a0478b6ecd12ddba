/*
 * Keeps one global pointer to the last application object built, and runs its start-up sequence
 * through the virtual hooks.
 */
#include "platform/ui/CWinApp.h"

#include "platform/ui/UiPlatform.h"

namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // Only clears the pointer if this object is still the registered one, so destroying an older
  // object leaves a newer one in place.
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run(int argc, char** argv) {
  CString line;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) line += " ";
    line += argv[i];
  }
  m_commandLine = line;
  if (!InitApplication()) return ExitInstance();
  InitUiPlatform(argc, argv);
  if (InitInstance()) RunMessageLoop();
  return ExitInstance();
}

CWinApp* AfxGetApp() { return g_app; }
