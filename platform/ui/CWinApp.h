#pragma once
// The application object: one instance, constructed before the program's entry. Run is the entry:
// it keeps the command line as one string (the program's own path first, arguments after it,
// separated by spaces), asks InitApplication whether to go on, starts the window layer, calls
// InitInstance, runs the message loop only when InitInstance answers TRUE, and always ends with
// ExitInstance, whose result is the exit code. A program that InitApplication ends never touches
// the display, so it also ends cleanly where there is none.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CWnd;

class CWinApp {
public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  int Run(int argc, char** argv);

  // Before the window layer starts: FALSE ends the program without it.
  virtual BOOL InitApplication() { return TRUE; }
  virtual BOOL InitInstance() { return FALSE; }
  virtual int ExitInstance() { return 0; }

  const CString& GetCommandLine() const { return m_commandLine; }
  // For tests and for programs started without Run.
  void SetCommandLine(const CString& commandLine) { m_commandLine = commandLine; }

  CWnd* m_pMainWnd = nullptr;

private:
  CString m_commandLine;
};

// The one application object, or nullptr before it exists.
CWinApp* AfxGetApp();
