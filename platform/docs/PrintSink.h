#pragma once
// The print dialog and the page setup go through one replaceable sink, as message boxes and file
// dialogs do: the default shows Qt's dialogs; a test installs one that answers them.
#include "platform/core/Types.h"
#include "platform/docs/PrintSettings.h"

class CWnd;

class PrintSink {
public:
  virtual ~PrintSink() = default;
  // The print dialog. settings hold the proposal on entry, with the system's printers in
  // settings.printers; TRUE with the user's choice, FALSE when cancelled. flags are the PD_ flags.
  virtual BOOL ChoosePrinter(CWnd* owner, DWORD flags, PrintSettings& settings) = 0;
  // The page setup: orientation, paper and margins. TRUE with the choice, FALSE when cancelled.
  virtual BOOL SetupPage(CWnd* owner, PrintSettings& settings) = 0;
};

// Installs a sink (nullptr restores Qt's dialogs); returns the one installed before.
PrintSink* SetPrintSink(PrintSink* sink);
PrintSink* GetPrintSink();
