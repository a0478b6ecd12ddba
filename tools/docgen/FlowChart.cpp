#include "FlowChart.h"

#include <algorithm>
#include <array>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "DocumentLook.h"
#include "PdfFile.h"
#include "SignalFlow.h"

namespace {

// The page in millimetres: A4 landscape with a 10 mm margin all round.
constexpr double kLeft = 10, kRight = 287, kTop = 10;
constexpr double kRowHeight = 9, kRowGap = 2.4;
constexpr double kArrowGap = 3.2;   // between two blocks of a row
constexpr double kNameWidth = 25;   // the box that names an input or an output
constexpr double kPadding = 1.5;    // the least room between a label and the sides of its box
constexpr double kBusX[3] = {264, 271, 278};  // where the mic, effect and music signals go down
constexpr double kFeedX[3] = {kLeft, kLeft + 2.5, kLeft + 5};  // and where they run down to the mixes
constexpr double kBusPitch = 2.6;   // between the three signals where they cross the page
constexpr double kFeedTop = 1.8, kFeedPitch = 2.7;  // where they enter a mix, from the row's top
// The effect's echoes and reverb, stacked beside each other's paths.
constexpr double kParallelHeight = 6.2, kParallelGap = 0.9;
// Labels read at a normal zoom; a label too wide for its box is made smaller rather than cut.
constexpr double kBlockFont = 8.5, kBusFont = 7.5, kNoteFont = 8, kTitleFont = 15;

const QColor kBusColour[3] = {QColor(0x1f, 0x6f, 0xc0), QColor(0xd0, 0x70, 0x10), QColor(0x2a, 0x9a, 0x4a)};
const QColor kInk(0x22, 0x2a, 0x33), kBoxFill(0xf1, 0xf5, 0xf9), kNameFill(0xdd, 0xe6, 0xef);

class Chart {
public:
  Chart(QPainter& painter, double unitsPerMm, bool chinese, QList<ChartLabel>& labels)
      : m_p(painter), m_mm(unitsPerMm), m_chinese(chinese), m_labels(labels) {}

  QPointF At(double x, double y) const { return {x * m_mm, y * m_mm}; }
  QRectF Box(double x, double y, double w, double h) const { return {x * m_mm, y * m_mm, w * m_mm, h * m_mm}; }

  void Block(double x, double y, double w, double h, const QString& text, const QColor& fill, bool bold = false) {
    m_p.setPen(QPen(kInk, 0.25 * m_mm));
    m_p.setBrush(fill);
    m_p.drawRoundedRect(Box(x, y, w, h), 1.0 * m_mm, 1.0 * m_mm);
    QFont font = DocumentFont(kBlockFont, m_chinese);
    font.setBold(bold);
    const double room = w - 2 * kPadding;
    double width = QFontMetricsF(font, m_p.device()).horizontalAdvance(text) / m_mm;
    if (width > room) {
      font.setPointSizeF(kBlockFont * room / width);
      width = QFontMetricsF(font, m_p.device()).horizontalAdvance(text) / m_mm;
    }
    m_labels << ChartLabel{text, font.pointSizeF(), width, w};
    m_p.setFont(font);
    m_p.setPen(kInk);
    m_p.drawText(Box(x, y, w, h), Qt::AlignCenter, text);
  }

  void Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    m_p.setPen(QPen(colour, 0.3 * m_mm));
    m_p.drawLine(At(x1, y1), At(x2, y2));
  }

  // A line ending in an arrowhead at (x2, y2); horizontal or vertical.
  void Arrow(double x1, double y1, double x2, double y2, const QColor& colour) {
    Line(x1, y1, x2, y2, colour);
    const double dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    constexpr double kHead = 1.3;
    QPainterPath head;
    head.moveTo(At(x2, y2));
    head.lineTo(At(x2 - dx * kHead - dy * kHead * 0.5, y2 - dy * kHead - dx * kHead * 0.5));
    head.lineTo(At(x2 - dx * kHead + dy * kHead * 0.5, y2 - dy * kHead + dx * kHead * 0.5));
    head.closeSubpath();
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(colour);
    m_p.drawPath(head);
  }

  void Dot(double x, double y, const QColor& colour) {
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(colour);
    m_p.drawEllipse(At(x, y), 0.6 * m_mm, 0.6 * m_mm);
  }

  // Free text, wrapped at the box's width; returns the height it took.
  double Text(double x, double y, double w, const QString& text, double pointSize, const QColor& colour = kInk,
              bool bold = false) {
    QFont font = DocumentFont(pointSize, m_chinese);
    font.setBold(bold);
    m_p.setFont(font);
    m_p.setPen(colour);
    const QRectF box = Box(x, y, w, 1000);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    m_p.drawText(box, flags, text);
    return m_p.boundingRect(box, flags, text).height() / m_mm;
  }

