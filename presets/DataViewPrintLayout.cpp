/*
 * Lays the data view's table out as pages of positioned texts in device units, without drawing
 * anything. Layout first finds how many rows fit under the fixed header and footer lines, then the
 * page count and the column edges. For each page a PageWriter appends texts from the top down,
 * moving one line height per line. Every page repeats the header, the page number and the column
 * titles, and the footer is pinned to the bottom.
 */
#include "presets/DataViewPrintLayout.h"

#include <cstdint>

#include "platform/core/LocalTime.h"
#include "presets/DataViewTable.h"
#include "presets/DataViewTexts.h"

namespace {

// Between the page number and the titles, and between the last row and the footer.
constexpr int kGapLines = 1;
constexpr int kTitleLines = 1;
constexpr int kFirstYear = 1900;

// Counted through SplitLines, so an empty text takes no line.
int LineCount(const CString& text) { return static_cast<int>(DataViewPrintLayout::SplitLines(text).size()); }
// Header lines, the page number and a gap above the table; a gap and the footer lines below it.
int FixedLineCount(const CString& header, const CString& footer) {
  // The 1 is the page number line. A one-line header and a one-line footer fix 6 lines on every
  // page.
  return LineCount(header) + 1 + kGapLines + kTitleLines + kGapLines + LineCount(footer);
}

// Left edges of the columns and the right edge of the last, scaled from the list's widths.
std::vector<int> ColumnEdges(const DataViewTable& table, const CRect& printable) {
  // Sums in 64 bits so that a running width times the printable width cannot overflow int. Each
  // edge scales the running sum, so rounding does not add up and the last edge falls on the right:
  // widths 100 and 300 over 800 units from 0 give edges 0, 200 and 800.
  std::int64_t total = 0;
  for (int c = 0; c < table.GetColumnCount(); ++c) total += table.GetColumnWidth(c);
  std::vector<int> edges{printable.left};
  std::int64_t sum = 0;
  for (int c = 0; c < table.GetColumnCount(); ++c) {
    sum += table.GetColumnWidth(c);
    edges.push_back(printable.left + static_cast<int>(sum * printable.Width() / total));
  }
  return edges;
}

// Appends one page's texts, starting at the printable top and moving down one line height after
// each line or row.
class PageWriter {
public:
  PageWriter(PrintPage& page, const CRect& printable, int lineHeight)
      : m_page(page), m_printable(printable), m_lineHeight(lineHeight), m_y(printable.top) {}

  void Line(PrintPage::Kind kind, PrintPage::Align align, const CString& text) {
    m_page.texts.push_back({kind, align, LineRect(), text});
    m_y += m_lineHeight;
  }
  // Cell c spans edges[c] to edges[c + 1], so edges needs one entry more than cells, which
  // ColumnEdges gives.
  void Row(PrintPage::Kind kind, const std::vector<int>& edges, const std::vector<CString>& cells) {
    for (size_t c = 0; c < cells.size(); ++c)
      m_page.texts.push_back({kind, PrintPage::Align::Centre,
                              CRect(edges[c], m_y, edges[c + 1], m_y + m_lineHeight), cells[c]});
    m_y += m_lineHeight;
  }
  void Skip(int lines) { m_y += lines * m_lineHeight; }
  // Places the footer so its last line ends at the printable bottom, however many rows were
  // written above it.
  void MoveToBottom(int lines) { m_y = m_printable.bottom - lines * m_lineHeight; }

private:
  CRect LineRect() const { return CRect(m_printable.left, m_y, m_printable.right, m_y + m_lineHeight); }

  PrintPage& m_page;
  CRect m_printable;
  int m_lineHeight;
  int m_y;
};

std::vector<CString> TitleCells(const DataViewTable& table) {
  std::vector<CString> cells;
  for (int c = 0; c < table.GetColumnCount(); ++c) cells.push_back(table.GetColumnTitle(c));
  return cells;
}

std::vector<CString> RowCells(const DataViewTable& table, int row) {
  std::vector<CString> cells;
  for (int c = 0; c < table.GetColumnCount(); ++c) cells.push_back(table.GetCell(row, c));
  return cells;
}

}  // namespace

