#pragma once
// The one-page signal-flow chart, drawn into a PDF file (A4 landscape).
#include <QString>

struct SignalFlow;

// false with the reason when the file cannot be written.
bool WriteFlowChart(const SignalFlow& flow, const QString& path, QString& error);
