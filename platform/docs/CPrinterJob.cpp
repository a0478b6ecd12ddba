/*
 * Drives one print job: OnPreparePrinting, the print dialog seeded with the job's page bounds, a
 * printer DC, OnBeginPrinting with the full printable area, then the page loop and OnEndPrinting,
 * which runs whether or not the pages printed. Each failure keeps its text in m_error and is shown
 * in a message box.
 */
#include "platform/docs/CPrinterJob.h"

#include <algorithm>

#include "platform/core/MessageSink.h"
#include "platform/docs/CPrintDialog.h"
#include "platform/docs/CPrinterDC.h"

BOOL CPrinterJob::Failed(const CString& why) {
  m_error = why;
  AfxMessageBox(why, MB_OK | MB_ICONERROR);
  return FALSE;
}

BOOL CPrinterJob::Print(CWnd* owner) {
  m_error = CString();
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return FALSE;
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION, owner);
  // The bounds are clamped into what the dialog's WORD fields hold, 1 to 65535.
  dialog.m_pd.nMinPage = static_cast<WORD>(std::clamp<UINT>(info.GetMinPage(), 1, 0xFFFF));
  dialog.m_pd.nMaxPage = static_cast<WORD>(std::clamp<UINT>(info.GetMaxPage(), 1, 0xFFFF));
  info.m_pPD = &dialog;
  if (dialog.DoModal() != IDOK) return FALSE;
  // DoModal returned IDOK, so CreatePrinterDC gives a DC here.
  std::unique_ptr<CPrinterDC> dc = dialog.CreatePrinterDC();
  info.m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
  OnBeginPrinting(dc.get(), &info);
  const BOOL printed = PrintPages(dc.get(), &info);
  OnEndPrinting(dc.get(), &info);
  return printed;
}

BOOL CPrinterJob::PrintPages(CPrinterDC* dc, CPrintInfo* info) {
  const CPrintDialog& dialog = *info->m_pPD;
  const int first = static_cast<int>(info->GetMinPage()), last = static_cast<int>(info->GetMaxPage());
  // A chosen range is cut to the pages the job set in OnBeginPrinting: with 4 pages, 3 to 9 prints
  // 3 to 4, while 6 to 9 gives from 6 above to 4 and fails.
  const int from = dialog.PrintRange() ? std::max(first, dialog.GetFromPage()) : first;
  const int to = dialog.PrintRange() ? std::min(last, dialog.GetToPage()) : last;
  if (from > to) return Failed("The chosen pages are not in the document (it has " + CString::Formatted("%d", last) + ").");
  info->SetPageRange(static_cast<UINT>(from), static_cast<UINT>(to));
  DOCINFO doc;
  doc.lpszDocName = m_strTitle.GetString();
  if (dc->StartDoc(&doc) == SP_ERROR) return Failed(dc->GetErrorText());
  for (int page = from; page <= to && info->m_bContinuePrinting; ++page) {
    info->m_nCurPage = static_cast<UINT>(page);
    // The draw area is set afresh for each page, so a change made while drawing the page before
    // does not carry over.
    info->m_rectDraw = CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    OnPrepareDC(dc, info);
    // OnPrepareDC can end the loop before the page is started.
    if (!info->m_bContinuePrinting) break;
    if (dc->StartPage() == SP_ERROR) {
      // The job is aborted so no partial document is finished and, for a file, its temporary file
      // is removed.
      dc->AbortDoc();
      return Failed(dc->GetErrorText());
    }
    OnPrint(dc, info);
    dc->EndPage();
  }
  // EndDoc also commits a file, so a write failure is reported here.
  if (dc->EndDoc() == SP_ERROR) return Failed(dc->GetErrorText());
  return TRUE;
}
