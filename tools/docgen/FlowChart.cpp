#include "FlowChart.h"

#include <array>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "DocumentLook.h"
#include "SignalFlow.h"

namespace {

// The page in millimetres: A4 landscape with a 10 mm margin all round.
constexpr double kLeft = 10, kRight = 287, kTop = 10, kBottom = 200;
constexpr double kRowHeight = 8, kRowGap = 2.4;
constexpr double kArrowGap = 3.2;   // between two blocks of a row
constexpr double kNameWidth = 19;   // the box that names an input
constexpr double kBusX[3] = {264, 271, 278};  // where the mic, effect and music signals go down
constexpr double kFeedX[3] = {kLeft, kLeft + 2.5, kLeft + 5};  // and where they run down to the mixes
constexpr double kBusPitch = 2.6;   // between the three signals where they cross the page
constexpr double kFeedTop = 1.6, kFeedPitch = 2.4;  // where they enter a mix, from the row's top
constexpr double kBlockFont = 6.2, kSmallFont = 5.4;

const QColor kBusColour[3] = {QColor(0x1f, 0x6f, 0xc0), QColor(0xd0, 0x70, 0x10), QColor(0x2a, 0x9a, 0x4a)};
const QColor kInk(0x22, 0x2a, 0x33), kBoxFill(0xf1, 0xf5, 0xf9), kNameFill(0xdd, 0xe6, 0xef);

class Chart {
public:
  Chart(QPainter& painter, double unitsPerMm, bool chinese) : m_p(painter), m_mm(unitsPerMm), m_chinese(chinese) {}

  QPointF At(double x, double y) const { return {x * m_mm, y * m_mm}; }
  QRectF Box(double x, double y, double w, double h) const { return {x * m_mm, y * m_mm, w * m_mm, h * m_mm}; }

