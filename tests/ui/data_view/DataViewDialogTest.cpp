// The data view offscreen, through its controls by id: the list against the program, closing,
// the printout read back from the PDF and the export read back by LibreOffice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/UiPlatform.h"
#include "presets/DataViewDlg.h"
#include "presets/DataViewExport.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTable.h"
#include "res/SabrelResources.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/RecordingPrintSink.h"
#include "tests/ui/docs_layer/ReadBack.h"
#include "tests/unit/dataview/DataViewFixture.h"

namespace {

constexpr BOOL kChinese = TRUE;
constexpr BOOL kEnglish = FALSE;
constexpr int kColumns = 12;

void ClearLocks() {
  std::fill(std::begin(g_bLockMic), std::end(g_bLockMic), 0);
  std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
  std::fill(std::begin(g_bLockMusic), std::end(g_bLockMusic), 0);
  std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
}

// A band set of the music input and the master locked: the lock word over values that differ.
void LockMusicBandsAndMaster() {
  g_bLockMusic[5] = 1;
  g_bLockOutput[14] = 1;
}

CDataViewDlg* ModalDataView() { return ActiveModal<CDataViewDlg>(); }

std::vector<std::vector<std::string>> ListTexts(CListCtrl& list) {
  std::vector<std::vector<std::string>> rows(1);
  for (int c = 0; c < list.GetColumnCount(); ++c) rows[0].push_back(list.GetColumnHeading(c).str());
  for (int r = 0; r < list.GetItemCount(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < list.GetColumnCount(); ++c) rows.back().push_back(list.GetItemText(r, c).str());
  }
  return rows;
}

// LibreOffice's CSV: fields quoted only where needed, quotes doubled inside.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (quoted) {
      if (ch != '"') field += ch;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',' || ch == '\n') {
      row.push_back(field);
      field.clear();
      if (ch == '\n') rows.push_back(std::move(row)), row.clear();
    } else if (ch != '\r') {
      field += ch;
    }
  }
  return rows;
}

std::string CollapseSpaces(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != ' ' || out.empty() || out.back() != ' ') out += ch;
  return out;
}

std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = page.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(CollapseSpaces(page.substr(start, end - start)));
  lines.push_back(CollapseSpaces(page.substr(start)));
  return lines;
}

// Whether the line holds the cells, non-empty ones, in order.
bool LineHoldsRow(const std::string& line, const std::vector<std::string>& cells) {
  size_t at = 0;
  for (const std::string& cell : cells) {
    if (cell.empty()) continue;
    at = line.find(CollapseSpaces(cell), at);
    if (at == std::string::npos) return false;
    at += CollapseSpaces(cell).size();
  }
  return true;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DataViewDialog : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    CurrentPrintSettings() = PrintSettings();
    ClearLocks();
    g_nDeviceVariant = 0;
  }
  void TearDown() override {
    if (dialog && dialog->GetSafeHwnd()) dialog->DestroyWindow();
    PumpMessages();
    ClearLocks();
    g_nDeviceVariant = 0;
    g_bChinese = TRUE;
  }
  // Opens the view on the program as the main window does, without the modal loop.
  void Open(BOOL chinese, bool stereo = true) {
    g_bChinese = chinese;
    data = MakeDistinctProgram(stereo);
    dialog = std::make_unique<CDataViewDlg>();
    dialog->m_pData = data.get();
    dialog->m_bStereoEcho = data->GetStereoEcho() ? TRUE : FALSE;
    ASSERT_TRUE(dialog->Create(CDataViewDlg::IDD));
    dialog->ShowWindow(SW_SHOW);
    PumpMessages();
  }
  void Click(int id) { QTest::mouseClick(dialog->GetDlgItem(id)->GetSafeHwnd(), Qt::LeftButton); }
  CListCtrl& List() { return dialog->m_list; }
  std::string InBuildFolder(const char* name) const { return BuildOutputPath(name).GetString(); }

  std::unique_ptr<CKTV_Data> data;
  std::unique_ptr<CDataViewDlg> dialog;
  RecordingMessageSink messages;
  RecordingPrintSink printSink;
  QTemporaryDir folder;
};

