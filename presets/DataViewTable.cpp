/*
 * Turns one program into the data view's table of texts. Build sizes the table at 85 rows for
 * stereo echo or 80 for mono, then fills it in a fixed order: labels, the two input columns, the
 * effect column and the eight output columns. Last comes the lock overlay, which writes the lock
 * word over every cell that a set flag covers. The LockCover tables tie each group's flag index to
 * an inclusive row range and, where needed, to one column; the device variant can exempt some
 * output columns. Every write goes through SetCell, which drops cells outside the table, so writes
 * to the right-echo rows do nothing in a mono table.
 */
#include "presets/DataViewTable.h"

#include <iterator>

#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "presets/ScopedLanguage.h"

namespace {

// Rows named where the fill and the lock overlay both use them.
constexpr int kBandRows = 5;
// With five rows per band, the inputs use rows 0..44, the effect 0..24 and the outputs 0..34, so
// the higher band rows stay empty in the narrower columns.
constexpr int kInputBands = 9;
constexpr int kEffectBands = 5;
constexpr int kOutputBands = 7;
// The first row after the nine input bands (9 * 5 = 45); from here the rows follow the label order
// in DataViewTexts.
constexpr int ROW_FEEDBACK = 45;
constexpr int ROW_POLARITY = 46;
constexpr int ROW_DELAY = 47;
constexpr int ROW_MIC_MASTER = 48;
constexpr int ROW_MUSIC_MASTER = 49;
constexpr int ROW_EFFECT_MASTER = 50;
constexpr int ROW_OUTPUT_VOLUME = 51;
constexpr int ROW_MASTER = 52;
constexpr int ROW_MUTE = 53;
constexpr int ROW_LOW_PASS = 54;    // kind, frequency, slope
constexpr int ROW_HIGH_PASS = 57;   // kind, frequency, slope
// The end of the high-pass triple, so a range from ROW_LOW_PASS to here locks both pass filters at
// once (rows 54..59).
constexpr int ROW_LAST_PASS = 59;
constexpr int ROW_THRESHOLD = 60;
constexpr int ROW_NOISE_GATE = 61;
constexpr int ROW_MIX_MIC = 62;
constexpr int ROW_MIX_EFFECT = 63;
constexpr int ROW_MIX_MUSIC = 64;
constexpr int ROW_MIX_RATIO = 65;
constexpr int ROW_MIX_MIC_POLARITY = 66;
constexpr int ROW_MIX_MUSIC_POLARITY = 67;
constexpr int ROW_MIX_EFFECT_POLARITY = 68;
constexpr int ROW_REVERB_TIME = 69;
constexpr int ROW_REVERB_PRE_DELAY = 70;
constexpr int ROW_REVERB_LEVEL = 71;
constexpr int ROW_REVERB_DAMP = 72;
constexpr int ROW_REVERB_POLARITY = 73;
// Left echo holds rows 75..79 and right echo 80..84; with MONO_ROWS at 80, the right-echo rows do
// not exist in a mono table.
constexpr int ROW_LEFT_ECHO = 75;    // delay, pre-delay, repeat, damp, polarity
constexpr int ROW_RIGHT_ECHO = 80;   // the same five

// The last row of the band block; for example, 9 bands give 9 * 5 - 1 = 44.
constexpr int LastBandRow(int bands) { return bands * kBandRows - 1; }

// ---------------------------------------------------------------------------------------------
// Which rows each lock flag covers. Output flag 13 guards the output's own level and mute, flag
// 14 the master: the overlay follows that, so a locked value is never shown in clear.

struct LockCover {
  // Index into the group's flag array in DataViewLocks; several covers may share one flag.
  int flag;
  // Inclusive with lastRow; every row in the range gets the lock word.
  int firstRow;
  int lastRow;
  // Compared with the absolute column index, so FIRST_INPUT_COLUMN names the mic column and the
  // next index the music column.
  int onlyColumn = 0;              // 0: every column of the group
  bool evenOnExemptOutput = false; // the master is one value shown in every output column
};

// Applied to each input column with that column's own flag array. Because of onlyColumn, flag 6
// locks the mic master and mute on the mic column, and the music master and mute on the music
// column. Flag 7 reaches only the mic column, the only one given a feedback value.
const LockCover kInputCovers[] = {
    {0, ROW_NOISE_GATE, ROW_NOISE_GATE},
    {1, ROW_THRESHOLD, ROW_THRESHOLD},
    {2, ROW_LOW_PASS, ROW_LAST_PASS},
    {3, ROW_POLARITY, ROW_POLARITY},
    {4, ROW_DELAY, ROW_DELAY},
    {5, 0, LastBandRow(kInputBands)},
    {6, ROW_MIC_MASTER, ROW_MIC_MASTER, DataViewTable::FIRST_INPUT_COLUMN},
    {6, ROW_MUSIC_MASTER, ROW_MUSIC_MASTER, DataViewTable::FIRST_INPUT_COLUMN + 1},
    {6, ROW_MUTE, ROW_MUTE},
    {7, ROW_FEEDBACK, ROW_FEEDBACK, DataViewTable::FIRST_INPUT_COLUMN},
};

// Effect flags run backwards from the right-echo polarity (0) through the echo and reverb rows to
// the pass filters (15), the bands (16) and the master with mute (17). Flags 0..4 aim at
// right-echo rows, so in a mono table they change nothing.
const LockCover kEffectCovers[] = {
    {0, ROW_RIGHT_ECHO + 4, ROW_RIGHT_ECHO + 4},
    {1, ROW_RIGHT_ECHO + 3, ROW_RIGHT_ECHO + 3},
    {2, ROW_RIGHT_ECHO + 2, ROW_RIGHT_ECHO + 2},
    {3, ROW_RIGHT_ECHO + 1, ROW_RIGHT_ECHO + 1},
    {4, ROW_RIGHT_ECHO, ROW_RIGHT_ECHO},
    {5, ROW_LEFT_ECHO + 4, ROW_LEFT_ECHO + 4},
    {6, ROW_LEFT_ECHO + 3, ROW_LEFT_ECHO + 3},
    {7, ROW_LEFT_ECHO + 2, ROW_LEFT_ECHO + 2},
    {8, ROW_LEFT_ECHO + 1, ROW_LEFT_ECHO + 1},
    {9, ROW_LEFT_ECHO, ROW_LEFT_ECHO},
    {10, ROW_REVERB_POLARITY, ROW_REVERB_POLARITY},
    {11, ROW_REVERB_DAMP, ROW_REVERB_DAMP},
    {12, ROW_REVERB_LEVEL, ROW_REVERB_LEVEL},
    {13, ROW_REVERB_PRE_DELAY, ROW_REVERB_PRE_DELAY},
    {14, ROW_REVERB_TIME, ROW_REVERB_TIME},
    {15, ROW_LOW_PASS, ROW_LAST_PASS},
    {16, 0, LastBandRow(kEffectBands)},
    {17, ROW_EFFECT_MASTER, ROW_EFFECT_MASTER},
    {17, ROW_MUTE, ROW_MUTE},
};

// One flag array serves all eight output columns. On a column that the device variant exempts,
// only the master entry, marked evenOnExemptOutput, still applies.
const LockCover kOutputCovers[] = {
    {0, ROW_THRESHOLD, ROW_THRESHOLD},
    {1, ROW_LOW_PASS, ROW_LAST_PASS},
    {3, ROW_MIX_MUSIC, ROW_MIX_MUSIC},
    {4, ROW_MIX_MIC, ROW_MIX_MIC},
    {5, ROW_MIX_EFFECT, ROW_MIX_EFFECT},
    {6, ROW_MIX_RATIO, ROW_MIX_RATIO},
    {7, ROW_MIX_MUSIC_POLARITY, ROW_MIX_MUSIC_POLARITY},
    {8, ROW_MIX_EFFECT_POLARITY, ROW_MIX_EFFECT_POLARITY},
    {9, ROW_MIX_MIC_POLARITY, ROW_MIX_MIC_POLARITY},
    {10, ROW_POLARITY, ROW_POLARITY},
    {11, ROW_DELAY, ROW_DELAY},
    {12, 0, LastBandRow(kOutputBands)},
    {LOCK_OUTPUT_VOLUME, ROW_OUTPUT_VOLUME, ROW_OUTPUT_VOLUME},
    {LOCK_OUTPUT_VOLUME, ROW_MUTE, ROW_MUTE},
    {LOCK_OUTPUT_MASTER, ROW_MASTER, ROW_MASTER, 0, true},
};

// Outputs 3 and 4 (columns 6, 7) or 5 and 6 (columns 8, 9) keep their values on those variants.
bool IsExemptOutputColumn(int column, int deviceVariant) {
  // Columns 4..11 map to outputs 1..8; for example, column 6 gives 6 - 4 + 1 = 3.
  const int output = column - DataViewTable::FIRST_OUTPUT_COLUMN + 1;
  if (deviceVariant == DataViewTable::VARIANT_SKIPS_OUTPUTS_3_4) return output == 3 || output == 4;
  if (deviceVariant == DataViewTable::VARIANT_SKIPS_OUTPUTS_5_6) return output == 5 || output == 6;
  // Any other variant exempts no output.
  return false;
}

// ---------------------------------------------------------------------------------------------
// Row colours.

struct RowColour {
  int firstRow;
  int lastRow;
  COLORREF background;
};

// Searched in order, and the first range holding the row wins. The ranges cover rows 0..84 without
// gaps, so the white fallback is reached only for rows outside them.
const RowColour kRowColours[] = {
    {0, 1, RGB(255, 0, 0)},        {2, 4, RGB(0, 255, 0)},        {5, 9, RGB(202, 202, 202)},
    {10, 14, RGB(128, 128, 128)},  {15, 19, RGB(202, 202, 202)},  {20, 24, RGB(128, 128, 128)},
    {25, 29, RGB(202, 202, 202)},  {30, 34, RGB(128, 128, 255)},  {35, 39, RGB(202, 0, 202)},
    {40, 44, RGB(128, 128, 128)},  {45, 53, RGB(0, 138, 0)},      {54, 56, RGB(135, 156, 190)},
    {57, 59, RGB(190, 202, 220)},  {60, 61, RGB(210, 106, 210)},  {62, 68, RGB(94, 121, 168)},
    {69, 73, RGB(135, 156, 190)},  {74, 74, RGB(210, 106, 210)},  {75, 79, RGB(100, 100, 250)},
    {80, 84, RGB(135, 156, 190)},
};

}  // namespace

