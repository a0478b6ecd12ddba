#pragma once
// The one-page signal-flow chart, drawn into a PDF file (A4 landscape).
#include <QByteArray>
#include <QList>
#include <QString>

struct SignalFlow;

// How one label of the chart was set in its box, so that its readability can be checked.
struct ChartLabel {
  QString text;
  double points;     // the size it was set in
  double textWidth;  // millimetres
  double boxWidth;   // millimetres
};

// The chart as PDF bytes, with every boxed label; false with the reason when the drawing did not
// finish.
bool RenderFlowChart(const SignalFlow& flow, QByteArray& pdf, QList<ChartLabel>& labels, QString& error);

// false with the reason when the chart cannot be drawn or its file cannot be written whole.
bool WriteFlowChart(const SignalFlow& flow, const QString& path, QString& error);
