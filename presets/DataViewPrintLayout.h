#pragma once
// How the data view's list goes onto paper: at the top of every page the header lines and the
// page number, then the column titles and as many rows as fit, at the bottom the footer lines.
// The columns keep the list's proportions across the printable width; every row is one line.
#include <ctime>
#include <vector>

#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "presets/PrintPage.h"

class DataViewTable;

class DataViewPrintLayout {
public:
  static constexpr const char* PAGE_NUMBER_FORMAT = "Page %d of %d";

  // The header names the printout as the view's caption does; the footer says when it was printed,
  // so two printouts of one program can be told apart.
  static CString HeaderText(BOOL chinese);
  static CString FooterText(const std::tm& local);
  static CString FooterTextNow();

  // `printable` is the page area inside the margins and `lineHeight` the pitch of one line, both
  // in device units. Empty when the page cannot hold the header, the footer, the titles and at
  // least one row.
  static std::vector<PrintPage> Layout(const DataViewTable& table, const CRect& printable, int lineHeight,
                                       const CString& header, const CString& footer);

  // Rows of the list that fit on one page under these texts; 0 or less when none does.
  static int RowsPerPage(const CRect& printable, int lineHeight, const CString& header, const CString& footer);
  // At least one page, so an empty list still prints its titles.
  static int PageCount(int rows, int rowsPerPage);
  static CString PageNumberText(int page, int pages);
  // A text's lines, split at each line break; a break at the very end starts no further line.
  static std::vector<CString> SplitLines(const CString& text);
};