// Each row starts as COLUMNS empty texts. The BOOL is folded to TRUE or FALSE, so IsChinese
// returns only those two values.
DataViewTable::DataViewTable(BOOL chinese, int rows) : m_bChinese(chinese ? TRUE : FALSE), m_cells(rows) {}

DataViewTable DataViewTable::Build(const CKTV_Data& data, const DataViewLocks& locks, BOOL chinese,
                                   int deviceVariant) {
  // Held until Build returns, so every text the model formats during the fills is in the chosen
  // language.
  const ScopedLanguage language(chinese);
  // The row count is fixed here, before any fill: stereo echo gives 85 rows, mono gives 80 without
  // the right-echo block.
  DataViewTable table(chinese, data.GetStereoEcho() ? STEREO_ROWS : MONO_ROWS);
  table.FillLabels();
  table.FillInputs(data);
  table.FillEffect(data);
  table.FillOutputs(data);
  // Must stay last: the overlay replaces values that are already filled, and a fill after it would
  // show a locked value in clear.
  table.OverlayLocks(locks, deviceVariant);
  return table;
}

CString DataViewTable::GetCell(int row, int column) const {
  // Checks every index before touching the vector; a bad row or column yields an empty text.
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= COLUMNS) return CString();
  return m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Static and independent of any table instance; the colour depends on the row number alone.
