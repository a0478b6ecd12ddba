#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

#include "ReadBack.h"
#include "platform/core/SystemReasonText.h"
#include "platform/docs/CListCtrlPrint.h"
#include "platform/docs/CPageSetupDialog.h"
#include "platform/docs/CPrintDialog.h"
#include "platform/docs/CPrinterDC.h"
#include "platform/docs/ListPagination.h"
#include "platform/docs/PageNumberText.h"
#include "platform/docs/QtPrintSink.h"
#include "platform/docs/QtPrinterSettings.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/UiPlatform.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/RecordingPrintSink.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- the print dialog ------------------------------------------------------------------------

// The dialog proposes its PDF file in the folder the settings name, not in the folder the program
// was started from.
TEST(QtPrintDialog, ProposesThePdfFileInTheSettingsFolder) {
  EnsureUiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PrintSettings settings;
  settings.pdfFolder = CString(folder.path().toStdString());
  QString proposed;
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      QMetaObject::invokeMethod(qApp, answer, Qt::QueuedConnection);
      return;
    }
    if (auto* name = dialog->findChild<QLineEdit*>("filename")) proposed = name->text();
    dialog->reject();
  };
  QMetaObject::invokeMethod(qApp, answer, Qt::QueuedConnection);
  QtPrintSink sink;
  EXPECT_FALSE(sink.ChoosePrinter(nullptr, 0, settings));
  EXPECT_EQ(proposed, folder.path() + "/print.pdf");
}

// ---- pagination and page-number texts, without a printer -----------------------------------

