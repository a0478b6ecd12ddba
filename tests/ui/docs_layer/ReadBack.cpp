#include "ReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>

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

std::vector<QImage> PdfPageImages(const std::string& pdf, int dotsPerInch) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath("page");
  Run("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-png", QString::fromStdString(pdf), prefix});
  QStringList names = QDir(folder.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
  // pdftoppm numbers the pages with as many digits as the last needs, so the names sort in order.
  std::vector<QImage> pages;
  for (const QString& name : names) pages.push_back(QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

namespace {

constexpr int kDark = 96;        // a ruled line's dots
constexpr int kInked = 192;      // any trace of a glyph, its soft edge included
constexpr int kRuledShare = 90;  // percent of the table a ruled line runs across

// A ruled line: its first and last dot across.
struct Ruled {
  int first, last;
};

int Grey(const QImage& page, int x, int y) { return page.constScanLine(y)[x]; }

// Where dark dots run across more than the share of the span, along x (columns) or y (rows).
std::vector<Ruled> RuledLines(const QImage& page, bool columns, int from, int to) {
  std::vector<Ruled> lines;
  const int count = columns ? page.width() : page.height();
  for (int at = 0; at < count; ++at) {
    int dark = 0;
    for (int along = from; along < to; ++along) dark += (columns ? Grey(page, at, along) : Grey(page, along, at)) < kDark;
    if (dark * 100 <= (to - from) * kRuledShare) continue;
    if (!lines.empty() && lines.back().last == at - 1) lines.back().last = at;
    else lines.push_back({at, at});
  }
  return lines;
}

}  // namespace

int NarrowestCellRoom(const QImage& page) {
  // The table's rows first, across the page's middle half; then its columns, between its first
  // and last row.
  const std::vector<Ruled> rows = RuledLines(page, false, page.width() / 4, page.width() * 3 / 4);
  if (rows.size() < 2) return -1;
  const std::vector<Ruled> columns = RuledLines(page, true, rows.front().last, rows.back().first);
  int narrowest = page.width();
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    for (size_t c = 0; c + 1 < columns.size(); ++c) {
      const int inside = columns[c].last + 1, beyond = columns[c + 1].first;
      int left = beyond, right = inside - 1;
      for (int y = rows[r].last + 1; y < rows[r + 1].first; ++y)
        for (int x = inside; x < beyond; ++x)
          if (Grey(page, x, y) < kInked) left = std::min(left, x), right = std::max(right, x);
      if (left > right) continue;  // an empty cell
      narrowest = std::min({narrowest, left - inside, beyond - 1 - right});
    }
  }
  return narrowest;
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