// ---- the list -------------------------------------------------------------------------------

struct ShapeCase {
  BOOL chinese;
  bool stereo;
  int rows;
  const char* caption;
  const char* buttons[3];  // print, close, export
  const char* lockWord;
};

TEST_F(DataViewDialog, ShowsTheProgramsTableWithTitlesWidthsColoursAndTextsOfTheLanguage) {
  const ShapeCase cases[] = {
      {kChinese, true, 85, "参数值显示", {"打印", "关闭", "导出Excel"}, "锁定"},
      {kEnglish, true, 85, "Data View", {"print", "close", "Export Excel"}, "Lock"},
      {kChinese, false, 80, "参数值显示", {"打印", "关闭", "导出Excel"}, "锁定"},
      {kEnglish, false, 80, "Data View", {"print", "close", "Export Excel"}, "Lock"},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + (c.stereo ? " stereo" : " mono"));
    LockMusicBandsAndMaster();
    Open(c.chinese, c.stereo);
    EXPECT_EQ(dialog->GetWindowText(), c.caption);
    EXPECT_EQ(dialog->GetIcon(TRUE), LoadIcon(128));
    EXPECT_EQ(dialog->GetDlgItem(1366)->GetWindowText(), c.buttons[0]);
    EXPECT_EQ(dialog->GetDlgItem(1368)->GetWindowText(), c.buttons[1]);
    EXPECT_EQ(dialog->GetDlgItem(1369)->GetWindowText(), c.buttons[2]);
    EXPECT_EQ(List().GetExtendedStyle() & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
              DWORD(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT));
    EXPECT_EQ(dialog->m_nMicCount, 2);
    EXPECT_EQ(dialog->m_nOutCount, 8);

    const DataViewTable table = DataViewTable::Build(*data, DataViewLocks::FromGlobals(), c.chinese, 0);
    ASSERT_EQ(List().GetColumnCount(), kColumns);
    ASSERT_EQ(List().GetItemCount(), c.rows);
    for (int col = 0; col < kColumns; ++col) {
      EXPECT_EQ(List().GetColumnHeading(col), table.GetColumnTitle(col)) << col;
      EXPECT_EQ(List().GetColumnWidth(col), table.GetColumnWidth(col)) << col;
    }
    for (int row = 0; row < c.rows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        EXPECT_EQ(List().GetItemText(row, col), table.GetCell(row, col)) << row << "," << col;
        COLORREF text = 0, back = 0;
        dialog->m_list.GetCellColors(row, col, text, back);
        EXPECT_EQ(text, RGB(0, 0, 0));
        EXPECT_EQ(back, DataViewTable::RowBackground(row)) << row;
      }
    }
    // The published lock flags reach the list: the music bands and the master read the lock word,
    // the microphone's bands and the output's own level keep their values.
    EXPECT_EQ(List().GetItemText(0, 2), c.lockWord);
    EXPECT_EQ(List().GetItemText(44, 2), c.lockWord);
    EXPECT_NE(List().GetItemText(0, 1), c.lockWord);
    EXPECT_EQ(List().GetItemText(52, 11), c.lockWord);
    EXPECT_EQ(List().GetItemText(51, 4), "10%");
    // A delay code of 65535 lies past the delay control's range: shown as its limit, as there.
    EXPECT_EQ(List().GetItemText(47, 2), "30.0ms");
    EXPECT_EQ(List().GetItemText(74, 3), "");
    dialog->DestroyWindow();
    ClearLocks();
  }
}

