#pragma once
// The signal flow of the processor as the flow chart draws it, read from the parameter model:
// one row of blocks for each microphone input, music input and output and for the effect
// channel, in the order the program's pages show the settings. Counts (inputs, outputs, bands)
// come from a model built the way the program builds its own, so the chart follows the model.
#include <QList>
#include <QString>
#include <QStringList>

class CKTV_Data;

// One row: where the signal comes from or goes to, and the blocks it passes in between.
struct FlowRow {
  QString name;        // "MIC 1", "OUT 8 · SUB"
  QStringList blocks;  // left to right
};

struct SignalFlow {
  bool chinese = false;
  QString title;
  QString note;
  QList<FlowRow> mics;
  FlowRow effect;      // fed by the microphones; echo and reverb side by side
  QString echo, reverb;  // the effect's two parallel blocks, drawn stacked after its filters
  QStringList effectTail;  // the blocks after echo and reverb
  QList<FlowRow> music;
  QList<FlowRow> outputs;  // blocks up to the output level; the master follows for all
  QString master;
  QString micBus, effectBus, musicBus;  // the three signals every output mixes
  QString mixNote;
};

SignalFlow DescribeSignalFlow(const CKTV_Data& model, bool chinese);
