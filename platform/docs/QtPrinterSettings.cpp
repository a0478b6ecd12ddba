/*
 * Converts between PrintSettings and a QPrinter. ApplyToPrinter sets the output, copies, range and
 * page layout before a dialog opens, and ReadFromPrinter copies the dialog's result back.
 * SystemPrinterNames lists the system's printers. Sizes are millimetres on the Qt side and
 * hundredths of a millimetre in the settings.
 */
#include "platform/docs/QtPrinterSettings.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace {

constexpr double kHundredthsPerMillimetre = 100.0;

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }
CString C(const QString& s) { return CString(s.toUtf8().toStdString()); }
// Rounds to the nearest hundredth, so a width that comes back as 209.9999 mm gives 21000 and not
// 20999.
int Hundredths(double millimetres) { return static_cast<int>(std::lround(millimetres * kHundredthsPerMillimetre)); }
double Millimetres(int hundredths) { return hundredths / kHundredthsPerMillimetre; }

}  // namespace

void ApplyToPrinter(const PrintSettings& settings, QPrinter& printer) {
  if (settings.PrintsToFile()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(settings.outputFile));
  } else {
    // The file name is cleared first, so a PDF file chosen for an earlier job does not stay on the
    // printer.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    // An empty name leaves the QPrinter's own default printer.
    if (!settings.printerName.IsEmpty()) printer.setPrinterName(Q(settings.printerName));
  }
  printer.setResolution(kPrinterUnitsPerInch);
  // A copy count below 1 is raised to 1.
  printer.setCopyCount(std::max(1, settings.copies));
  if (settings.allPages) {
    printer.setPrintRange(QPrinter::AllPages);
  } else {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(settings.fromPage, settings.toPage);
  }
  const QSizeF sheet(Millimetres(settings.paperSize.cx), Millimetres(settings.paperSize.cy));
  // FuzzyMatch lets a size close to a known paper, such as 210 x 297 mm, be taken as that paper
  // instead of a custom size.
  const QPageSize pageSize(sheet, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  const QMarginsF margins(Millimetres(settings.margins.left), Millimetres(settings.margins.top),
                          Millimetres(settings.margins.right), Millimetres(settings.margins.bottom));
  const auto orientation =
      settings.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
  QPageLayout layout(pageSize, orientation, margins, QPageLayout::Millimeter);
  // StandardMode keeps the margins within the printer's minimum margins.
  layout.setMode(QPageLayout::StandardMode);
  printer.setPageLayout(layout);
}

void ReadFromPrinter(const QPrinter& printer, PrintSettings& settings) {
  // A PDF format with no file name counts as a printer choice.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    settings.outputFile = C(printer.outputFileName());
  } else {
    settings.outputFile = CString();
    // The printer name is read back only for a printer; when the job goes to a file, the last
    // printer chosen is kept.
    settings.printerName = C(printer.printerName());
  }
  settings.copies = std::max(1, printer.copyCount());
  settings.allPages = printer.printRange() != QPrinter::PageRange;
  // When all pages were chosen, fromPage and toPage keep their old values for the next dialog.
  if (!settings.allPages) {
    settings.fromPage = printer.fromPage();
    settings.toPage = printer.toPage();
  }
  const QPageLayout layout = printer.pageLayout();
  settings.orientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  const QSizeF sheet = layout.pageSize().size(QPageSize::Millimeter);
  settings.paperSize = CSize(Hundredths(sheet.width()), Hundredths(sheet.height()));
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  settings.margins = CRect(Hundredths(margins.left()), Hundredths(margins.top()), Hundredths(margins.right()),
                           Hundredths(margins.bottom()));
}

std::vector<CString> SystemPrinterNames() {
  std::vector<CString> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(C(name));
  return names;
}