TEST_F(DataViewDialog, TheDeviceVariantKeepsTheValuesOfItsOutputs) {
  std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 1);
  g_nDeviceVariant = 2;
  Open(kEnglish);
  for (int col = 4; col < kColumns; ++col) {
    const bool exempt = col == 8 || col == 9;
    EXPECT_EQ(List().GetItemText(47, col) == "Lock", !exempt) << col;
  }
}

// Every column is inserted centred: a short value stands in the middle of its cell, while the
// labels of the first column start on the left.
TEST_F(DataViewDialog, ValuesStandCentredInTheirCells) {
  Open(kEnglish);
  auto* tree = qobject_cast<QTreeWidget*>(List().GetSafeHwnd());
  ASSERT_NE(tree, nullptr);
  const QImage image = tree->viewport()->grab().toImage();
  const COLORREF background = DataViewTable::RowBackground(0);
  // Where the first and last pixel that is not the row's background lie in a cell, across it.
  auto inkSpan = [&](int column) {
    const QRect cell = tree->visualRect(tree->model()->index(0, column));
    int first = -1, last = -1;
    for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
      for (int y = cell.top() + 1; y < cell.bottom() - 1; ++y)
        if (RGB(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))) != background) {
          if (first < 0) first = x - cell.left();
          last = x - cell.left();
        }
    return std::make_pair(first, cell.width() - 1 - last);
  };
  ASSERT_EQ(List().GetItemText(0, 3), "PEQ");
  const auto [left, right] = inkSpan(3);
  ASSERT_GE(left, 0) << "the value is drawn";
  EXPECT_LE(std::abs(left - right), 3) << left << " " << right;
  const auto [labelLeft, labelRight] = inkSpan(0);
  EXPECT_LT(labelLeft, labelRight);
}

// ---- closing --------------------------------------------------------------------------------

TEST_F(DataViewDialog, TheCloseButtonEndsTheViewAsOkAndEscapeAsCancel) {
  g_bChinese = kEnglish;
  const auto program = MakeDistinctProgram();
  struct CloseCase {
    std::function<void(CDataViewDlg&)> close;
    INT_PTR result;
  };
  const CloseCase cases[] = {
      {[](CDataViewDlg& d) { QTest::mouseClick(d.GetDlgItem(1368)->GetSafeHwnd(), Qt::LeftButton); }, IDOK},
      {[](CDataViewDlg& d) { QTest::keyClick(d.m_list.GetSafeHwnd(), Qt::Key_Escape); }, IDCANCEL},
  };
  for (const CloseCase& c : cases) {
    CDataViewDlg view;
    view.m_pData = program.get();
    view.m_bStereoEcho = TRUE;
    WhenModal([&] { return ModalDataView() == &view; }, [&] { c.close(view); });
    EXPECT_EQ(view.DoModal(), c.result);
  }
  EXPECT_TRUE(messages.Texts().empty());
}

// The main window's data-view button shows its own program, modally.
TEST_F(DataViewDialog, TheMainWindowsButtonOpensTheViewOnItsProgram) {
  InitLinkBuffers();
  g_bChinese = kEnglish;
  CSabrelDlg window;
  ASSERT_TRUE(window.Create(CSabrelDlg::IDD));
  window.ShowWindow(SW_SHOW);
  PumpMessages();
  window.m_Data.SetStereoEcho(0);
  window.m_Data.GetOutRoute().GetOutput(0)->SetMasterVolume(0);
  CKTV_Data* shown = nullptr;
  CString exportFolder;
  int rows = 0;
  CString master;
  WhenModal([] { return ModalDataView() != nullptr; },
            [&] {
              CDataViewDlg* view = ModalDataView();
              shown = view->m_pData;
              exportFolder = view->m_strFolder;
              rows = view->m_list.GetItemCount();
              master = view->m_list.GetItemText(52, 7);
              view->SendMessage(WM_COMMAND, MAKEWPARAM(1368, BN_CLICKED),
                                reinterpret_cast<LPARAM>(view->GetDlgItem(1368)));
            });
  QTest::mouseClick(window.GetDlgItem(1167)->GetSafeHwnd(), Qt::LeftButton);
  EXPECT_EQ(shown, &window.m_Data);
  EXPECT_EQ(exportFolder, window.GetPresetFolder());
  EXPECT_EQ(rows, 80);
  EXPECT_EQ(master, "0%");
  window.DestroyWindow();
}

