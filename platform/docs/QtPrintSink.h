#pragma once
// Qt's print dialog and page setup, working on PrintSettings.
#include "platform/docs/PrintSink.h"

class QtPrintSink : public PrintSink {
public:
  BOOL ChoosePrinter(CWnd* owner, DWORD flags, PrintSettings& settings) override;
  BOOL SetupPage(CWnd* owner, PrintSettings& settings) override;
};
