#include "ReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A cap that only stops a hung tool; the tools finish in seconds.
constexpr int kToolCapMs = 600000;

std::string Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  const bool finished = process.waitForStarted(kToolCapMs) && process.waitForFinished(kToolCapMs);
  EXPECT_TRUE(finished) << program.toStdString() << " did not run";
  EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

}  // namespace

std::vector<std::string> PdfPages(const std::string& pdf) {
  const std::string text = Run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  std::vector<std::string> pages;
  size_t start = 0;
  // pdftotext ends every page with a form feed.
  for (size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(text.substr(start, end - start));
  return pages;
}

std::vector<std::string> PdfLines(const std::string& pdf) {
  const std::string text = Run("pdftotext", {QString::fromStdString(pdf), "-"});
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find_first_of("\n\f", start)) != std::string::npos; start = end + 1)
    if (end > start) lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string PdfInfo(const std::string& pdf, const std::string& field) {
  const std::string report = Run("pdfinfo", {QString::fromStdString(pdf)});
  const size_t at = report.find(field + ":");
  if (at == std::string::npos) return {};
  size_t value = report.find_first_not_of(' ', at + field.size() + 1);
  return report.substr(value, report.find('\n', value) - value);
}

std::map<std::string, std::string> SheetsAsCsv(const std::string& workbook) {
  QTemporaryDir profile, out;
  // Comma, double quote, UTF-8, from line 1; texts quoted only where needed, cells as shown, every
  // sheet into its own file named after the sheet.
  const QString filter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1");
  Run("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                  "--convert-to", filter, "--outdir", out.path(), QString::fromStdString(workbook)});
  std::map<std::string, std::string> sheets;
  const QString base = QFileInfo(QString::fromStdString(workbook)).completeBaseName() + "-";
  for (const QFileInfo& file : QDir(out.path()).entryInfoList({"*.csv"}, QDir::Files)) {
    QString name = file.completeBaseName();
    if (name.startsWith(base)) name = name.mid(base.size());
    sheets[name.toStdString()] = FileBytes(file.filePath().toStdString());
  }
  return sheets;
}
