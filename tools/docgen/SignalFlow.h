#pragma once
// The signal flow of the processor as the flow chart draws it, read from the parameter model:
// one row of blocks for each input view of the program (MIC 1, MIC 2+3), for the effect channel
// and for each output, each block named after the page frame or button that sets it. Counts
// (outputs, bands) come from a model built the way the program builds its own, so the chart
// follows the model.
#include <QList>
#include <QString>
#include <QStringList>

class CKTV_Data;

// One row: where the signal comes from or goes to, and the blocks it passes in between.
struct FlowRow {
  QString name;        // "MIC 1", "OUT 8 · BASS"
  QStringList blocks;  // left to right
};

struct SignalFlow {
  bool chinese = false;
  QString title;
  QString note;
  QList<FlowRow> mics;     // the rows that join the microphone signal, which also feeds the effect
  FlowRow effect;          // its blocks up to the parallel ones
  QStringList effectParallel;  // the echoes and the reverb, side by side
  QStringList effectTail;      // the blocks after them
  QList<FlowRow> music;    // the rows that join the music signal
  QList<FlowRow> outputs;  // blocks up to the output's limiter; the master follows for all
  QString master;
  QString micBus, effectBus, musicBus;  // the three signals every output mixes
  QString mixNote;
  QString heldNote;        // what the processor holds that no page sets
};

SignalFlow DescribeSignalFlow(const CKTV_Data& model, bool chinese);
