#pragma once
// The fixed texts of the data view in both languages: row labels, column titles and widths, the
// window and button captions and the lock word shown over a protected value.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class DataViewTexts {
public:
  static constexpr int ROWS = 85;
  static constexpr int COLUMNS = 12;

  // Empty outside 0..ROWS-1 / 0..COLUMNS-1; a width of 0 outside.
  static CString RowLabel(int row, BOOL chinese);
  static CString ColumnTitle(int column, BOOL chinese);
  static int ColumnWidth(int column);

  static CString Caption(BOOL chinese);
  static CString PrintButton(BOOL chinese);
  static CString CloseButton(BOOL chinese);
  static CString ExportButton(BOOL chinese);
  static CString LockWord(BOOL chinese);
};
