// The flow chart against the program: its rows are the program's views, its blocks are named as
// the pages' frames and the data view's columns name them, and every label reads at a normal
// zoom.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include "FlowChart.h"
#include "SignalFlow.h"
#include "model/KTV_Data.h"
#include "platform/ui/UiPlatform.h"
#include "presets/DataViewTable.h"
#include "presets/DataViewTexts.h"

namespace {

// The captions of the frames and labels a template draws, in one language.
QSet<QString> TemplateCaptions(const char* dialog, bool chinese) {
  QFile file(QStringLiteral(SABREL_SOURCE_DIR "/res/dialogs/") + dialog);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << dialog;
  static const QRegularExpression line(
      QString::fromLatin1(R"re(^SKIN (?:FRAME|LABEL)(?:\s+\d+){4}\s+"([^"]*)"\s+"([^"]*)")re"));
  QSet<QString> captions;
  for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
    const QRegularExpressionMatch match = line.match(text);
    if (match.hasMatch()) captions << match.captured(chinese ? 1 : 2);
  }
  return captions;
}

// What the main window and the pages call their channels and settings.
QSet<QString> ProgramCaptions(bool chinese) {
  QSet<QString> captions;
  for (const char* dialog : {"MainWindow.dlg", "InputPage.dlg", "EffectPage.dlg", "OutputPage1.dlg", "OutputPage2.dlg"})
    captions += TemplateCaptions(dialog, chinese);
  return captions;
}

QList<ChartLabel> Labels(const SignalFlow& flow) {
  QByteArray pdf;
  QList<ChartLabel> labels;
  QString error;
  EXPECT_TRUE(RenderFlowChart(flow, pdf, labels, error)) << error.toStdString();
  return labels;
}

class FlowChart : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override { EnsureUiApplication(); }
  bool Chinese() const { return GetParam(); }
  CKTV_Data model;
};

// MIC 1 alone has feedback; the second and third microphones are one row, set together, with the
// source the MIC 2+3 page chooses; the music inputs, which no page sets, are only named in a note.
TEST_P(FlowChart, RowsAreTheProgramsViews) {
  const SignalFlow flow = DescribeSignalFlow(model, Chinese());
  const QString feedback = Chinese() ? "反馈抑制" : "FEEDBACK", source = Chinese() ? "信号源" : "SOURCE";
  ASSERT_EQ(flow.mics.size(), 1);
  ASSERT_EQ(flow.music.size(), 1);
  EXPECT_EQ(flow.mics[0].name, Chinese() ? "话筒1" : "MIC 1");
  EXPECT_EQ(flow.music[0].name, Chinese() ? "话筒2+3" : "MIC 2+3");
  EXPECT_EQ(flow.mics[0].blocks.count(feedback), 1);
  EXPECT_EQ(flow.music[0].blocks.count(feedback), 0);
  EXPECT_EQ(flow.music[0].blocks.value(0), source);
  for (const FlowRow& row : flow.outputs) EXPECT_FALSE(row.blocks.contains(feedback)) << row.name.toStdString();
  const QString musicBands = Chinese() ? "均衡 · 6段" : "EQ · 6 bands";
  EXPECT_TRUE(flow.heldNote.contains(Chinese() ? "6段" : "6 bands"));
  for (const ChartLabel& label : Labels(flow)) EXPECT_NE(label.text, musicBands);
}

// Each block bears the caption of the frame or button that sets it, and each output the name the
// data view heads its column with; only the equalisers' band counts are the chart's own words.
TEST_P(FlowChart, NamesAreThePagesAndTheDataViews) {
  const QSet<QString> captions = ProgramCaptions(Chinese());
  const QRegularExpression bands(Chinese() ? QStringLiteral("^均衡 · \\d+段$") : QStringLiteral("^EQ · \\d+ bands$"));
  const SignalFlow flow = DescribeSignalFlow(model, Chinese());
  ASSERT_EQ(flow.outputs.size(), DataViewTable::OUTPUTS);
  for (int k = 0; k < DataViewTable::OUTPUTS; ++k) {
    const QString column = DataViewTexts::ColumnTitle(DataViewTable::FIRST_OUTPUT_COLUMN + k, Chinese()).GetString();
    EXPECT_TRUE(flow.outputs[k].name.endsWith(QStringLiteral(" · ") + column)) << flow.outputs[k].name.toStdString();
  }
  QStringList names{flow.master};
  for (const QList<FlowRow>* rows : {&flow.mics, &flow.music, &flow.outputs})
    for (const FlowRow& row : *rows) names += row.blocks;
  names << flow.effect.name << flow.effect.blocks << flow.effectParallel << flow.effectTail << flow.micBus
        << flow.effectBus << flow.musicBus;
  for (const FlowRow& row : flow.mics + flow.music) names << row.name;
  for (const QString& name : names)
    EXPECT_TRUE(captions.contains(name) || bands.match(name).hasMatch()) << name.toStdString();
}

// At a normal zoom a label is no smaller than 8 points, and it leaves room on both sides of its box.
TEST_P(FlowChart, EveryLabelIsReadableAndLeavesRoomInItsBox) {
  constexpr double kSmallestPoints = 8, kLeastRoom = 1.0;  // millimetres on each side
  const QList<ChartLabel> labels = Labels(DescribeSignalFlow(model, Chinese()));
  ASSERT_FALSE(labels.isEmpty());
  for (const ChartLabel& label : labels) {
    SCOPED_TRACE(label.text.toStdString());
    EXPECT_GE(label.points, kSmallestPoints);
    EXPECT_LE(label.textWidth + 2 * kLeastRoom, label.boxWidth);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FlowChart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// The picture of the English chart, as a viewer shows it, in the build folder.
TEST(FlowChartPicture, IsWrittenIntoTheBuildFolder) {
  EnsureUiApplication();
  CKTV_Data model;
  const QString pdf = QStringLiteral(SABREL_BUILD_DIR "/flow_chart_en.pdf");
  QString error;
  ASSERT_TRUE(WriteFlowChart(DescribeSignalFlow(model, false), pdf, error)) << error.toStdString();
  const QString picture = QStringLiteral(SABREL_BUILD_DIR "/flow_chart_en");
  EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {"-png", "-r", "110", "-singlefile", pdf, picture}), 0);
  EXPECT_TRUE(QFile::exists(picture + ".png"));
  QFile::remove(pdf);
}

}  // namespace