COLORREF DataViewTable::RowBackground(int row) {
  for (const RowColour& colour : kRowColours)
    if (row >= colour.firstRow && row <= colour.lastRow) return colour.background;
  return RGB(255, 255, 255);
}

void DataViewTable::SetCell(int row, int column, const CString& text) {
  // This silent drop lets the effect fill and the overlay address the right-echo rows of a mono
  // table without checks.
  if (row < 0 || row >= GetRowCount() || column < 0 || column >= COLUMNS) return;
  m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
}

void DataViewTable::FillLabels() {
  // Asks DataViewTexts only for rows the table has, so a mono table never gets labels 80..84.
  for (int row = 0; row < GetRowCount(); ++row)
    SetCell(row, LABEL_COLUMN, DataViewTexts::RowLabel(row, m_bChinese));
}

void DataViewTable::FillBand(int column, int band, const CFilter* filter) {
  // A missing filter leaves the band's five cells empty.
  if (!filter) return;
  // For example, band 2 starts at row 10 and fills rows 10..14.
  const int row = band * kBandRows;
  SetCell(row, column, filter->TypeText());
  SetCell(row + 1, column, filter->GainText());
  SetCell(row + 2, column, filter->FreqText());
  SetCell(row + 3, column, filter->BandwidthText());
  SetCell(row + 4, column, filter->QText());
}

