#include "platform/docs/QtPrintSink.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/docs/QtPrinterSettings.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiPlatform.h"

namespace {

QPrintDialog::PrintDialogOptions DialogOptions(DWORD flags) {
  QPrintDialog::PrintDialogOptions options = QPrintDialog::PrintShowPageSize;
  if (!(flags & PD_HIDEPRINTTOFILE)) options |= QPrintDialog::PrintToFile;
  if (!(flags & PD_NOPAGENUMS)) options |= QPrintDialog::PrintPageRange;
  if (!(flags & PD_NOSELECTION)) options |= QPrintDialog::PrintSelection;
  if (flags & PD_COLLATE) options |= QPrintDialog::PrintCollateCopies;
  return options;
}

}  // namespace

BOOL QtPrintSink::ChoosePrinter(CWnd* owner, DWORD flags, PrintSettings& settings) {
  EnsureUiApplication();
  CWnd::ReleaseCapture();
  QPrinter printer;
  ApplyToPrinter(settings, printer);
  QPrintDialog dialog(&printer, owner ? owner->GetSafeHwnd() : nullptr);
  dialog.setOptions(DialogOptions(flags));
  dialog.setMinMax(settings.minPage, settings.maxPage);
  if (dialog.exec() != QDialog::Accepted) return FALSE;
  ReadFromPrinter(printer, settings);
  return TRUE;
}

BOOL QtPrintSink::SetupPage(CWnd* owner, PrintSettings& settings) {
  EnsureUiApplication();
  CWnd::ReleaseCapture();
  QPrinter printer;
  ApplyToPrinter(settings, printer);
  QPageSetupDialog dialog(&printer, owner ? owner->GetSafeHwnd() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return FALSE;
  ReadFromPrinter(printer, settings);
  return TRUE;
}
