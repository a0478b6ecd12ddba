#pragma once
// The print dialog: the system's printers or a PDF file, copies and pages. It starts from the
// settings the last dialog left and keeps the user's choice for the next one.
#include <memory>

#include "platform/core/CString.h"
#include "platform/docs/PrintDefs.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/WinDefs.h"

class CWnd;
class CPrinterDC;

struct PRINTDLG {
  DWORD Flags = 0;
  WORD nFromPage = 1;
  WORD nToPage = 1;
  WORD nMinPage = 1;
  WORD nMaxPage = 0xFFFF;
  WORD nCopies = 1;
};

class CPrintDialog {
public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION,
                        CWnd* parent = nullptr);
  // IDOK with the choice, IDCANCEL when the user cancelled.
  INT_PTR DoModal();

  // A DC for the chosen printer (or file); nullptr before a successful DoModal.
  std::unique_ptr<CPrinterDC> CreatePrinterDC() const;
  CString GetDeviceName() const { return m_settings.printerName; }
  // The PDF file chosen in place of a printer; empty when printing to a printer.
  CString GetOutputFile() const { return m_settings.outputFile; }
  int GetCopies() const { return m_settings.copies; }
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  BOOL PrintToFile() const { return m_settings.PrintsToFile() ? TRUE : FALSE; }
  const PrintSettings& GetSettings() const { return m_settings; }

  PRINTDLG m_pd;

private:
  CWnd* m_parent;
  PrintSettings m_settings;
  bool m_chosen = false;
};