struct PaginationCase {
  int pageHeight, header, title, footer, row, rows;
  int rowsPerPage, pages;
  int lastPageFirstRow, lastPageRows;
};

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, RowsFallOntoPagesWholeAndEveryRowOnce) {
  const PaginationCase& c = GetParam();
  const ListPagination p(c.pageHeight, c.header, c.title, c.footer, c.row, c.rows);
  EXPECT_EQ(p.RowsPerPage(), c.rowsPerPage);
  EXPECT_EQ(p.PageCount(), c.pages);
  EXPECT_EQ(p.FirstRow(c.pages), c.lastPageFirstRow);
  EXPECT_EQ(p.RowsOnPage(c.pages), c.lastPageRows);
  EXPECT_EQ(p.RowsOnPage(c.pages + 1), 0);
  EXPECT_EQ(p.RowsOnPage(0), 0);
  int total = 0;
  for (int page = 1; page <= p.PageCount(); ++page) total += p.RowsOnPage(page);
  EXPECT_EQ(total, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pagination,
    ::testing::Values(
        // 1000 high, 100 taken: 900 / 20 = 45 rows a page.
        PaginationCase{1000, 50, 20, 30, 20, 45, 45, 1, 0, 45},      // exactly one page
        PaginationCase{1000, 50, 20, 30, 20, 46, 45, 2, 45, 1},      // one row more spills
        PaginationCase{1000, 50, 20, 30, 20, 85, 45, 2, 45, 40},     // the stereo data view
        PaginationCase{1000, 50, 20, 30, 20, 90, 45, 2, 45, 45},     // an exact multiple
        PaginationCase{1000, 50, 20, 30, 20, 0, 45, 1, 0, 0},        // no rows: the titles alone
        PaginationCase{100, 50, 20, 30, 20, 3, 1, 3, 2, 1},          // no room: a row a page
        PaginationCase{1000, 50, 20, 30, 0, 3, 1, 3, 2, 1}));        // a row of no height

struct PageNumberCase {
  const char* pattern;
  int page, count;
  const char* expected;
};

class PageNumber : public ::testing::TestWithParam<PageNumberCase> {};

TEST_P(PageNumber, FillsThePageAndTheCountAndNothingElse) {
  const PageNumberCase& c = GetParam();
  EXPECT_EQ(PageNumberText(c.pattern, c.page, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageNumber,
                         ::testing::Values(PageNumberCase{"Page %d of %d", 2, 3, "Page 2 of 3"},
                                           PageNumberCase{"第%d页 共%d页", 1, 12, "第1页 共12页"},
                                           PageNumberCase{"%d%%", 5, 9, "5%"},
                                           PageNumberCase{"%s %d %d %d", 1, 2, "%s 1 2 %d"},
                                           PageNumberCase{"no number", 1, 2, "no number"},
                                           PageNumberCase{"trailing %", 1, 2, "trailing %"}));

// ---- printing to PDF ------------------------------------------------------------------------

constexpr const char* kHeader = "This is the report of the file\r\nMultiline!\r\n";
constexpr const char* kFooter = "Just a huar for the footers\r\neventually multiline too ..";
constexpr int kColumns = 12;

class PrintToPdf : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    CurrentPrintSettings() = PrintSettings();
    ASSERT_TRUE(list.Create("SysListView32", "", LVS_REPORT, CRect(0, 0, 600, 400), nullptr, 1));
    const char* titles[kColumns] = {"参数", "话筒", "音乐", "效果", "左前", "右前",
                                    "左环", "右环", "左后", "右后", "中置", "超低"};
    for (int c = 0; c < kColumns; ++c) list.InsertColumn(c, titles[c], LVCFMT_CENTER, c == 0 ? 120 : 60);
  }
  void FillRows(int rows) {
    for (int r = 0; r < rows; ++r) {
      list.InsertItem(r, CString::Formatted("Row%02d", r));
      for (int c = 1; c < kColumns; ++c) list.SetItemText(r, c, CString::Formatted("%d.%dms", r, c));
    }
    list.SetItemText(3, 2, "锁定");
  }
  void Configure(CListCtrlPrint& job) {
    job.SetList(&list);
    job.SetHeaderText(kHeader);
    job.SetFooterText(kFooter);
    job.SetPageNumberText("Page %d of %d");
  }
  std::string Pdf(const char* name) const { return folder.filePath(name).toStdString(); }

  QTemporaryDir folder;
  CListCtrl list;
  RecordingPrintSink printSink;
  RecordingMessageSink messages;
};

// Which page each row was found on, from the PDF text.
int PageOfRow(const std::vector<std::string>& pages, int row) {
  for (size_t p = 0; p < pages.size(); ++p)
    if (Has(pages[p], CString::Formatted("Row%02d ", row).str())) return static_cast<int>(p) + 1;
  return 0;
}

TEST_F(PrintToPdf, EveryPageCarriesHeaderPageNumberTitlesAndFooterAndEveryRowPrintsOnce) {
  FillRows(85);
  printSink.QueuePrintToFile(CString(Pdf("list.pdf")));
  CListCtrlPrint job;
  Configure(job);
  ASSERT_TRUE(job.Print()) << job.GetErrorText().GetString();

  const std::vector<std::string> pages = PdfPages(Pdf("list.pdf"));
  ASSERT_GE(pages.size(), 2u);
  const int count = static_cast<int>(pages.size());
  EXPECT_EQ(PdfInfo(Pdf("list.pdf"), "Pages"), std::to_string(count));
  for (int p = 1; p <= count; ++p) {
    const std::string& text = pages[static_cast<size_t>(p - 1)];
    SCOPED_TRACE("page " + std::to_string(p));
    EXPECT_TRUE(Has(text, "This is the report of the file"));
    EXPECT_TRUE(Has(text, "Multiline!"));
    EXPECT_TRUE(Has(text, "Page " + std::to_string(p) + " of " + std::to_string(count)));
    EXPECT_TRUE(Has(text, "参数"));
    EXPECT_TRUE(Has(text, "超低"));
    EXPECT_TRUE(Has(text, "Just a huar for the footers"));
    EXPECT_TRUE(Has(text, "eventually multiline too .."));
    // The header comes first, the footer last.
    EXPECT_LT(text.find("Multiline!"), text.find("参数"));
    EXPECT_GT(text.find("eventually multiline"), text.rfind("ms"));
  }
  // Rows run in order over the pages, each whole: its last cell is on its line.
  int previousPage = 1;
  for (int r = 0; r < 85; ++r) {
    const int page = PageOfRow(pages, r);
    ASSERT_GE(page, previousPage) << "row " << r;
    EXPECT_TRUE(Has(pages[static_cast<size_t>(page - 1)], CString::Formatted("%d.11ms", r).str())) << "row " << r;
    previousPage = page;
  }
  EXPECT_EQ(PageOfRow(pages, 84), count);
  EXPECT_TRUE(Has(pages[0], "锁定"));
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PrintToPdf, APageRangePrintsThosePagesWithTheWholeCount) {
  FillRows(85);
  printSink.QueuePrintToFile(CString(Pdf("all.pdf")));
  CListCtrlPrint all;
  Configure(all);
  ASSERT_TRUE(all.Print());
  const int count = static_cast<int>(PdfPages(Pdf("all.pdf")).size());
  ASSERT_GE(count, 2);

  printSink.QueuePrintToFile(CString(Pdf("last.pdf")), count, count);
  CListCtrlPrint last;
  Configure(last);
  ASSERT_TRUE(last.Print());
  const std::vector<std::string> pages = PdfPages(Pdf("last.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "Page " + std::to_string(count) + " of " + std::to_string(count)));
  EXPECT_TRUE(Has(pages[0], "Row84 "));
  EXPECT_FALSE(Has(pages[0], "Row00 "));
}

TEST_F(PrintToPdf, AnEmptyListPrintsOnePageWithTitles) {
  printSink.QueuePrintToFile(CString(Pdf("empty.pdf")));
  CListCtrlPrint job;
  Configure(job);
  ASSERT_TRUE(job.Print());
  const std::vector<std::string> pages = PdfPages(Pdf("empty.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "Page 1 of 1"));
  EXPECT_TRUE(Has(pages[0], "中置"));
}

// The dialog offers the system's printers and starts from the last choice; cancelling prints
// nothing and says nothing.
TEST_F(PrintToPdf, TheDialogStartsFromTheLastChoiceAndCancelPrintsNothing) {
  FillRows(3);
  printSink.QueuePrintToFile(CString(Pdf("first.pdf")));
  CListCtrlPrint first;
  Configure(first);
  ASSERT_TRUE(first.Print());
  printSink.QueueCancel();
  CListCtrlPrint second;
  Configure(second);
  EXPECT_FALSE(second.Print());
  ASSERT_EQ(printSink.PrintRequests().size(), 2u);
  EXPECT_EQ(printSink.PrintRequests()[1].outputFile, CString(Pdf("first.pdf")));
  EXPECT_TRUE(printSink.PrintRequests()[1].allPages);
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"first.pdf"});
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PrintToPdf, AFileThatCannotBeWrittenIsReportedAndAnOldFileStays) {
  FillRows(3);
  printSink.QueuePrintToFile(CString(Pdf("missing/list.pdf")));
  CListCtrlPrint job;
  Configure(job);
  EXPECT_FALSE(job.Print());
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_TRUE(Has(messages.Texts()[0].str(), "missing/list.pdf"));

  // A range past the end of the document prints nothing, so the file there stays.
  FILE* f = std::fopen(Pdf("old.pdf").c_str(), "wb");
  std::fputs("old", f);
  std::fclose(f);
  printSink.QueuePrintToFile(CString(Pdf("old.pdf")), 5, 6);
  CListCtrlPrint past;
  Configure(past);
  EXPECT_FALSE(past.Print());
  EXPECT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(FileBytes(Pdf("old.pdf")), "old");
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"old.pdf"});
}

// The file system refuses the print's bytes part of the way through (a full disk): the failure is
// said as a failed export says it, the old file stays byte for byte and no temporary file is left,
// whatever the encoding of the file's name.
TEST_F(PrintToPdf, AWriteRefusedPartWayIsReportedAndTheOldFileStaysWhole) {
  FillRows(85);
  const std::string old = "%PDF-1.4\nthe report printed last week\n";
  for (const std::string& stem : NamesInEveryEncoding()) {
    const std::string name = stem + ".pdf";
    const std::string path = folder.path().toStdString() + "/" + name;
    SCOPED_TRACE(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(old.c_str(), f);
    std::fclose(f);
    messages.Clear();
    printSink.QueuePrintToFile(CString(path));
    CListCtrlPrint job;
    Configure(job);
    BOOL printed = TRUE;
    {
      const FileSizeLimit full(8 * 1024);
      printed = job.Print();
    }
    EXPECT_FALSE(printed);
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string said = messages.Texts()[0].str();
    EXPECT_TRUE(Has(said, path)) << said;
    EXPECT_TRUE(Has(said, SystemReasonText(EFBIG, PlatformTextsChinese()).str())) << said;
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{name});

    // With room again the same print replaces the old file with a whole document.
    printSink.QueuePrintToFile(CString(path));
    CListCtrlPrint again;
    Configure(again);
    ASSERT_TRUE(again.Print()) << again.GetErrorText().GetString();
    const std::string document = FileBytes(path);
    EXPECT_EQ(document.rfind("%PDF-", 0), 0u);
    EXPECT_NE(document.find("%%EOF"), std::string::npos);
    // The reader is handed names as text: it reads the document of the plain name.
    if (stem == "report") {
      EXPECT_GE(PdfPages(path).size(), 2u);
    }
    EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{name});
    std::remove(path.c_str());
  }
}

