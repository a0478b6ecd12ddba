/*
 * Builds and owns the eight outputs, each set up from one row of names and colours, and passes
 * whole-route calls on to each output in element order. A load runs in two passes: every output's
 * record is first read into a Records, and only if the archive has not failed are all eight taken.
 * A damaged archive therefore leaves every output as it was. A store writes the outputs one after
 * the other.
 */
#include "model/KTV_OutRoute.h"

#include "model/KTV_OutData.h"
#include "platform/core/Colour.h"

namespace {
// One row per output; its red, green and blue are used for both the window colour and the opaque
// curve colour.
struct OutputRow {
  const char* name;
  BYTE r, g, b;
};

// Elements 4 and 5 carry the names "Out3" and "Out4" a second time, as the processor's panel does.
const OutputRow kOutputRows[CKTV_OutRoute::OUTPUTS] = {
    {"Out1", 255, 0, 0},     {"Out2", 0, 192, 0},    {"Out3", 128, 128, 192}, {"Out4", 255, 44, 255},
    {"Out3", 0, 192, 192},   {"Out4", 192, 168, 0},  {"SR", 255, 128, 0},     {"SW", 0, 0, 255},
};
constexpr BYTE kOpaque = 255;
constexpr int kBands = 9;
constexpr int kCrossoverSlot = 10;
constexpr int kOutputForm = 0;
constexpr int kSubwooferForm = 1;
}  // namespace

CKTV_OutRoute::CKTV_OutRoute() { BuildChannels(); }

CKTV_OutRoute::~CKTV_OutRoute() = default;

void CKTV_OutRoute::BuildChannels() {
  for (int i = 0; i < OUTPUTS; ++i) {
    const OutputRow& row = kOutputRows[i];
    auto output = std::make_unique<CKTV_OutData>();
    // Each output starts in the link group equal to its own index, so at first no two outputs
    // share a group.
    output->SetLinkGroup(static_cast<BYTE>(i));
    output->SetColor(RGB(row.r, row.g, row.b));
    output->SetCurveColor(ArgbColor(kOpaque, row.r, row.g, row.b));
    output->SetName(row.name);
    // Every output gets nine bands with crossover slot 10; only the subwoofer passes 1 as the last
    // argument, and all the others pass 0.
    output->BuildBands(FALSE, kBands, kCrossoverSlot, i == SUBWOOFER ? kSubwooferForm : kOutputForm);
    output->SetShown(FALSE);
    output->SetChannelIndex(static_cast<BYTE>(i));
    m_pOutputs[i] = std::move(output);
  }
}

CKTV_OutData* CKTV_OutRoute::GetOutput(int i) const {
  // An index outside 0..7 gives nullptr, which SetOutputRecord checks before unpacking.
  return (i >= 0 && i < OUTPUTS) ? m_pOutputs[i].get() : nullptr;
}

void CKTV_OutRoute::SetOutputRecord(const BYTE* block, int i) {
  if (CKTV_OutData* output = GetOutput(i)) output->UnpackBlock(block);
}

void CKTV_OutRoute::SetAllChanged(BOOL b) {
  for (auto& output : m_pOutputs) output->MarkAllChanged(b);
}

void CKTV_OutRoute::CopyFrom(const CKTV_OutRoute& other) {
  // Copying a route onto itself returns at once.
  if (&other == this) return;
  for (int i = 0; i < OUTPUTS; ++i) m_pOutputs[i]->CopyFrom(*other.m_pOutputs[i]);
}

void CKTV_OutRoute::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (auto& output : m_pOutputs) output->Serialize(ar);
    return;
  }
  Records records;
  ReadRecords(ar, records);
  // Takes the records only when all eight were read without the archive failing, so a load sets
  // all outputs or none.
  if (!ar.Failed()) TakeRecords(records);
}

void CKTV_OutRoute::ReadRecords(CArchive& ar, Records& records) const {
  for (int i = 0; i < OUTPUTS; ++i) m_pOutputs[i]->ReadRecord(ar, records.outputs[static_cast<size_t>(i)]);
}

void CKTV_OutRoute::TakeRecords(const Records& records) {
  for (int i = 0; i < OUTPUTS; ++i) m_pOutputs[i]->TakeRecord(records.outputs[static_cast<size_t>(i)]);
}

void CKTV_OutRoute::Records::MakeShown() {
  for (auto& output : outputs) output.MakeShown();
}