void DataViewTable::FillPassFilters(int column, const CFilter* lowPass, const CFilter* highPass) {
  // Low-pass writes rows 54..56 and high-pass rows 57..59; each null filter is skipped on its own,
  // so one can show without the other.
  const CFilter* filters[] = {lowPass, highPass};
  const int firstRows[] = {ROW_LOW_PASS, ROW_HIGH_PASS};
  for (size_t i = 0; i < std::size(filters); ++i) {
    if (!filters[i]) continue;
    SetCell(firstRows[i], column, filters[i]->KindText());
    SetCell(firstRows[i] + 1, column, filters[i]->FreqText());
    SetCell(firstRows[i] + 2, column, filters[i]->SlopeText());
  }
}

void DataViewTable::FillInputs(const CKTV_Data& data) {
  // Input 0 fills column 1 and input 1 column 2; a missing input leaves its column empty apart
  // from any lock overlay.
  for (int i = 0; i < INPUTS; ++i) {
    const CMIC_InData* mic = data.GetInRoute().GetMic(i);
    if (!mic) continue;
    const int column = FIRST_INPUT_COLUMN + i;
    for (int band = 0; band < kInputBands; ++band) FillBand(column, band, mic->GetFilter(band));
    // Only the first input has a feedback value; the second column's feedback cell stays empty.
    if (i == 0) SetCell(ROW_FEEDBACK, column, mic->FormatFeedback());
    SetCell(ROW_POLARITY, column, mic->FormatPolarity());
    SetCell(ROW_DELAY, column, mic->FormatDelay());
    // The same volume call lands on a different row per input: the mic master row for input 0, the
    // music master row for input 1.
    SetCell(i == 0 ? ROW_MIC_MASTER : ROW_MUSIC_MASTER, column, mic->FormatVolume());
    SetCell(ROW_MUTE, column, mic->FormatMute());
    FillPassFilters(column, mic->GetLPF(), mic->GetHPF());
    SetCell(ROW_THRESHOLD, column, mic->FormatLimiter());
    SetCell(ROW_NOISE_GATE, column, mic->FormatNoiseGate());
  }
}

void DataViewTable::FillEffect(const CKTV_Data& data) {
  const int column = EFFECT_COLUMN;
  // There are only five effect bands, so rows 25..44 of the effect column stay empty.
  for (int band = 0; band < kEffectBands; ++band) FillBand(column, band, data.GetEffectBand(band));
  SetCell(ROW_EFFECT_MASTER, column, data.FormatEffectLevel());
  SetCell(ROW_MUTE, column, data.FormatEffectMute());
  FillPassFilters(column, data.GetEffectLPF(), data.GetEffectHPF());
  SetCell(ROW_REVERB_TIME, column, data.FormatReverbTime());
  SetCell(ROW_REVERB_PRE_DELAY, column, data.FormatReverbPreDelay());
  SetCell(ROW_REVERB_LEVEL, column, data.FormatReverbLevel());
  SetCell(ROW_REVERB_DAMP, column, data.FormatReverbDamp());
  SetCell(ROW_REVERB_POLARITY, column, data.FormatReverbPolarity());
  SetCell(ROW_LEFT_ECHO, column, data.FormatLeftEchoDelay());
  SetCell(ROW_LEFT_ECHO + 1, column, data.FormatLeftEchoPreDelay());
  SetCell(ROW_LEFT_ECHO + 2, column, data.FormatLeftEchoRepeat());
  SetCell(ROW_LEFT_ECHO + 3, column, data.FormatLeftEchoDamp());
  SetCell(ROW_LEFT_ECHO + 4, column, data.FormatLeftEchoPolarity());
  SetCell(ROW_RIGHT_ECHO, column, data.FormatRightEchoDelay());
  SetCell(ROW_RIGHT_ECHO + 1, column, data.FormatRightEchoPreDelay());
  SetCell(ROW_RIGHT_ECHO + 2, column, data.FormatRightEchoRepeat());
  SetCell(ROW_RIGHT_ECHO + 3, column, data.FormatRightEchoDamp());
  SetCell(ROW_RIGHT_ECHO + 4, column, data.FormatRightEchoPolarity());
}

