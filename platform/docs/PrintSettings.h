#pragma once
// Everything the print dialog and the page setup choose, kept between jobs as the application keeps
// its printer: a system printer or a PDF file, the copies and pages, the paper and its margins.
#include <vector>

#include "platform/core/CRect.h"
#include "platform/core/CSize.h"
#include "platform/core/CString.h"
#include "platform/docs/PrintDefs.h"

struct PrintSettings {
  // The system's printers the dialog offers (filled in when the dialog opens).
  std::vector<CString> printers;
  // The chosen system printer; ignored when outputFile is set.
  CString printerName;
  // A PDF file to print into in place of a printer.
  CString outputFile;
  // Where the dialog proposes a PDF file while none is chosen; empty: the toolkit's own choice,
  // which follows the folder the program was started from.
  CString pdfFolder;
  int copies = 1;
  // All pages, or fromPage..toPage (1-based, inclusive).
  bool allPages = true;
  int fromPage = 1;
  int toPage = 1;
  // The pages a job can have, for the dialog's range check.
  int minPage = 1;
  int maxPage = 0xFFFF;
  int orientation = DMORIENT_PORTRAIT;
  // Sheet size and margins in hundredths of a millimetre; A4 with 10 mm margins to start with.
  CSize paperSize{21000, 29700};
  CRect margins{1000, 1000, 1000, 1000};

  bool PrintsToFile() const { return !outputFile.IsEmpty(); }
};

// The settings the last print dialog or page setup left, which the next one starts from
// (user-interface thread only).
PrintSettings& CurrentPrintSettings();