// What the dialogs choose reaches the printer and comes back unchanged.
TEST(PrinterSettings, SurviveTheTripThroughAPrinter) {
  EnsureUiApplication();
  PrintSettings pdf;
  pdf.outputFile = "/tmp/out.pdf";
  PrintSettings letter;
  letter.orientation = DMORIENT_LANDSCAPE;
  letter.paperSize = CSize(21590, 27940);
  letter.margins = CRect(500, 700, 900, 1100);
  letter.allPages = false;
  letter.fromPage = 2;
  letter.toPage = 4;
  letter.copies = 3;
  for (const PrintSettings& sent : {pdf, letter}) {
    QPrinter printer;
    ApplyToPrinter(sent, printer);
    PrintSettings back;
    ReadFromPrinter(printer, back);
    EXPECT_EQ(back.outputFile, sent.outputFile);
    EXPECT_EQ(back.orientation, sent.orientation);
    EXPECT_EQ(back.paperSize, sent.paperSize);
    EXPECT_EQ(back.margins, sent.margins);
    EXPECT_EQ(back.allPages, sent.allPages);
    EXPECT_EQ(back.copies, sent.copies);
    if (!sent.allPages) {
      EXPECT_EQ(std::make_pair(back.fromPage, back.toPage), std::make_pair(sent.fromPage, sent.toPage));
    }
  }
}

