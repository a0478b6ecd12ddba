#include "platform/docs/CPrinterDC.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <unistd.h>

#include "platform/core/FileBeside.h"
#include "platform/docs/QtPrinterSettings.h"
#include "platform/ui/UiPlatform.h"

namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }
int Units(double millimetres) { return static_cast<int>(millimetres * kPrinterUnitsPerInch / 25.4 + 0.5); }

}  // namespace

CPrinterDC::CPrinterDC(const PrintSettings& settings) : m_settings(settings) {
  EnsureUiApplication();
  m_printer = std::make_unique<QPrinter>();
  ApplyToPrinter(m_settings, *m_printer);
}

CPrinterDC::~CPrinterDC() {
  if (m_inDoc) AbortDoc();
}

int CPrinterDC::Fail(const CString& why) {
  m_error = why;
  return SP_ERROR;
}

void CPrinterDC::DropTemporaryFile() {
  if (!m_temporaryFile.IsEmpty()) QFile::remove(Q(m_temporaryFile));
  m_temporaryFile = CString();
}

int CPrinterDC::StartDoc(const char* docName) {
  DOCINFO info;
  info.lpszDocName = docName;
  return StartDoc(&info);
}

int CPrinterDC::StartDoc(const DOCINFO* info) {
  if (m_inDoc) return Fail("A print job is already running on this printer.");
  m_error = CString();
  if (info && info->lpszDocName) m_printer->setDocName(QString::fromUtf8(info->lpszDocName));
  m_targetFile = info && info->lpszOutput ? CString(info->lpszOutput) : m_settings.outputFile;
  if (!m_targetFile.IsEmpty()) {
    // A unique name beside the target, so the rename at the end stays on one file system.
    std::string temporary;
    const int fd = CreateFileBeside(m_targetFile.str(), temporary);
    if (fd < 0) return Fail("The file " + m_targetFile + " cannot be written.");
    ::close(fd);
    m_temporaryFile = CString(temporary.c_str());
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(Q(m_temporaryFile));
  }
  AttachDevice(m_printer.get());
  if (!Painter().isActive()) {
    AttachDevice(nullptr);
    DropTemporaryFile();
    return Fail(m_targetFile.IsEmpty() ? CString("The printer cannot be opened.")
                                       : "The file " + m_targetFile + " cannot be written.");
  }
  m_inDoc = true;
  m_pagesStarted = 0;
  return 1;
}

int CPrinterDC::StartPage() {
  if (!m_inDoc || m_inPage) return Fail("No page can be started here.");
  // The first page comes with the job; every further one is asked for.
  if (m_pagesStarted > 0 && !m_printer->newPage()) return Fail("The printer refused a new page.");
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
  const bool ended = Painter().end();
  AttachDevice(nullptr);
  if (!ended || m_printer->printerState() == QPrinter::Error) {
    DropTemporaryFile();
    return Fail("The document could not be printed.");
  }
  if (m_temporaryFile.IsEmpty()) return 1;
  if (std::rename(m_temporaryFile.GetString(), m_targetFile.GetString()) != 0) {
    DropTemporaryFile();
    return Fail("The file " + m_targetFile + " cannot be written.");
  }
  m_temporaryFile = CString();
  return 1;
}

int CPrinterDC::AbortDoc() {
  if (!m_inDoc) return SP_ERROR;
  m_inDoc = false;
  m_inPage = false;
  m_printer->abort();
  AttachDevice(nullptr);
  DropTemporaryFile();
  return 1;
}

int CPrinterDC::GetDeviceCaps(int index) const {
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
    default: return 0;
  }
}
