/*
 * Runs one print job on a QPrinter or, when an output file is named, on a PDF writer over a
 * checked file device in a temporary file beside the target. StartDoc opens the painter on
 * whichever device Pages picks; StartPage and EndPage track the open page; EndDoc ends the painter
 * and, for a file, commits the temporary file onto the target. AbortDoc and the destructor drop
 * the temporary file instead. Calls go StartDoc, then StartPage and EndPage pairs, then EndDoc;
 * each failure stores a text for the user and returns SP_ERROR.
 */
#include "platform/docs/CPrinterDC.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <unistd.h>

#include "platform/core/FileBeside.h"
#include "platform/docs/CheckedFileDevice.h"
#include "platform/docs/QtPrinterSettings.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/UiPlatform.h"

namespace {

// Millimetres to device units, rounded half up: at 96 units an inch, 10 mm is 37.8, which becomes
// 38.
int Units(double millimetres) { return static_cast<int>(millimetres * kPrinterUnitsPerInch / 25.4 + 0.5); }

std::unique_ptr<QPdfWriter> PlainPdfWriter(QIODevice* file) { return std::make_unique<QPdfWriter>(file); }

}  // namespace

CPrinterDC::CPrinterDC(const PrintSettings& settings) : CPrinterDC(settings, PlainPdfWriter) {}

CPrinterDC::CPrinterDC(const PrintSettings& settings, FilePages filePages)
    : m_settings(settings), m_filePages(std::move(filePages)) {
  EnsureUiApplication();
  m_printer = std::make_unique<QPrinter>();
  ApplyToPrinter(m_settings, *m_printer);
}

CPrinterDC::~CPrinterDC() {
  // An unfinished job is aborted, so its temporary file does not outlive the DC.
  if (m_inDoc) AbortDoc();
}

int CPrinterDC::Fail(const CString& why) {
  m_error = why;
  return SP_ERROR;
}

int CPrinterDC::FailToWrite(int code) {
  // The temporary file and its writers go first, so a failed write leaves the target as it was.
  DropTemporaryFile();
  return Fail(FileNotWrittenText(m_targetFile, PlatformTextsChinese(), code));
}

void CPrinterDC::DropTemporaryFile() {
  // The writer draws into m_file, so it is released before the file, and only then is the file
  // removed by name.
  m_pdf.reset();
  m_file.reset();
  if (!m_temporaryFile.IsEmpty()) ::unlink(m_temporaryFile.GetString());
  m_temporaryFile = CString();
}

QPagedPaintDevice& CPrinterDC::Pages() const {
  // A PDF writer, made only by OpenFile, stands in for the printer.
  if (m_pdf) return *m_pdf;
  return *m_printer;
}

int CPrinterDC::StartDoc(const char* docName) {
  DOCINFO info;
  info.lpszDocName = docName;
  return StartDoc(&info);
}

int CPrinterDC::StartDoc(const DOCINFO* info) {
  // A second StartDoc during a job fails without touching the running one.
  if (m_inDoc) return Fail("A print job is already running on this printer.");
  m_error = CString();
  if (info && info->lpszDocName) m_printer->setDocName(QString::fromUtf8(info->lpszDocName));
  // A file named in the DOCINFO wins over the one from the dialog; an empty name means the
  // printer.
  m_targetFile = info && info->lpszOutput ? CString(info->lpszOutput) : m_settings.outputFile;
  // OpenFile returns false only when CreateFileBeside gives no descriptor; errno is then read as
  // the reason.
  if (!m_targetFile.IsEmpty() && !OpenFile()) return FailToWrite(errno);
  AttachDevice(&Pages());
  // The painter is active only when the device could be begun; otherwise it is detached and any
  // temporary file removed before failing.
  if (!Painter().isActive()) {
    AttachDevice(nullptr);
    DropTemporaryFile();
    return Fail(m_targetFile.IsEmpty() ? CString("The printer cannot be opened.")
                                       : FileNotWrittenText(m_targetFile, PlatformTextsChinese()));
  }
  m_inDoc = true;
  // Reset so the first StartPage of this job asks for no new page.
  m_pagesStarted = 0;
  return 1;
}

