// The printout's pages: how many, which rows on each, and the header, page-number and footer
// texts exactly as the data view hands them over.
#include <gtest/gtest.h>

#include <vector>

#include "DataViewFixture.h"
#include "presets/DataViewPrintLayout.h"
#include "presets/DataViewTable.h"

namespace {

using Kind = PrintPage::Kind;

// Returns pointers into page.texts, in their original order. They stay valid only while the page
// is alive and unchanged.
std::vector<const PrintPage::Text*> TextsOf(const PrintPage& page, Kind kind) {
  std::vector<const PrintPage::Text*> texts;
  for (const PrintPage::Text& text : page.texts)
    if (text.kind == kind) texts.push_back(&text);
  return texts;
}

// Data rows on a page: the first-column cells.
std::vector<CString> RowLabelsOf(const PrintPage& page) {
  std::vector<CString> labels;
  // A row label is the cell whose left edge equals the left edge of the first column title. A page
  // with no texts falls back to 0.
  const int left = page.texts.empty() ? 0 : TextsOf(page, Kind::ColumnTitle).front()->rect.left;
  for (const PrintPage::Text* cell : TextsOf(page, Kind::Cell))
    if (cell->rect.left == left) labels.push_back(cell->text);
  return labels;
}

// Lines split at each CRLF. A trailing CRLF adds no empty last line, and empty text gives no
// lines, but an empty line between two breaks is kept.
TEST(DataViewPrintLayout, SplitsTextsAtLineBreaks) {
  struct SplitCase { const char* text; std::vector<CString> lines; };
  const SplitCase cases[] = {
      {"first line\r\nsecond!\r\n", {"first line", "second!"}},
      {"", {}},
      {"one", {"one"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(c.lines, DataViewPrintLayout::SplitLines(c.text)) << c.text;
}

struct PageCase {
  bool stereo;
  // With a 10-unit line, height divided by 10 is the number of lines on a page. Six of those lines
  // are taken by the page furniture.
  int height;               // printable height at 10 units a line
  // Expected data rows on each page, in order. The number of entries is the expected page count.
  std::vector<int> rowsOnPages;
};

// tm_mon 2 is March, so this time prints as 2024-03-05 09:07:03.
std::tm PrintTime() {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 9;
  local.tm_min = 7;
  local.tm_sec = 3;
  return local;
}

// The header names the printout as the view's caption does, the footer says when it was printed.
TEST(DataViewPrintLayout, TheHeaderNamesThePrintoutAndTheFooterItsTime) {
  EXPECT_EQ(CString("Data View"), DataViewPrintLayout::HeaderText(FALSE));
  EXPECT_EQ(CString("参数值显示"), DataViewPrintLayout::HeaderText(TRUE));
  // The footer shows the time as year-month-day hour:minute:second, zero-padded, which is 19
  // characters.
  EXPECT_EQ(CString("2024-03-05 09:07:03"), DataViewPrintLayout::FooterText(PrintTime()));
  EXPECT_EQ(19, DataViewPrintLayout::FooterTextNow().GetLength());
}

TEST(DataViewPrintLayout, SplitsRowsIntoPagesThatEachRepeatHeaderTitlesAndFooter) {
  // Six lines of every page are taken: the header line, the page number, a gap, the titles, a gap
  // and the footer line.
  const PageCase cases[] = {
      {true, 500, {44, 41}},
      {false, 500, {44, 36}},
      {true, 910, {85}},
      {true, 909, {84, 1}},
      {false, 70, std::vector<int>(80, 1)},
  };
  const CString headerText = DataViewPrintLayout::HeaderText(FALSE);
  const CString footerText = DataViewPrintLayout::FooterText(PrintTime());
  for (const PageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.stereo ? "stereo " : "mono ") << c.height);
    const auto data = MakeDistinctProgram(c.stereo);
    const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
    // The printable area starts at y 50, so the header's top must be 50 and the footer's bottom
    // must be 50 plus the height.
    const CRect printable(100, 50, 1100, 50 + c.height);
    const std::vector<PrintPage> pages = DataViewPrintLayout::Layout(table, printable, 10, headerText, footerText);
    // Asserted first, so indexing rowsOnPages by page can't go out of range.
    ASSERT_EQ(c.rowsOnPages.size(), pages.size());

    std::vector<CString> printedLabels;
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
      const PrintPage& page = pages[static_cast<size_t>(p)];
      EXPECT_EQ(p + 1, page.number);
      const auto header = TextsOf(page, Kind::Header);
      ASSERT_EQ(1u, header.size());
      EXPECT_EQ(CString("Data View"), header[0]->text);
      EXPECT_EQ(printable.top, header[0]->rect.top);
      const auto number = TextsOf(page, Kind::PageNumber);
      ASSERT_EQ(1u, number.size());
      // Every page's number counts the total pages, and that number is right-aligned.
      EXPECT_EQ(CString::Formatted("Page %d of %d", p + 1, count), number[0]->text);
      EXPECT_EQ(PrintPage::Align::Right, number[0]->align);
      const auto titles = TextsOf(page, Kind::ColumnTitle);
      ASSERT_EQ(12u, titles.size());
      EXPECT_EQ(CString("Args"), titles[0]->text);
      EXPECT_EQ(CString("BASS"), titles[11]->text);
      const auto footer = TextsOf(page, Kind::Footer);
      ASSERT_EQ(1u, footer.size());
      EXPECT_EQ(CString("2024-03-05 09:07:03"), footer[0]->text);
      EXPECT_EQ(printable.bottom, footer[0]->rect.bottom);

      const auto cells = TextsOf(page, Kind::Cell);
      // Each data row adds 12 cell texts, one per column.
      EXPECT_EQ(static_cast<size_t>(c.rowsOnPages[static_cast<size_t>(p)]) * 12, cells.size());
      // Every text must stay inside the printable height, and no cell may run into the footer
      // line.
      for (const PrintPage::Text& text : page.texts) {
        EXPECT_GE(text.rect.top, printable.top);
        EXPECT_LE(text.rect.bottom, printable.bottom);
        if (text.kind == Kind::Cell) {
          EXPECT_LE(text.rect.bottom, footer[0]->rect.top);
        }
      }
      const auto labels = RowLabelsOf(page);
      // Collecting the labels across pages lets the final check prove that each row is printed
      // exactly once, in table order.
      printedLabels.insert(printedLabels.end(), labels.begin(), labels.end());
    }
    // Every row once, in order.
    ASSERT_EQ(static_cast<size_t>(table.GetRowCount()), printedLabels.size());
    for (int row = 0; row < table.GetRowCount(); ++row)
      EXPECT_EQ(table.GetCell(row, 0), printedLabels[static_cast<size_t>(row)]) << row;
  }
}

// The column widths follow the list's widths, scaled to the page. The list is 1045 wide and the
// page is 2090, so each width doubles. The columns touch edge to edge, from the printable left to
// the printable right.
TEST(DataViewPrintLayout, ColumnsSpanThePrintableWidthInTheListsProportions) {
  const auto data = MakeDistinctProgram();
  const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
  const CRect printable(100, 0, 2190, 1000);   // twice the list's 1045 pixels
  const std::vector<PrintPage> pages = DataViewPrintLayout::Layout(table, printable, 20, "Data View", "2024-03-05 09:07:03");
  ASSERT_FALSE(pages.empty());
  const auto titles = TextsOf(pages[0], Kind::ColumnTitle);
  ASSERT_EQ(12u, titles.size());
  EXPECT_EQ(100, titles[0]->rect.left);
  EXPECT_EQ(290, titles[0]->rect.Width());   // 145
  EXPECT_EQ(160, titles[1]->rect.Width());   // 80
  EXPECT_EQ(200, titles[4]->rect.Width());   // 100
  EXPECT_EQ(2190, titles[11]->rect.right);
  for (size_t c = 1; c < titles.size(); ++c) EXPECT_EQ(titles[c - 1]->rect.right, titles[c]->rect.left);

  // A cell sits under its title and shows the table's text.
  const auto cells = TextsOf(pages[0], Kind::Cell);
  // At least one full row must exist before the first 12 cells are read as row 0, column by
  // column.
  ASSERT_GE(cells.size(), 12u);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(titles[static_cast<size_t>(c)]->rect.left, cells[static_cast<size_t>(c)]->rect.left);
    EXPECT_EQ(table.GetCell(0, c), cells[static_cast<size_t>(c)]->text);
  }
}

// One row needs 7 lines (six for the furniture plus one), so a height of 69 at line height 10
// gives no pages and 70 gives pages. A zero line height or a zero width also gives no pages.
TEST(DataViewPrintLayout, APageTooSmallForOneRowGivesNoPages) {
  const auto data = MakeDistinctProgram();
  const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
  const CString header = "Data View", footer = "2024-03-05 09:07:03";
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 1000, 69), 10, header, footer).empty());
  EXPECT_FALSE(DataViewPrintLayout::Layout(table, CRect(0, 0, 1000, 70), 10, header, footer).empty());
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 1000, 1000), 0, header, footer).empty());
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 0, 1000), 10, header, footer).empty());
}

}  // namespace
