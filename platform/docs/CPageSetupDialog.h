#pragma once
// The page setup: orientation, paper and margins, kept for the print jobs that follow.
#include "platform/core/CRect.h"
#include "platform/core/CSize.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/WinDefs.h"

class CWnd;

class CPageSetupDialog {
public:
  explicit CPageSetupDialog(CWnd* parent = nullptr) : m_parent(parent) {}
  // IDOK with the choice (kept for later jobs), IDCANCEL when cancelled.
  INT_PTR DoModal();

  // The sheet in hundredths of a millimetre as it lies for printing (wider than high in landscape).
  CSize GetPaperSize() const;
  // The margins in hundredths of a millimetre.
  void GetMargins(CRect* margins, CRect* minMargins) const;
  int GetOrientation() const { return m_settings.orientation; }

private:
  CWnd* m_parent;
  PrintSettings m_settings = CurrentPrintSettings();
};