  void Block(double x, double y, double w, double h, const QString& text, const QColor& fill, bool bold = false,
             double pointSize = kBlockFont) {
    m_p.setPen(QPen(kInk, 0.25 * m_mm));
    m_p.setBrush(fill);
    m_p.drawRoundedRect(Box(x, y, w, h), 1.0 * m_mm, 1.0 * m_mm);
    QFont font = DocumentFont(pointSize, m_chinese);
    font.setBold(bold);
    // A text too wide for its box is made smaller rather than cut.
    const QFontMetricsF metrics(font, m_p.device());
    const double room = (w - 2.4) * m_mm;
    if (metrics.horizontalAdvance(text) > room) font.setPointSizeF(pointSize * room / metrics.horizontalAdvance(text));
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

  void Text(double x, double y, double w, double h, const QString& text, double pointSize, int flags,
            const QColor& colour = kInk, bool bold = false) {
    QFont font = DocumentFont(pointSize, m_chinese);
    font.setBold(bold);
    m_p.setFont(font);
    m_p.setPen(colour);
    m_p.drawText(Box(x, y, w, h), flags | Qt::TextWordWrap, text);
  }

  // A row of blocks from x to right, joined by arrows; returns where the last block ends.
  double Row(double x, double y, double right, const QStringList& blocks, int columns) {
    const double width = (right - x - kArrowGap * (columns - 1)) / columns;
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
};

// The longest row decides the width of every block, so the rows read as one table.
int Columns(const SignalFlow& flow) {
  qsizetype most = flow.effect.blocks.size() + 1 + flow.effectTail.size();
  for (const FlowRow& row : flow.mics) most = std::max(most, row.blocks.size());
  for (const FlowRow& row : flow.outputs) most = std::max(most, row.blocks.size() + 1);  // and the master
  return static_cast<int>(most);
}

// Where the blocks of an input's row begin and end.
constexpr double kInputsLeft = kLeft + kNameWidth + kArrowGap, kInputsRight = kBusX[0] - 4;

// An input's name and its blocks; returns where the last block ends.
double InputBlocks(Chart& chart, const FlowRow& row, double y, int columns) {
  chart.Block(kLeft, y, kNameWidth, kRowHeight, row.name, kNameFill, true);
  chart.Arrow(kLeft + kNameWidth, y + kRowHeight / 2, kInputsLeft, y + kRowHeight / 2, kInk);
  return chart.Row(kInputsLeft, y, kInputsRight, row.blocks, columns);
}

// An input's row, joining the signal `bus` at its end.
void InputRow(Chart& chart, const FlowRow& row, double y, int columns, int bus) {
  const double end = InputBlocks(chart, row, y, columns), middle = y + kRowHeight / 2;
  chart.Line(end, middle, kBusX[bus], middle, kBusColour[bus]);
  chart.Dot(kBusX[bus], middle, kBusColour[bus]);
}

// Draws the inputs and the effect from y down; returns where each of the three signals starts.
std::array<double, 3> DrawInputs(Chart& chart, const SignalFlow& flow, int columns, double& y) {
  std::array<double, 3> busTop{};
  busTop[0] = y + kRowHeight / 2;
  for (const FlowRow& row : flow.mics) {
    InputRow(chart, row, y, columns, 0);
    y += kRowHeight + kRowGap;
  }
  // The microphones also feed the effect channel below them.
  const double micBusY = y + 1;
  chart.Line(kBusX[0], busTop[0], kBusX[0], micBusY, kBusColour[0]);
  chart.Line(kLeft + kNameWidth / 2, micBusY, kBusX[0], micBusY, kBusColour[0]);
  chart.Dot(kBusX[0], micBusY, kBusColour[0]);
  y = micBusY + 3;
  chart.Arrow(kLeft + kNameWidth / 2, micBusY, kLeft + kNameWidth / 2, y, kBusColour[0]);

  busTop[1] = y + kRowHeight / 2;
  const double width = (kInputsRight - kInputsLeft - kArrowGap * (columns - 1)) / columns;
  double x = InputBlocks(chart, flow.effect, y, columns) + kArrowGap;
  chart.Arrow(x - kArrowGap, y + kRowHeight / 2, x, y + kRowHeight / 2, kInk);
  const double half = (kRowHeight - 0.6) / 2;
  chart.Block(x, y, width, half, flow.echo, kBoxFill, false, kSmallFont);
  chart.Block(x, y + kRowHeight - half, width, half, flow.reverb, kBoxFill, false, kSmallFont);
  x += width + kArrowGap;
  chart.Arrow(x - kArrowGap, y + kRowHeight / 2, x, y + kRowHeight / 2, kInk);
  const double end = chart.Row(x, y, x + flow.effectTail.size() * (width + kArrowGap) - kArrowGap, flow.effectTail,
                               static_cast<int>(flow.effectTail.size()));
  chart.Line(end, y + kRowHeight / 2, kBusX[1], y + kRowHeight / 2, kBusColour[1]);
  chart.Dot(kBusX[1], y + kRowHeight / 2, kBusColour[1]);
  y += kRowHeight + kRowGap + 3;

  busTop[2] = y + kRowHeight / 2;
  for (const FlowRow& row : flow.music) {
    InputRow(chart, row, y, columns, 2);
    y += kRowHeight + kRowGap;
  }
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
    chart.Text(kFeedX[2] + 3 + b * 28, y - kBusPitch, 26, kBusPitch, names[b], kSmallFont, Qt::AlignLeft | Qt::AlignBottom,
               kBusColour[b], true);
  }
}

void DrawOutputs(Chart& chart, const SignalFlow& flow, int columns, double y) {
  const double first = kFeedX[2] + 4, right = kRight - kNameWidth - kArrowGap;
  const double width = (right - first - kArrowGap * (columns - 1)) / columns;
  const double top = y;
  double masterX = 0;
  for (const FlowRow& row : flow.outputs) {
    for (int b = 0; b < 3; ++b) {
      const double feedY = y + kFeedTop + b * kFeedPitch;
      chart.Dot(kFeedX[b], feedY, kBusColour[b]);
      chart.Arrow(kFeedX[b], feedY, first, feedY, kBusColour[b]);
    }
    masterX = chart.Row(first, y, right, row.blocks, columns) + kArrowGap;
    chart.Arrow(masterX - kArrowGap, y + kRowHeight / 2, masterX, y + kRowHeight / 2, kInk);
    chart.Arrow(masterX + width, y + kRowHeight / 2, kRight - kNameWidth, y + kRowHeight / 2, kInk);
    chart.Block(kRight - kNameWidth, y, kNameWidth, kRowHeight, row.name, kNameFill, true);
    y += kRowHeight + kRowGap;
  }
  // One master level for every output.
  chart.Block(masterX, top, width, y - kRowGap - top, flow.master, kNameFill, true);
}

}  // namespace

bool WriteFlowChart(const SignalFlow& flow, const QString& path, QString& error) {
  QPdfWriter writer(path);
  writer.setTitle(flow.title);
  writer.setCreator(QStringLiteral("Sabrel"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  Chart chart(painter, writer.resolution() / 25.4, flow.chinese);
  chart.Text(kLeft, kTop, kRight - kLeft, 8, flow.title, 14, Qt::AlignLeft | Qt::AlignTop, kInk, true);
  chart.Text(kLeft, kTop + 7.5, kRight - kLeft, 5, flow.note, 7, Qt::AlignLeft | Qt::AlignTop);
  const int columns = Columns(flow);
  double y = kTop + 15;
  const std::array<double, 3> busStart = DrawInputs(chart, flow, columns, y);
  const double across = y + 3;
  const double outputsTop = across + 3 * kBusPitch + 3;
  const double lastFeedY =
      outputsTop + (flow.outputs.size() - 1) * (kRowHeight + kRowGap) + kFeedTop + 2 * kFeedPitch;
  DrawBuses(chart, flow, busStart, across, lastFeedY);
  DrawOutputs(chart, flow, columns, outputsTop);
  chart.Text(kLeft, kBottom - 5, kRight - kLeft, 5, flow.mixNote, 6.5, Qt::AlignLeft | Qt::AlignBottom);
  if (!painter.end()) {
    error = QStringLiteral("cannot finish %1").arg(path);
    return false;
  }
  return true;
}