  // A row of blocks of one width from x, joined by arrows; returns where the last block ends.
  double Row(double x, double y, double width, const QStringList& blocks) {
    for (int i = 0; i < blocks.size(); ++i) {
      if (i > 0) Arrow(x - kArrowGap, y + kRowHeight / 2, x, y + kRowHeight / 2, kInk);
      Block(x, y, width, kRowHeight, blocks[i], kBoxFill);
      x += width + kArrowGap;
    }
    return x - kArrowGap;
  }

private:
  QPainter& m_p;
  double m_mm;
  bool m_chinese;
  QList<ChartLabel>& m_labels;
};

// Where the blocks of an input's row begin and end.
constexpr double kInputsLeft = kLeft + kNameWidth + kArrowGap, kInputsRight = kBusX[0] - 4;

// The width of n blocks side by side between two places.
double BlockWidth(double left, double right, int n) { return (right - left - kArrowGap * (n - 1)) / n; }

// The longest input row decides the width of every input block, so the rows read as one table.
double InputBlockWidth(const SignalFlow& flow) {
  qsizetype most = flow.effect.blocks.size() + 1 + flow.effectTail.size();
  for (const QList<FlowRow>* rows : {&flow.mics, &flow.music})
    for (const FlowRow& row : *rows) most = std::max(most, row.blocks.size());
  return BlockWidth(kInputsLeft, kInputsRight, static_cast<int>(most));
}

// An input's name and its blocks; returns where the last block ends.
double InputBlocks(Chart& chart, const FlowRow& row, double y, double width) {
  chart.Block(kLeft, y, kNameWidth, kRowHeight, row.name, kNameFill, true);
  chart.Arrow(kLeft + kNameWidth, y + kRowHeight / 2, kInputsLeft, y + kRowHeight / 2, kInk);
  return chart.Row(kInputsLeft, y, width, row.blocks);
}

// An input's row, joining the signal `bus` at its end.
void InputRow(Chart& chart, const FlowRow& row, double y, double width, int bus) {
  const double end = InputBlocks(chart, row, y, width), middle = y + kRowHeight / 2;
  chart.Line(end, middle, kBusX[bus], middle, kBusColour[bus]);
  chart.Dot(kBusX[bus], middle, kBusColour[bus]);
}

// The rows of one signal from y down; returns the middle of the first.
double InputRows(Chart& chart, const QList<FlowRow>& rows, double width, int bus, double& y) {
  const double first = y + kRowHeight / 2;
  for (const FlowRow& row : rows) {
    InputRow(chart, row, y, width, bus);
    y += kRowHeight + kRowGap;
  }
  return first;
}

// The effect channel with its echoes and reverb side by side, from y down; returns its middle.
double EffectRow(Chart& chart, const SignalFlow& flow, double width, double& y) {
  const qsizetype parallel = flow.effectParallel.size();
  const double height = parallel * kParallelHeight + (parallel - 1) * kParallelGap;
  const double middle = y + height / 2, rowTop = middle - kRowHeight / 2;
  double x = InputBlocks(chart, flow.effect, rowTop, width);
  // Split to each of the parallel blocks, and join again after them.
  const double split = x + kArrowGap / 2, first = y + kParallelHeight / 2;
  const double last = first + (parallel - 1) * (kParallelHeight + kParallelGap);
  x += kArrowGap;
  const double join = x + width + kArrowGap / 2;
  chart.Line(x - kArrowGap, middle, split, middle, kInk);
  chart.Line(split, first, split, last, kInk);
  chart.Line(join, first, join, last, kInk);
  for (qsizetype i = 0; i < parallel; ++i) {
    const double top = y + i * (kParallelHeight + kParallelGap), centre = top + kParallelHeight / 2;
    chart.Arrow(split, centre, x, centre, kInk);
    chart.Block(x, top, width, kParallelHeight, flow.effectParallel[i], kBoxFill);
    chart.Line(x + width, centre, join, centre, kInk);
  }
  x += width + kArrowGap;
  chart.Arrow(join, middle, x, middle, kInk);
  const double end = chart.Row(x, rowTop, width, flow.effectTail);
  chart.Line(end, middle, kBusX[1], middle, kBusColour[1]);
  chart.Dot(kBusX[1], middle, kBusColour[1]);
  y += height + kRowGap;
  return middle;
}

// Draws the inputs and the effect from y down; returns where each of the three signals starts.
std::array<double, 3> DrawInputs(Chart& chart, const SignalFlow& flow, double& y) {
  const double width = InputBlockWidth(flow);
  std::array<double, 3> busTop{};
  busTop[0] = InputRows(chart, flow.mics, width, 0, y);
  // The microphone signal also feeds the effect channel below it, into the top of its name.
  const double micBusY = y;
  chart.Line(kBusX[0], busTop[0], kBusX[0], micBusY, kBusColour[0]);
  chart.Line(kLeft + kNameWidth / 2, micBusY, kBusX[0], micBusY, kBusColour[0]);
  chart.Dot(kBusX[0], micBusY, kBusColour[0]);
  y = micBusY + 2;
  busTop[1] = EffectRow(chart, flow, width, y);
  chart.Arrow(kLeft + kNameWidth / 2, micBusY, kLeft + kNameWidth / 2, busTop[1] - kRowHeight / 2, kBusColour[0]);
  y += 2;
  busTop[2] = InputRows(chart, flow.music, width, 2, y);
  return busTop;
}

