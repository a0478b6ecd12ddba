#include "PdfFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

// The writer ends every file with this mark and a line end.
constexpr char kEndOfFile[] = "%%EOF";

}  // namespace

bool IsFinishedPdf(const QByteArray& pdf) {
  return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith(kEndOfFile);
}

bool WritePdfFile(const QByteArray& pdf, const QString& path, QString& error) {
  if (!IsFinishedPdf(pdf)) {
    QFile::remove(path);
    error = QStringLiteral("%1 was not finished").arg(path);
    return false;
  }
  QSaveFile file(path);
  // The save file counts a short write as an error of its own and then refuses to commit.
  if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit()) return true;
  error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
  file.cancelWriting();
  QFile::remove(path);
  return false;
}

bool WriteLaidOut(bool laidOut, const QByteArray& pdf, const QString& path, QString& error) {
  if (laidOut) return WritePdfFile(pdf, path, error);
  QFile::remove(path);
  return false;
}
