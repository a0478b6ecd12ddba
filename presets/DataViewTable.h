#pragma once
// The data view's list as texts: one row per parameter, the label column, the two input columns,
// the effect column and the eight output columns, with each row's colours. It is built once from
// the program, the lock flags, the language and the device variant, and is what the dialog shows,
// what the printout lays out and what the export writes.
#include <array>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/core/Types.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTexts.h"

class CFilter;
class CKTV_Data;

class DataViewTable {
public:
  static constexpr int COLUMNS = DataViewTexts::COLUMNS;
  static constexpr int STEREO_ROWS = DataViewTexts::ROWS;
  static constexpr int MONO_ROWS = 80;   // the five right-echo rows are absent
  static constexpr int LABEL_COLUMN = 0;
  static constexpr int FIRST_INPUT_COLUMN = 1;
  static constexpr int INPUTS = 2;
  static constexpr int EFFECT_COLUMN = 3;
  static constexpr int FIRST_OUTPUT_COLUMN = 4;
  static constexpr int OUTPUTS = 8;
  static constexpr COLORREF TEXT_COLOR = RGB(0, 0, 0);

  // Device variants whose outputs 3 and 4 (variant 1) or 5 and 6 (variant 2) are not overlaid.
  static constexpr int VARIANT_SKIPS_OUTPUTS_3_4 = 1;
  static constexpr int VARIANT_SKIPS_OUTPUTS_5_6 = 2;

  // Reads the program only; while it runs the model's texts follow `chinese`.
  static DataViewTable Build(const CKTV_Data& data, const DataViewLocks& locks, BOOL chinese,
                             int deviceVariant);

  BOOL IsChinese() const { return m_bChinese; }
  int GetRowCount() const { return static_cast<int>(m_cells.size()); }
  int GetColumnCount() const { return COLUMNS; }
  // Empty outside the table.
  CString GetCell(int row, int column) const;
  CString GetColumnTitle(int column) const { return DataViewTexts::ColumnTitle(column, m_bChinese); }
  int GetColumnWidth(int column) const { return DataViewTexts::ColumnWidth(column); }
  static COLORREF RowBackground(int row);

private:
  using Row = std::array<CString, COLUMNS>;

  DataViewTable(BOOL chinese, int rows);
  // A write aimed at an absent row has no effect, as on the list.
  void SetCell(int row, int column, const CString& text);
  void FillLabels();
  void FillInputs(const CKTV_Data& data);
  void FillEffect(const CKTV_Data& data);
  void FillOutputs(const CKTV_Data& data);
  // Band b (0-based) fills rows 5b..5b+4.
  void FillBand(int column, int band, const CFilter* filter);
  void FillPassFilters(int column, const CFilter* lowPass, const CFilter* highPass);
  void OverlayLocks(const DataViewLocks& locks, int deviceVariant);

  BOOL m_bChinese;
  std::vector<Row> m_cells;
};
