/*
 * Seeds the shared print settings with the system's printers and m_pd's page bounds and lets the
 * print sink change them. It then writes the choice back into m_pd's flags and fields and into the
 * shared settings, leaving out this job's page range. CreatePrinterDC gives a DC only after an
 * accepted DoModal.
 */
#include "platform/docs/CPrintDialog.h"

#include <algorithm>

#include "platform/core/MessageSink.h"
#include "platform/docs/CPrinterDC.h"
#include "platform/docs/PrintSink.h"
#include "platform/docs/QtPrinterSettings.h"

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_parent(parent) {
  m_pd.Flags = flags | (printSetupOnly ? static_cast<DWORD>(PD_PRINTSETUP) : 0u);
}

INT_PTR CPrintDialog::DoModal() {
  m_settings = CurrentPrintSettings();
  m_settings.printers = SystemPrinterNames();
  m_settings.minPage = m_pd.nMinPage;
  // A maximum below the minimum is raised to it, so last is never under first in the clamping
  // below.
  m_settings.maxPage = std::max(m_pd.nMinPage, m_pd.nMaxPage);
  m_settings.allPages = (m_pd.Flags & PD_PAGENUMS) == 0;
  m_settings.fromPage = m_pd.nFromPage;
  m_settings.toPage = m_pd.nToPage;
  if (!GetPrintSink()->ChoosePrinter(m_parent, m_pd.Flags, m_settings)) return IDCANCEL;
  // A range outside the job's pages, or backwards, is brought inside rather than trusted.
  const int first = m_settings.minPage, last = m_settings.maxPage;
  // With pages 1 to 5 and a request for 7 to 3, fromPage becomes 5 and toPage is clamped to at
  // least 5, giving 5 to 5.
  m_settings.fromPage = std::clamp(m_settings.fromPage, first, last);
  m_settings.toPage = std::clamp(m_settings.toPage, m_settings.fromPage, last);
  m_pd.Flags &= ~static_cast<DWORD>(PD_PAGENUMS | PD_SELECTION | PD_PRINTTOFILE);
  if (!m_settings.allPages) m_pd.Flags |= PD_PAGENUMS;
  if (m_settings.PrintsToFile()) m_pd.Flags |= PD_PRINTTOFILE;
  m_pd.nFromPage = static_cast<WORD>(m_settings.fromPage);
  m_pd.nToPage = static_cast<WORD>(m_settings.toPage);
  // Zero or fewer copies become 1; more than a WORD holds are cut to 65535.
  m_pd.nCopies = static_cast<WORD>(std::clamp(m_settings.copies, 1, 0xFFFF));
  PrintSettings& kept = CurrentPrintSettings();
  const PrintSettings previous = kept;
  kept = m_settings;
  // The page range belongs to this job alone.
  kept.allPages = true;
  // The next dialog then opens on all pages, within the bounds the settings had before this one.
  kept.minPage = previous.minPage;
  kept.maxPage = previous.maxPage;
  m_chosen = true;
  return IDOK;
}

std::unique_ptr<CPrinterDC> CPrintDialog::CreatePrinterDC() const {
  // m_chosen is set only by an accepted DoModal, so a cancelled dialog yields no DC.
  if (!m_chosen) return nullptr;
  return std::make_unique<CPrinterDC>(m_settings);
}
