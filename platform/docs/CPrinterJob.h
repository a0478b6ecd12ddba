#pragma once
// One print job: the print dialog, the printer DC and the page loop. A job says how many pages it
// has once it knows the printer (OnBeginPrinting), then draws each page it is asked for through
// the CDC interface (OnPrint), so page-number texts can carry the page count from the first page.
#include "platform/core/CString.h"
#include "platform/docs/CPrintInfo.h"

class CWnd;
class CPrinterDC;

class CPrinterJob {
public:
  CPrinterJob() = default;
  virtual ~CPrinterJob() = default;
  CPrinterJob(const CPrinterJob&) = delete;
  CPrinterJob& operator=(const CPrinterJob&) = delete;

  // Asks for the printer, then prints the chosen pages. TRUE when the pages went to the printer
  // or file; FALSE when the user cancelled or printing failed (a failure is shown in a message box
  // and its text kept in GetErrorText).
  BOOL Print(CWnd* owner = nullptr);
  const CString& GetErrorText() const { return m_error; }

  // The document's name in the printer's queue.
  CString m_strTitle;

protected:
  // Before the dialog: FALSE ends the job silently.
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return TRUE; }
  // With the printer known: measure, and set the page count with info->SetMaxPage.
  virtual void OnBeginPrinting(CPrinterDC* dc, CPrintInfo* info) {}
  virtual void OnPrepareDC(CPrinterDC* dc, CPrintInfo* info) {}
  // Draws page info->m_nCurPage into info->m_rectDraw.
  virtual void OnPrint(CPrinterDC* dc, CPrintInfo* info) = 0;
  virtual void OnEndPrinting(CPrinterDC* dc, CPrintInfo* info) {}

private:
  BOOL PrintPages(CPrinterDC* dc, CPrintInfo* info);
  BOOL Failed(const CString& why);

  CString m_error;
};
