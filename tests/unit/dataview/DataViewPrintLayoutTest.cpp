// The printout's pages: how many, which rows on each, and the header, page-number and footer
// texts exactly as the data view hands them over.
#include <gtest/gtest.h>

#include <vector>

#include "DataViewFixture.h"
#include "presets/DataViewPrintLayout.h"
#include "presets/DataViewTable.h"

namespace {

using Kind = PrintPage::Kind;

std::vector<const PrintPage::Text*> TextsOf(const PrintPage& page, Kind kind) {
  std::vector<const PrintPage::Text*> texts;
  for (const PrintPage::Text& text : page.texts)
    if (text.kind == kind) texts.push_back(&text);
  return texts;
}

// Data rows on a page: the first-column cells.
std::vector<CString> RowLabelsOf(const PrintPage& page) {
  std::vector<CString> labels;
  const int left = page.texts.empty() ? 0 : TextsOf(page, Kind::ColumnTitle).front()->rect.left;
  for (const PrintPage::Text* cell : TextsOf(page, Kind::Cell))
    if (cell->rect.left == left) labels.push_back(cell->text);
  return labels;
}

TEST(DataViewPrintLayout, SplitsTextsAtLineBreaks) {
  struct SplitCase { const char* text; std::vector<CString> lines; };
  const SplitCase cases[] = {
      {DataViewPrintLayout::HEADER_TEXT, {"This is the report of the file", "Multiline!"}},
      {DataViewPrintLayout::FOOTER_TEXT, {"Just a huar for the footers", "eventually multiline too .."}},
      {"", {}},
      {"one", {"one"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(c.lines, DataViewPrintLayout::SplitLines(c.text)) << c.text;
}

struct PageCase {
  bool stereo;
  int height;               // printable height at 10 units a line
  std::vector<int> rowsOnPages;
};

TEST(DataViewPrintLayout, SplitsRowsIntoPagesThatEachRepeatHeaderTitlesAndFooter) {
  // Eight lines of every page are taken: two header lines, the page number, a gap, the titles,
  // a gap and two footer lines.
  const PageCase cases[] = {
      {true, 500, {42, 42, 1}},
      {false, 500, {42, 38}},
      {true, 930, {85}},
      {true, 929, {84, 1}},
      {false, 90, std::vector<int>(80, 1)},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.stereo ? "stereo " : "mono ") << c.height);
    const auto data = MakeDistinctProgram(c.stereo);
    const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
    const CRect printable(100, 50, 1100, 50 + c.height);
    const std::vector<PrintPage> pages = DataViewPrintLayout::Layout(table, printable, 10);
    ASSERT_EQ(c.rowsOnPages.size(), pages.size());

    std::vector<CString> printedLabels;
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
      const PrintPage& page = pages[static_cast<size_t>(p)];
      EXPECT_EQ(p + 1, page.number);
      const auto header = TextsOf(page, Kind::Header);
      ASSERT_EQ(2u, header.size());
      EXPECT_EQ(CString("This is the report of the file"), header[0]->text);
      EXPECT_EQ(CString("Multiline!"), header[1]->text);
      EXPECT_EQ(printable.top, header[0]->rect.top);
      const auto number = TextsOf(page, Kind::PageNumber);
      ASSERT_EQ(1u, number.size());
      EXPECT_EQ(CString::Formatted("Page %d of %d", p + 1, count), number[0]->text);
      EXPECT_EQ(PrintPage::Align::Right, number[0]->align);
      const auto titles = TextsOf(page, Kind::ColumnTitle);
      ASSERT_EQ(12u, titles.size());
      EXPECT_EQ(CString("Args"), titles[0]->text);
      EXPECT_EQ(CString("BASS"), titles[11]->text);
      const auto footer = TextsOf(page, Kind::Footer);
      ASSERT_EQ(2u, footer.size());
      EXPECT_EQ(CString("Just a huar for the footers"), footer[0]->text);
      EXPECT_EQ(CString("eventually multiline too .."), footer[1]->text);
      EXPECT_EQ(printable.bottom, footer[1]->rect.bottom);

      const auto cells = TextsOf(page, Kind::Cell);
      EXPECT_EQ(static_cast<size_t>(c.rowsOnPages[static_cast<size_t>(p)]) * 12, cells.size());
      for (const PrintPage::Text& text : page.texts) {
        EXPECT_GE(text.rect.top, printable.top);
        EXPECT_LE(text.rect.bottom, printable.bottom);
        if (text.kind == Kind::Cell) {
          EXPECT_LE(text.rect.bottom, footer[0]->rect.top);
        }
      }
      const auto labels = RowLabelsOf(page);
      printedLabels.insert(printedLabels.end(), labels.begin(), labels.end());
    }
    // Every row once, in order.
    ASSERT_EQ(static_cast<size_t>(table.GetRowCount()), printedLabels.size());
    for (int row = 0; row < table.GetRowCount(); ++row)
      EXPECT_EQ(table.GetCell(row, 0), printedLabels[static_cast<size_t>(row)]) << row;
  }
}

TEST(DataViewPrintLayout, ColumnsSpanThePrintableWidthInTheListsProportions) {
  const auto data = MakeDistinctProgram();
  const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
  const CRect printable(100, 0, 2190, 1000);   // twice the list's 1045 pixels
  const std::vector<PrintPage> pages = DataViewPrintLayout::Layout(table, printable, 20);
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
  ASSERT_GE(cells.size(), 12u);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(titles[static_cast<size_t>(c)]->rect.left, cells[static_cast<size_t>(c)]->rect.left);
    EXPECT_EQ(table.GetCell(0, c), cells[static_cast<size_t>(c)]->text);
  }
}

TEST(DataViewPrintLayout, APageTooSmallForOneRowGivesNoPages) {
  const auto data = MakeDistinctProgram();
  const DataViewTable table = DataViewTable::Build(*data, {}, FALSE, 0);
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 1000, 89), 10).empty());
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 1000, 1000), 0).empty());
  EXPECT_TRUE(DataViewPrintLayout::Layout(table, CRect(0, 0, 0, 1000), 10).empty());
}

}  // namespace