// ---- page setup and the printer DC ----------------------------------------------------------

TEST_F(PrintToPdf, PageSetupTurnsTheSheetForTheJobsThatFollow) {
  printSink.QueuePageAnswer([](PrintSettings& s) {
    s.orientation = DMORIENT_LANDSCAPE;
    s.margins = CRect(2000, 1500, 2000, 1500);
  });
  CPageSetupDialog setup;
  ASSERT_EQ(setup.DoModal(), IDOK);
  EXPECT_EQ(setup.GetPaperSize(), CSize(29700, 21000));
  // Margins that meet across the sheet are not taken; the last good setup stays.
  printSink.QueuePageAnswer([](PrintSettings& s) { s.margins = CRect(15000, 1000, 15000, 1000); });
  CPageSetupDialog refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(CurrentPrintSettings().margins, CRect(2000, 1500, 2000, 1500));

  printSink.QueuePrintToFile(CString(Pdf("landscape.pdf")));
  CPrintDialog dialog(FALSE);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(printSink.PrintRequests().back().orientation, DMORIENT_LANDSCAPE);
  auto dc = dialog.CreatePrinterDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(dc->IsPrinting());
  // A4 across, less 20 mm each side, at 96 units an inch.
  EXPECT_NEAR(dc->GetDeviceCaps(HORZRES), (297 - 40) * 96 / 25.4, 2);
  EXPECT_NEAR(dc->GetDeviceCaps(VERTRES), (210 - 30) * 96 / 25.4, 2);
  EXPECT_NEAR(dc->GetDeviceCaps(PHYSICALOFFSETX), 20 * 96 / 25.4, 1);

  ASSERT_GT(dc->StartDoc("drawn"), 0);
  for (int page = 1; page <= 3; ++page) {
    ASSERT_GT(dc->StartPage(), 0);
    dc->TextOut(10, 10, CString::Formatted("drawn page %d 中文", page));
    dc->Rectangle(0, 0, 200, 100);
    ASSERT_GT(dc->EndPage(), 0);
  }
  ASSERT_GT(dc->EndDoc(), 0);
  const std::vector<std::string> pages = PdfPages(Pdf("landscape.pdf"));
  ASSERT_EQ(pages.size(), 3u);
  for (int page = 1; page <= 3; ++page)
    EXPECT_TRUE(Has(pages[static_cast<size_t>(page - 1)], CString::Formatted("drawn page %d 中文", page).str()));
  EXPECT_TRUE(Has(PdfInfo(Pdf("landscape.pdf"), "Page size"), "842"));  // 297 mm in points, across
  EXPECT_TRUE(Has(PdfInfo(Pdf("landscape.pdf"), "Page size"), "x 595"));
}