// ---- printing -------------------------------------------------------------------------------

// Every page carries the view's title, its number of the count, the titles and the date and time
// of printing; every row's values stand on one line, the rows in order across the pages.
void ExpectPrintout(const std::string& pdf, CListCtrl& list, BOOL chinese) {
  const QRegularExpression printTime(R"(\b20\d\d-[01]\d-[0-3]\d [0-2]\d:[0-5]\d:[0-5]\d\b)");
  const std::vector<std::string> pages = PdfPages(pdf);
  ASSERT_GE(pages.size(), 2u);
  const int count = static_cast<int>(pages.size());
  EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(count));
  const std::vector<std::vector<std::string>> texts = ListTexts(list);
  for (int p = 1; p <= count; ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const std::string& page = pages[static_cast<size_t>(p - 1)];
    EXPECT_TRUE(Has(page, chinese ? "参数值显示" : "Data View"));
    EXPECT_TRUE(Has(page, "Page " + std::to_string(p) + " of " + std::to_string(count)));
    EXPECT_TRUE(printTime.match(QString::fromStdString(page)).hasMatch());
    for (const char* sample : {"This is the report", "Multiline!", "Just a huar", "eventually multiline"})
      EXPECT_FALSE(Has(page, sample)) << sample;
    EXPECT_TRUE(LineHoldsRow(CollapseSpaces(page), texts[0])) << "titles";
  }
  int page = 0;
  size_t line = 0;
  std::vector<std::string> lines = Lines(pages[0]);
  for (size_t row = 1; row < texts.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row - 1));
    while (page < count && (line >= lines.size() || !LineHoldsRow(lines[line], texts[row]))) {
      if (++line >= lines.size() && ++page < count) lines = Lines(pages[static_cast<size_t>(page)]), line = 0;
    }
    ASSERT_LT(page, count) << "not found after the row before";
    ++line;
  }
  EXPECT_EQ(page, count - 1) << "the last row is on the last page";
}

TEST_F(DataViewDialog, PrintsTheListAsShownWithTheHeaderFooterAndPageCount) {
  LockMusicBandsAndMaster();
  Open(kEnglish);
  const std::string pdf = folder.filePath("english.pdf").toStdString();
  printSink.QueuePrintToFile(CString(pdf));
  Click(1366);
  ASSERT_EQ(printSink.PrintRequests().size(), 1u);
  ExpectPrintout(pdf, List(), kEnglish);
  EXPECT_TRUE(messages.Texts().empty());

  // Cancelled: no file and no message.
  printSink.QueueCancel();
  Click(1366);
  EXPECT_EQ(printSink.PrintRequests().size(), 2u);
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"english.pdf"});
  EXPECT_TRUE(messages.Texts().empty());
}

// In each language the widest text of a column, "参量均衡", "巴特沃斯" or "12dB/oct" among them,
// stands clear of its cell's lines on either side, as every text does.
TEST_F(DataViewDialog, EveryTextOfThePrintoutStandsClearOfItsCellsLines) {
  // At 96 dots per inch, the printout's own unit: about a millimetre.
  constexpr int kLeastClearDots = 4;
  for (BOOL chinese : {kChinese, kEnglish}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    Open(chinese);
    const std::string pdf = folder.filePath(chinese ? "chinese.pdf" : "english.pdf").toStdString();
    printSink.QueuePrintToFile(CString(pdf));
    Click(1366);
    const std::vector<QImage> pages = PdfPageImages(pdf, 96);
    ASSERT_GE(pages.size(), 2u);
    for (size_t p = 0; p < pages.size(); ++p) EXPECT_GE(NarrowestCellRoom(pages[p]), kLeastClearDots) << "page " << p + 1;
    dialog->DestroyWindow();
  }
}

