#pragma once
// The data view as one spreadsheet sheet: its name, one column per list column named by the
// list's title, and one row of texts per list row (an empty cell is an empty text).
#include <vector>

#include "platform/core/CString.h"

struct DataViewSheet {
  CString name;
  std::vector<CString> columns;
  std::vector<std::vector<CString>> rows;
};
