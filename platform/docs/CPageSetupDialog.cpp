/*
 * Runs the page setup through the print sink and, when the choice leaves room to print, writes its
 * orientation, sheet and margins into the shared current print settings that later jobs start
 * from. The getters report the dialog's own copy of them.
 */
#include "platform/docs/CPageSetupDialog.h"

#include <algorithm>

#include "platform/core/MessageSink.h"
#include "platform/docs/PrintSink.h"

namespace {

// A sheet or margins that leave nothing to print on are not taken.
bool LeavesRoomToPrint(const PrintSettings& s) {
  // In landscape the sheet's height runs across: a 21000 by 29700 sheet gives across 29700 and
  // down 21000.
  const int across = s.orientation == DMORIENT_LANDSCAPE ? s.paperSize.cy : s.paperSize.cx;
  const int down = s.orientation == DMORIENT_LANDSCAPE ? s.paperSize.cx : s.paperSize.cy;
  const CRect& m = s.margins;
  return across > 0 && down > 0 && m.left >= 0 && m.top >= 0 && m.right >= 0 && m.bottom >= 0 &&
         m.left + m.right < across && m.top + m.bottom < down;
}

}  // namespace

INT_PTR CPageSetupDialog::DoModal() {
  m_settings = CurrentPrintSettings();
  PrintSettings chosen = m_settings;
  // A cancel, or a choice with no room to print, leaves the shared settings as they were.
  if (!GetPrintSink()->SetupPage(m_parent, chosen)) return IDCANCEL;
  if (!LeavesRoomToPrint(chosen)) return IDCANCEL;
  // Only orientation, sheet and margins are copied back; any other field the sink changed in
  // chosen is dropped.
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
  // Landscape puts the longer side across, whichever way the sheet is stored: 21000 by 29700 comes
  // back as 29700 by 21000.
  return landscape ? CSize(std::max(sheet.cx, sheet.cy), std::min(sheet.cx, sheet.cy)) : sheet;
}

void CPageSetupDialog::GetMargins(CRect* margins, CRect* minMargins) const {
  if (margins) *margins = m_settings.margins;
  if (minMargins) *minMargins = CRect();
}
