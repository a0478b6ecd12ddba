#include "platform/docs/CPageSetupDialog.h"

#include <utility>

#include "platform/core/MessageSink.h"
#include "platform/docs/PrintSink.h"

INT_PTR CPageSetupDialog::DoModal() {
  m_settings = CurrentPrintSettings();
  PrintSettings chosen = m_settings;
  if (!GetPrintSink()->SetupPage(m_parent, chosen)) return IDCANCEL;
  // A sheet or margins that leave nothing to print on are not taken.
  const bool usable = chosen.paperSize.cx > 0 && chosen.paperSize.cy > 0 && chosen.margins.left >= 0 &&
                      chosen.margins.top >= 0 && chosen.margins.right >= 0 && chosen.margins.bottom >= 0 &&
                      chosen.margins.left + chosen.margins.right < std::min(chosen.paperSize.cx, chosen.paperSize.cy) &&
                      chosen.margins.top + chosen.margins.bottom < std::min(chosen.paperSize.cx, chosen.paperSize.cy);
  if (!usable) return IDCANCEL;
  PrintSettings& kept = CurrentPrintSettings();
  kept.orientation = chosen.orientation;
  kept.paperSize = chosen.paperSize;
  kept.margins = chosen.margins;
  m_settings = kept;
  return IDOK;
}

CSize CPageSetupDialog::GetPaperSize() const {
  const CSize sheet = m_settings.paperSize;
  const bool landscape = m_settings.orientation == DMORIENT_LANDSCAPE;
  return landscape ? CSize(std::max(sheet.cx, sheet.cy), std::min(sheet.cx, sheet.cy)) : sheet;
}

void CPageSetupDialog::GetMargins(CRect* margins, CRect* minMargins) const {
  if (margins) *margins = m_settings.margins;
  if (minMargins) *minMargins = CRect();
}