// ---- the export -----------------------------------------------------------------------------

void ExpectWorkbookHoldsTheList(const std::string& path, CListCtrl& list) {
  const auto sheets = SheetsAsCsv(path);
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_TRUE(sheets.count("VornData"));
  EXPECT_EQ(ParseCsv(sheets.at("VornData")), ListTexts(list));
}

TEST_F(DataViewDialog, ExportsTheListCellForCellIntoANewFolderChain) {
  Open(kEnglish, false);
  dialog->m_strFolder = CString(folder.filePath("MusicFile").toStdString());
  const std::string path = folder.filePath("made/for/it/mono.xlsx").toStdString();
  messages.QueueFileAnswer(CString(path));
  const CString before = DataViewExport::DefaultFileNameNow();
  Click(1369);
  const CString after = DataViewExport::DefaultFileNameNow();

  ASSERT_EQ(messages.FileDialogs().size(), 1u);
  const FileDialogRequest asked = messages.FileDialogs()[0];
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.title, "Export");
  EXPECT_EQ(asked.filter, "Excel(*.xlsx)|*.xlsx||");
  EXPECT_EQ(asked.defaultExt, ".xlsx");
  EXPECT_EQ(asked.flags, DWORD(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
  // The local date and time of the export, to the second, in the preset folder, made for it.
  const CString inFolder = dialog->m_strFolder + "/";
  EXPECT_LE((inFolder + before).str(), asked.path.str());
  EXPECT_LE(asked.path.str(), (inFolder + after).str());
  EXPECT_TRUE(std::filesystem::is_directory(dialog->m_strFolder.str()));

  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0], CString("The export is saved in ") + path.c_str() + "!");
  EXPECT_EQ(FolderEntries(folder.filePath("made/for/it").toStdString()), std::vector<std::string>{"mono.xlsx"});
  ASSERT_EQ(List().GetItemCount(), 80);
  ExpectWorkbookHoldsTheList(path, List());
}

TEST_F(DataViewDialog, ACancelledChoiceOrAnEmptyListWritesNothingAndSaysNothing) {
  Open(kChinese);
  messages.QueueFileAnswer("");
  Click(1369);
  ASSERT_EQ(messages.FileDialogs().size(), 1u);
  EXPECT_EQ(messages.FileDialogs()[0].title, "导出");

  List().DeleteAllItems();
  messages.QueueFileAnswer(CString(folder.filePath("never.xlsx").toStdString()));
  Click(1369);
  EXPECT_EQ(messages.FileDialogs().size(), 1u) << "no dialog for an empty list";
  EXPECT_TRUE(messages.Texts().empty());
  EXPECT_TRUE(FolderEntries(folder.path().toStdString()).empty());
}