bool CPrinterDC::OpenFile() {
  // A unique name beside the target, so the rename at the end stays on one file system.
  std::string temporary;
  const int fd = CreateFileBeside(m_targetFile.str(), temporary);
  if (fd < 0) return false;
  m_temporaryFile = CString(temporary.c_str());
  m_file = std::make_unique<CheckedFileDevice>(fd);
  // The same sheet, margins and resolution as the printer the dialogs set up.
  m_pdf = m_filePages(m_file.get());
  m_pdf->setResolution(m_printer->resolution());
  m_pdf->setPageLayout(m_printer->pageLayout());
  m_pdf->setTitle(m_printer->docName());
  m_pdf->setCreator(m_printer->creator());
  return true;
}

int CPrinterDC::StartPage() {
  if (!m_inDoc || m_inPage) return Fail("No page can be started here.");
  // The first page comes with the job; every further one is asked for.
  if (m_pagesStarted > 0 && !Pages().newPage()) return Fail("The printer refused a new page.");
  ++m_pagesStarted;
  m_inPage = true;
  return 1;
}

int CPrinterDC::EndPage() {
  if (!m_inPage) return Fail("No page is open.");
  m_inPage = false;
  return 1;
}

int CPrinterDC::EndDoc() {
  if (!m_inDoc) return Fail("No print job is running.");
  m_inDoc = false;
  m_inPage = false;
  // The painter's end is read before the checks below, which need both whether it finished and the
  // printer's state after it.
  const bool ended = Painter().end();
  AttachDevice(nullptr);
  // The printer's state is checked only for a printer; a PDF writer's failure shows only through
  // ended.
  if (!ended || (!m_pdf && m_printer->printerState() == QPrinter::Error)) {
    DropTemporaryFile();
    return Fail("The document could not be printed.");
  }
  return m_pdf ? FinishFile() : 1;
}

int CPrinterDC::FinishFile() {
  // The writer is released before Commit, so nothing draws into the file once it is committed.
  m_pdf.reset();
  const int failure = m_file->Commit(m_temporaryFile.str(), m_targetFile.str());
  // Committed or removed: the temporary file is gone either way.
  m_file.reset();
  m_temporaryFile = CString();
  return failure != 0 ? FailToWrite(failure) : 1;
}

int CPrinterDC::AbortDoc() {
  // Without a running job there is nothing to abort; the destructor calls it only while a job
  // runs.
  if (!m_inDoc) return SP_ERROR;
  m_inDoc = false;
  m_inPage = false;
  // Only a printer's job is aborted in the printer; a file's job goes with its temporary file
  // below.
  if (!m_pdf) m_printer->abort();
  AttachDevice(nullptr);
  DropTemporaryFile();
  return 1;
}

int CPrinterDC::GetDeviceCaps(int index) const {
  // Sizes are whole millimetres, rounded; sheet size and offsets are device units from the
  // printer's page layout, which OpenFile also gives a file's writer.
  const QPageLayout layout = m_printer->pageLayout();
  const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
  const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
  switch (index) {
    case HORZSIZE: return static_cast<int>(printable.width() + 0.5);
    case VERTSIZE: return static_cast<int>(printable.height() + 0.5);
    case HORZRES: return m_printer->width();
    case VERTRES: return m_printer->height();
    case LOGPIXELSX:
    case LOGPIXELSY: return kPrinterUnitsPerInch;
    case PHYSICALWIDTH: return Units(sheet.width());
    case PHYSICALHEIGHT: return Units(sheet.height());
    case PHYSICALOFFSETX: return Units(printable.left());
    case PHYSICALOFFSETY: return Units(printable.top());
    // Any index not listed returns 0.
    default: return 0;
  }
}
