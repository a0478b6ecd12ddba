// docgen <guide folder> <output folder>
// Writes the program's documents into the output folder: the user guide from guide_en.md and
// guide_zh.md (W-HelpEN.pdf, W-HelpCHS.pdf) and the signal-flow chart drawn from the parameter
// model (Flow_chart_EN.pdf, Flow_chart_CHS.pdf).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "FlowChart.h"
#include "Guide.h"
#include "SignalFlow.h"
#include "model/KTV_Data.h"

namespace {

struct Language {
  bool chinese;
  const char* guideSource;
  const char* guideFile;
  const char* chartFile;
};

constexpr Language kLanguages[] = {
    {false, "guide_en.md", "W-HelpEN.pdf", "Flow_chart_EN.pdf"},
    {true, "guide_zh.md", "W-HelpCHS.pdf", "Flow_chart_CHS.pdf"},
};

int Fail(const QString& why) {
  std::fprintf(stderr, "docgen: %s\n", why.toUtf8().constData());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) return Fail(QStringLiteral("usage: docgen <guide folder> <output folder>"));
  const QDir sources(QString::fromLocal8Bit(argv[1]));
  const QDir output(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(output.path())) return Fail(QStringLiteral("cannot make %1").arg(output.path()));
  CKTV_Data model;  // a program as the program itself starts with
  for (const Language& language : kLanguages) {
    QString error;
    if (!WriteGuide(sources.filePath(language.guideSource), language.chinese, output.filePath(language.guideFile), error))
      return Fail(error);
    if (!WriteFlowChart(DescribeSignalFlow(model, language.chinese), output.filePath(language.chartFile), error))
      return Fail(error);
  }
  return 0;
}