// The three signals run down the right, across the page and down the left to every output's mix.
void DrawBuses(Chart& chart, const SignalFlow& flow, const std::array<double, 3>& start, double across,
               double lastFeedY) {
  const QString names[3] = {flow.micBus, flow.effectBus, flow.musicBus};
  for (int b = 0; b < 3; ++b) {
    const double y = across + b * kBusPitch;
    chart.Line(kBusX[b], start[b], kBusX[b], y, kBusColour[b]);
    chart.Line(kFeedX[b], y, kBusX[b], y, kBusColour[b]);
    chart.Line(kFeedX[b], y, kFeedX[b], lastFeedY, kBusColour[b]);
  }
  // The names sit above the lines, one after the other.
  for (int b = 0; b < 3; ++b)
    chart.Text(kFeedX[2] + 4 + b * 30, across - kBusPitch - 1.4, 28, names[b], kBusFont, kBusColour[b], true);
}

// Draws the outputs from y down; returns where they end.
double DrawOutputs(Chart& chart, const SignalFlow& flow, double y) {
  const double first = kFeedX[2] + 4, right = kRight - kNameWidth - kArrowGap;
  const int columns = static_cast<int>(flow.outputs.value(0).blocks.size()) + 1;  // and the master
  const double width = BlockWidth(first, right, columns);
  const double top = y;
  double masterX = 0;
  for (const FlowRow& row : flow.outputs) {
    for (int b = 0; b < 3; ++b) {
      const double feedY = y + kFeedTop + b * kFeedPitch;
      chart.Dot(kFeedX[b], feedY, kBusColour[b]);
      chart.Arrow(kFeedX[b], feedY, first, feedY, kBusColour[b]);
    }
    masterX = chart.Row(first, y, width, row.blocks) + kArrowGap;
    chart.Arrow(masterX - kArrowGap, y + kRowHeight / 2, masterX, y + kRowHeight / 2, kInk);
    chart.Arrow(masterX + width, y + kRowHeight / 2, kRight - kNameWidth, y + kRowHeight / 2, kInk);
    chart.Block(kRight - kNameWidth, y, kNameWidth, kRowHeight, row.name, kNameFill, true);
    y += kRowHeight + kRowGap;
  }
  // One master level for every output.
  chart.Block(masterX, top, width, y - kRowGap - top, flow.master, kNameFill, true);
  return y - kRowGap;
}

void DrawChart(Chart& chart, const SignalFlow& flow) {
  double y = kTop;
  y += chart.Text(kLeft, y, kRight - kLeft, flow.title, kTitleFont, kInk, true) + 1;
  y += chart.Text(kLeft, y, kRight - kLeft, flow.note, kNoteFont) + 4;
  const std::array<double, 3> busStart = DrawInputs(chart, flow, y);
  const double across = y + 5;  // room for the signals' names above them
  const double outputsTop = across + 3 * kBusPitch + 2;
  const double lastFeedY =
      outputsTop + (flow.outputs.size() - 1) * (kRowHeight + kRowGap) + kFeedTop + 2 * kFeedPitch;
  DrawBuses(chart, flow, busStart, across, lastFeedY);
  y = DrawOutputs(chart, flow, outputsTop) + 3;
  y += chart.Text(kLeft, y, kRight - kLeft, flow.mixNote, kNoteFont) + 1;
  chart.Text(kLeft, y, kRight - kLeft, flow.heldNote, kNoteFont);
}

}  // namespace

bool RenderFlowChart(const SignalFlow& flow, QByteArray& pdf, QList<ChartLabel>& labels, QString& error) {
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(flow.title);
  writer.setCreator(QStringLiteral("Sabrel"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("cannot draw the chart \"%1\"").arg(flow.title);
    return false;
  }
  Chart chart(painter, writer.resolution() / 25.4, flow.chinese, labels);
  DrawChart(chart, flow);
  if (!painter.end() || !IsFinishedPdf(pdf)) {
    error = QStringLiteral("cannot finish the chart \"%1\"").arg(flow.title);
    return false;
  }
  return true;
}

bool WriteFlowChart(const SignalFlow& flow, const QString& path, QString& error) {
  QByteArray pdf;
  QList<ChartLabel> labels;
  const bool laidOut = RenderFlowChart(flow, pdf, labels, error);
  return WriteLaidOut(laidOut, pdf, path, error);
}