// A job that ends without its document (aborted, its printer gone in the middle of it, or refused
// from the start) leaves the folder as it found it: no temporary file beside the target, whatever the
// encoding of the name, and the old file, if there was one, byte for byte.
class UnfinishedPrint : public PrintToPdf {
protected:
  struct Target {
    std::string name, path;
    bool existed;
  };
  // Each name in every encoding, with and without an old file of that name in the folder.
  std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const std::string& stem : NamesInEveryEncoding())
      for (bool existed : {true, false})
        targets.push_back({stem + ".pdf", folder.path().toStdString() + "/" + stem + ".pdf", existed});
    return targets;
  }
  static void Prepare(const Target& t) {
    if (!t.existed) return;
    FILE* f = std::fopen(t.path.c_str(), "wb");
    std::fputs(kOld, f);
    std::fclose(f);
  }
  void ExpectFolderAsItWas(const Target& t, const char* after) {
    EXPECT_EQ(FolderEntries(folder.path().toStdString()), t.existed ? std::vector<std::string>{t.name}
                                                                    : std::vector<std::string>{})
        << after;
    if (t.existed) {
      EXPECT_EQ(FileBytes(t.path), kOld) << after;
    }
  }
  static void Clear(const Target& t) { std::remove(t.path.c_str()); }

  static constexpr const char* kOld = "old";
};

TEST_F(UnfinishedPrint, AnAbortedJobLeavesTheFolderAsItWas) {
  for (const Target& t : Targets()) {
    SCOPED_TRACE(t.name + (t.existed ? " over an old file" : " as a new file"));
    Prepare(t);
    printSink.QueuePrintToFile(CString(t.path));
    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    {
      auto dc = dialog.CreatePrinterDC();
      ASSERT_GT(dc->StartDoc("abandoned"), 0);
      ASSERT_GT(dc->StartPage(), 0);
      dc->TextOut(0, 0, "half");
      EXPECT_GT(dc->AbortDoc(), 0);
      ExpectFolderAsItWas(t, "the abort");
      ASSERT_GT(dc->StartDoc("dropped"), 0);
    }  // destroyed in the middle of a job
    ExpectFolderAsItWas(t, "the printer's end in the middle of a job");
    Clear(t);
  }
}

// A PDF writer no painter can start on, as a driver that refuses the job.
class RefusingPdfWriter : public QPdfWriter {
public:
  using QPdfWriter::QPdfWriter;
  QPaintEngine* paintEngine() const override { return nullptr; }
};

TEST_F(UnfinishedPrint, AJobWhosePainterCannotStartLeavesTheFolderAsItWas) {
  for (const Target& t : Targets()) {
    SCOPED_TRACE(t.name + (t.existed ? " over an old file" : " as a new file"));
    Prepare(t);
    PrintSettings settings;
    settings.outputFile = CString(t.path);
    {
      CPrinterDC dc(settings, [](QIODevice* file) { return std::make_unique<RefusingPdfWriter>(file); });
      EXPECT_EQ(dc.StartDoc("refused"), SP_ERROR);
      EXPECT_TRUE(Has(dc.GetErrorText().str(), t.path)) << dc.GetErrorText().GetString();
      ExpectFolderAsItWas(t, "the refusal");
    }
    ExpectFolderAsItWas(t, "the printer's end");
    Clear(t);
  }
}

}  // namespace
