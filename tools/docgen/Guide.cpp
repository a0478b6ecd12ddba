#include "Guide.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

#include "DocumentLook.h"
#include "PdfFile.h"

namespace {

constexpr double kBodyPoints = 10;

}  // namespace

bool RenderGuide(const QString& markdownPath, bool chinese, QByteArray& pdf, QString& error) {
  QFile source(markdownPath);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read %1").arg(markdownPath);
    return false;
  }
  QTextDocument document;
  document.setDefaultFont(DocumentFont(kBodyPoints, chinese));
  document.setMarkdown(QString::fromUtf8(source.readAll()));
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    // The first heading names the document in the viewer's title bar.
    writer.setTitle(document.firstBlock().text());
    writer.setCreator(QStringLiteral("Sabrel"));
    // The layout adds margins of its own, and the page numbers inside them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    document.print(&writer);
  }
  // The print reports nothing: the bytes tell whether the writer finished the file.
  if (!IsFinishedPdf(pdf)) {
    error = QStringLiteral("the layout of %1 did not finish").arg(markdownPath);
    return false;
  }
  return true;
}

bool WriteGuide(const QString& markdownPath, bool chinese, const QString& pdfPath, QString& error) {
  QByteArray pdf;
  const bool laidOut = RenderGuide(markdownPath, chinese, pdf, error);
  return WriteLaidOut(laidOut, pdf, pdfPath, error);
}
