#include "Guide.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

#include "DocumentLook.h"

namespace {

constexpr double kBodyPoints = 10;

}  // namespace

bool WriteGuide(const QString& markdownPath, bool chinese, const QString& pdfPath, QString& error) {
  QFile source(markdownPath);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read %1").arg(markdownPath);
    return false;
  }
  QTextDocument document;
  document.setDefaultFont(DocumentFont(kBodyPoints, chinese));
  document.setMarkdown(QString::fromUtf8(source.readAll()));
  // The first heading names the document in the viewer's title bar.
  const QString title = document.firstBlock().text();
  QFile::remove(pdfPath);  // a file left by an earlier build must not pass for this one
  QPdfWriter writer(pdfPath);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("Sabrel"));
  // The layout adds margins of its own, and the page numbers inside them.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  document.print(&writer);
  if (!QFileInfo(pdfPath).size()) {
    error = QStringLiteral("cannot write %1").arg(pdfPath);
    return false;
  }
  return true;
}