std::vector<CString> DataViewPrintLayout::SplitLines(const CString& text) {
  static constexpr char kBreak[] = "\r\n";
  std::vector<CString> lines;
  int start = 0;
  // "a CRLF b CRLF" gives "a" and "b": after the last break start equals the length and the loop
  // ends. An empty text gives no lines, while "a CRLF CRLF b" keeps an empty middle line.
  while (start < text.GetLength()) {
    const int end = text.Find(kBreak, start);
    if (end < 0) {
      lines.push_back(text.Mid(start));
      break;
    }
    lines.push_back(text.Mid(start, end - start));
    // Steps past both break characters; sizeof counts the terminator too, hence the minus one.
    start = end + static_cast<int>(sizeof(kBreak) - 1);
  }
  return lines;
}

CString DataViewPrintLayout::HeaderText(BOOL chinese) { return DataViewTexts::Caption(chinese); }

CString DataViewPrintLayout::FooterText(const std::tm& local) {
  return CString::Formatted("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + kFirstYear, local.tm_mon + 1,
                            local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

CString DataViewPrintLayout::FooterTextNow() { return FooterText(LocalTimeNow()); }

int DataViewPrintLayout::RowsPerPage(const CRect& printable, int lineHeight, const CString& header,
                                     const CString& footer) {
  // A non-positive line height or an empty area fits nothing, and Layout then returns no pages.
  if (lineHeight <= 0 || printable.IsRectEmpty()) return 0;
  // A 1000-unit height at 20 units per line holds 50 lines; less the 6 fixed lines, 44 rows fit.
  return printable.Height() / lineHeight - FixedLineCount(header, footer);
}

int DataViewPrintLayout::PageCount(int rows, int rowsPerPage) {
  if (rows <= 0 || rowsPerPage <= 0) return 1;
  // Rounds up: 45 rows at 44 per page need 2 pages, the second holding one row.
  return (rows + rowsPerPage - 1) / rowsPerPage;
}

CString DataViewPrintLayout::PageNumberText(int page, int pages) {
  return CString::Formatted(PAGE_NUMBER_FORMAT, page, pages);
}

std::vector<PrintPage> DataViewPrintLayout::Layout(const DataViewTable& table, const CRect& printable,
                                                   int lineHeight, const CString& headerText,
                                                   const CString& footerText) {
  const int rowsPerPage = RowsPerPage(printable, lineHeight, headerText, footerText);
  if (rowsPerPage <= 0) return {};
  const int rows = table.GetRowCount();
  const int pages = PageCount(rows, rowsPerPage);
  const std::vector<int> edges = ColumnEdges(table, printable);
  const std::vector<CString> header = SplitLines(headerText);
  const std::vector<CString> footer = SplitLines(footerText);

  std::vector<PrintPage> result(static_cast<size_t>(pages));
  for (int p = 0; p < pages; ++p) {
    PrintPage& page = result[static_cast<size_t>(p)];
    page.number = p + 1;
    PageWriter writer(page, printable, lineHeight);
    for (const CString& line : header) writer.Line(PrintPage::Kind::Header, PrintPage::Align::Left, line);
    writer.Line(PrintPage::Kind::PageNumber, PrintPage::Align::Right, PageNumberText(page.number, pages));
    writer.Skip(kGapLines);
    writer.Row(PrintPage::Kind::ColumnTitle, edges, TitleCells(table));
    // Page p starts at row p times rowsPerPage; the bound on rows leaves the last page short.
    const int firstRow = p * rowsPerPage;
    for (int row = firstRow; row < rows && row < firstRow + rowsPerPage; ++row)
      writer.Row(PrintPage::Kind::Cell, edges, RowCells(table, row));
    writer.MoveToBottom(static_cast<int>(footer.size()));
    for (const CString& line : footer) writer.Line(PrintPage::Kind::Footer, PrintPage::Align::Left, line);
  }
  return result;
}
