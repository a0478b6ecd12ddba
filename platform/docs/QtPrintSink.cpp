#include "platform/docs/QtPrintSink.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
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

constexpr const char* kFileNameField = "filename";
constexpr const char* kPlainPdfName = "print.pdf";

// Qt proposes a PDF file in the folder the program was started from (or the home folder); the
// proposal moves to the settings' folder, keeping Qt's file name. Qt offers no call for it, so the
// dialog's own file-name field is set; a dialog without that field keeps its proposal.
void ProposePdfFolder(QPrintDialog& dialog, const PrintSettings& settings) {
  if (settings.PrintsToFile() || settings.pdfFolder.IsEmpty()) return;
  const QString folder = QString::fromUtf8(settings.pdfFolder.GetString());
  if (!QFileInfo(folder).isDir()) return;
  auto* field = dialog.findChild<QLineEdit*>(kFileNameField);
  if (!field) return;
  QString name = QFileInfo(field->text()).fileName();
  if (name.isEmpty()) name = kPlainPdfName;
  field->setText(QDir(folder).filePath(name));
}

}  // namespace

BOOL QtPrintSink::ChoosePrinter(CWnd* owner, DWORD flags, PrintSettings& settings) {
  EnsureUiApplication();
  CWnd::InterruptPress();
  QPrinter printer;
  ApplyToPrinter(settings, printer);
  QPrintDialog dialog(&printer, owner ? owner->GetSafeHwnd() : nullptr);
  dialog.setOptions(DialogOptions(flags));
  dialog.setMinMax(settings.minPage, settings.maxPage);
  ProposePdfFolder(dialog, settings);
  if (dialog.exec() != QDialog::Accepted) return FALSE;
  ReadFromPrinter(printer, settings);
  return TRUE;
}

BOOL QtPrintSink::SetupPage(CWnd* owner, PrintSettings& settings) {
  EnsureUiApplication();
  CWnd::InterruptPress();
  QPrinter printer;
  ApplyToPrinter(settings, printer);
  QPageSetupDialog dialog(&printer, owner ? owner->GetSafeHwnd() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return FALSE;
  ReadFromPrinter(printer, settings);
  return TRUE;
}