void DataViewTable::FillOutputs(const CKTV_Data& data) {
  // The master volume is read once from output 0 and written into every output column. Without
  // output 0, the master row stays empty everywhere, even for outputs that exist.
  const CKTV_OutData* master = data.GetOutRoute().GetOutput(0);
  const CString masterText = master ? master->MasterVolumeText() : CString();
  for (int k = 0; k < OUTPUTS; ++k) {
    const CKTV_OutData* out = data.GetOutRoute().GetOutput(k);
    if (!out) continue;
    // Outputs 0..7 land in columns 4..11.
    const int column = FIRST_OUTPUT_COLUMN + k;
    for (int band = 0; band < kOutputBands; ++band) FillBand(column, band, out->GetBand(band));
    SetCell(ROW_POLARITY, column, out->PolarityText());
    SetCell(ROW_DELAY, column, out->DelayText());
    SetCell(ROW_OUTPUT_VOLUME, column, out->VolumeText());
    SetCell(ROW_MASTER, column, masterText);
    SetCell(ROW_MUTE, column, out->MuteText());
    FillPassFilters(column, out->GetLPF(), out->GetHPF());
    SetCell(ROW_THRESHOLD, column, out->ThresholdText());
    SetCell(ROW_MIX_MIC, column, out->MicLevelText());
    SetCell(ROW_MIX_EFFECT, column, out->EffectLevelText());
    SetCell(ROW_MIX_MUSIC, column, out->MusicLevelText());
    SetCell(ROW_MIX_RATIO, column, out->EffectRatioText());
    SetCell(ROW_MIX_MIC_POLARITY, column, out->MicPolarityText());
    SetCell(ROW_MIX_MUSIC_POLARITY, column, out->MusicPolarityText());
    SetCell(ROW_MIX_EFFECT_POLARITY, column, out->EffectPolarityText());
  }
}

void DataViewTable::OverlayLocks(const DataViewLocks& locks, int deviceVariant) {
  // Looked up once, in the table's language, and written into every covered cell.
  const CString lockWord = DataViewTexts::LockWord(m_bChinese);
  auto overlay = [&](const LockCover& cover, int column) {
    for (int row = cover.firstRow; row <= cover.lastRow; ++row) SetCell(row, column, lockWord);
  };
  // An onlyColumn of 0 matches any column; otherwise the cover applies only to the column it
  // names.
  auto covers = [](const LockCover& cover, int column) { return cover.onlyColumn == 0 || cover.onlyColumn == column; };

  // Column 1 reads the mic flags and column 2 the music flags, following FIRST_INPUT_COLUMN + i.
  const int* inputFlags[INPUTS] = {locks.mic, locks.music};
  for (int i = 0; i < INPUTS; ++i) {
    const int column = FIRST_INPUT_COLUMN + i;
    for (const LockCover& cover : kInputCovers)
      if (inputFlags[i][cover.flag] && covers(cover, column)) overlay(cover, column);
  }
  for (const LockCover& cover : kEffectCovers)
    if (locks.effect[cover.flag]) overlay(cover, EFFECT_COLUMN);
  for (int k = 0; k < OUTPUTS; ++k) {
    const int column = FIRST_OUTPUT_COLUMN + k;
    // Worked out per column. On variant 1, for example, columns 6 and 7 (outputs 3 and 4) keep
    // their values, except for the master row.
    const bool exempt = IsExemptOutputColumn(column, deviceVariant);
    for (const LockCover& cover : kOutputCovers)
      if (locks.output[cover.flag] && (!exempt || cover.evenOnExemptOutput)) overlay(cover, column);
  }
}