// A cell no sheet can hold makes the workbook fail: the old file stays whole, nothing is left
// beside it, and the user is told; a new file says why, in the interface's language.
TEST_F(DataViewDialog, AFailedExportKeepsTheOldFileAndSaysSo) {
  for (BOOL chinese : {kEnglish, kChinese}) {
  SCOPED_TRACE(chinese ? "Chinese" : "English");
  messages.Clear();
  for (const std::string& entry : FolderEntries(folder.path().toStdString()))
    std::filesystem::remove(folder.filePath(QString::fromStdString(entry)).toStdString());
  Open(chinese);
  List().SetItemText(3, 5, CString('x', 40000));
  const std::string old = folder.filePath("old.xlsx").toStdString();
  FILE* f = std::fopen(old.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("the export before", f);
  std::fclose(f);

  messages.QueueFileAnswer(CString(old));
  messages.SetAnswer(IDYES);
  Click(1369);
  messages.SetAnswer(IDOK);
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(messages.Texts()[0], ReplaceFileQuestion("old.xlsx"));
  const std::string replacing = messages.Texts()[1].str();
  EXPECT_EQ(FileBytes(old), "the export before");

  messages.Clear();
  messages.QueueFileAnswer(CString(folder.filePath("new.xlsx").toStdString()));
  Click(1369);
  ASSERT_EQ(messages.Texts().size(), 1u);
  const std::string reason = messages.Texts()[0].str();
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(Has(reason, "导出文件保存于"));
  // Replacing a file, the overwrite message comes first and the writer's reason follows it.
  EXPECT_EQ(replacing, "覆盖文件时出错！\n" + reason);
  EXPECT_EQ(reason.rfind(chinese ? "表格中有无法写入的单元格。" : "A cell cannot be written to the sheet.", 0), 0u) << reason;
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"old.xlsx"});
  dialog->DestroyWindow();
  }
}

// ---- a file the system refuses ---------------------------------------------------------------

// The system refuses the printout's and the export's bytes part of the way through (the file grows
// past what the system allows, as on a full disk): each says so with the system's reason on a line
// of its own, in the interface's language, and leaves nothing behind.
TEST_F(DataViewDialog, APrintoutOrExportTheSystemRefusesSaysWhyInTheInterfacesLanguage) {
  struct Language {
    BOOL chinese;
    std::string notWritten, tooLarge;
  };
  const Language languages[] = {{kEnglish, "The file %s cannot be written.", std::strerror(EFBIG)},
                                {kChinese, "无法写入文件 %s。", "文件过大。"}};
  const BOOL platformLanguage = PlatformTextsChinese();
  for (const Language& language : languages) {
    SCOPED_TRACE(language.chinese ? "Chinese" : "English");
    SetPlatformTextsChinese(language.chinese);
    Open(language.chinese);
    messages.Clear();
    const std::string pdf = folder.filePath("refused.pdf").toStdString();
    const std::string workbook = folder.filePath("refused.xlsx").toStdString();
    printSink.QueuePrintToFile(CString(pdf));
    messages.QueueFileAnswer(CString(workbook));
    {
      const FileSizeLimit full(1024);
      Click(1366);
      Click(1369);
    }
    const auto said = [&](const std::string& path) {
      return CString::Formatted(language.notWritten.c_str(), path.c_str()) + "\n" + language.tooLarge.c_str();
    };
    EXPECT_EQ(messages.Texts(), (std::vector<CString>{said(pdf), said(workbook)}));
    EXPECT_TRUE(FolderEntries(folder.path().toStdString()).empty());
    dialog->DestroyWindow();
  }
  SetPlatformTextsChinese(platformLanguage);
}

// ---- what the build folder keeps ------------------------------------------------------------

// A program with non-default values and locks, in the default language: its export, its printout
// and a picture of the view, each checked.
TEST_F(DataViewDialog, LeavesTheExportThePrintoutAndAPictureInTheBuildFolder) {
  LockMusicBandsAndMaster();
  Open(kChinese);
  const std::string xlsx = InBuildFolder("data_view.xlsx");
  const std::string pdf = InBuildFolder("data_view.pdf");
  std::filesystem::remove(xlsx);
  std::filesystem::remove(pdf);

  messages.QueueFileAnswer(CString(xlsx));
  Click(1369);
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0], CString("导出文件保存于") + xlsx.c_str() + "!");
  ExpectWorkbookHoldsTheList(xlsx, List());

  printSink.QueuePrintToFile(CString(pdf));
  Click(1366);
  ExpectPrintout(pdf, List(), kChinese);

  const std::string picture = InBuildFolder("dialog_data_view.png");
  ASSERT_TRUE(dialog->SaveSnapshot(CString(picture)));
  EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
