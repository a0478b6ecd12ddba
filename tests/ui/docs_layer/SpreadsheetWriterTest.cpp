/*
 * Tests SpreadsheetWriter by writing a workbook over an existing file and reading every sheet back
 * through LibreOffice as CSV. Each case runs the writer's call order, Open, then AddSheet, then
 * row and cell writes, then Close, inside the fixture's fresh temporary folder. The failure cases
 * check three things: the seeded old file keeps its exact bytes, the folder holds nothing but the
 * target, and the failure and system error report the first cause. Causes include a refused cell
 * or sheet name, a size limit that cuts the write short during Close, a writer never closed, a
 * missing folder and a folder standing at the target's path.
 */
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <string>

#include "ReadBack.h"
#include "platform/docs/SpreadsheetWriter.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Seeded at the target before each write, so any replacement or truncation shows up as a byte
// difference in FileBytes.
constexpr const char* kOldBytes = "the export that was there before";

// Each test gets its own empty temporary folder, so FolderEntries sees only what that test left.
class SpreadsheetWriterTest : public ::testing::Test {
protected:
  std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
  void PutOldFile(const std::string& path) {
    // Binary mode keeps the seeded bytes exactly equal to kOldBytes when FileBytes compares them
    // later.
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(kOldBytes, f);
    std::fclose(f);
  }
  QTemporaryDir folder;
};

// One conversion reads every sheet back: LibreOffice is slow to start.
TEST_F(SpreadsheetWriterTest, CellsReadBackExactlyByAnIndependentReaderAndReplaceTheOldFile) {
  const std::string path = Path("export.xlsx");
  PutOldFile(path);
  SpreadsheetWriter writer;
  ASSERT_TRUE(writer.Open(CString(path)));
  ASSERT_TRUE(writer.AddSheet("VornData"));
  ASSERT_TRUE(writer.WriteHeaderRow({"参数", "话筒", "Music"}));
  EXPECT_TRUE(writer.WriteRow(1, {"EQ1 MODE", "锁定", ""}));         // an empty cell stays empty
  EXPECT_TRUE(writer.WriteRow(2, {"a,b", "say \"hi\"", "=1+1"}));   // quoting; text, not a formula
  EXPECT_TRUE(writer.WriteString(3, 0, "-0.100ms"));
  EXPECT_TRUE(writer.WriteNumber(3, 1, 2.5));
  EXPECT_TRUE(writer.WriteString(4, 0, CString("bad \xff byte")));  // not UTF-8: one U+FFFD
  ASSERT_TRUE(writer.AddSheet("数据"));
  EXPECT_TRUE(writer.WriteNumber(0, 0, -12));
  ASSERT_TRUE(writer.Close()) << writer.GetErrorText().GetString();
  // The old file was replaced in place, and no temporary file is left beside it.
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"export.xlsx"});

  // SheetsAsCsv strips the "export-" prefix, so the keys are the sheet names themselves. Row 3 has
  // text in only two columns, yet it still ends with a comma because the header row made the sheet
  // three columns wide.
  const auto sheets = SheetsAsCsv(path);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets.at("VornData"),
            "参数,话筒,Music\n"
            "EQ1 MODE,锁定,\n"
            "\"a,b\",\"say \"\"hi\"\"\",=1+1\n"
            "-0.100ms,2.5,\n"
            "bad \xEF\xBF\xBD byte,,\n");
  EXPECT_EQ(sheets.at("数据"), "-12\n");
}

// The name becomes the test's suffix through the instantiation's name generator.
struct FailureCase {
  const char* name;
  std::function<BOOL(SpreadsheetWriter&)> failingStep;
};

class FailedWriting : public SpreadsheetWriterTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever fails, the file that was there stays byte for byte and no temporary file is left.
TEST_P(FailedWriting, KeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::string path = Path("export.xlsx");
  PutOldFile(path);
  {
    SpreadsheetWriter writer;
    ASSERT_TRUE(writer.Open(CString(path)));
    ASSERT_TRUE(writer.AddSheet("VornData"));
    ASSERT_TRUE(writer.WriteHeaderRow({"a", "b"}));
    // The step refused by the workbook must fail, set an error text and leave the system error at
    // zero.
    EXPECT_FALSE(GetParam().failingStep(writer));
    EXPECT_FALSE(writer.GetErrorText().IsEmpty());
    EXPECT_EQ(writer.GetSystemError(), 0) << "the workbook's own refusal, not the system's";
    // Later writes that work do not make a failed workbook good.
    EXPECT_TRUE(writer.WriteString(1, 0, "fine"));
    // The earlier refusal sticks: Close still fails and writes nothing.
    EXPECT_FALSE(writer.Close());
  }
  EXPECT_EQ(FileBytes(path), kOldBytes);
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"export.xlsx"});
}

// These are the format's limits. A cell holds at most 32767 characters, row indices run from 0 to
// 1048575, and a sheet name has at most 31 characters, is unique and has no slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWriting,
    ::testing::Values(
        FailureCase{"TextLongerThanACellHolds",
                    [](SpreadsheetWriter& w) { return w.WriteString(1, 1, CString('x', 32768)); }},
        FailureCase{"RowPastTheSheet", [](SpreadsheetWriter& w) { return w.WriteString(1048576, 0, "x"); }},
        FailureCase{"NegativeColumn", [](SpreadsheetWriter& w) { return w.WriteNumber(1, -1, 1.0); }},
        FailureCase{"NumberThatIsNotFinite", [](SpreadsheetWriter& w) { return w.WriteNumber(1, 1, std::numeric_limits<double>::infinity()); }},
        FailureCase{"SheetNameWithSlash", [](SpreadsheetWriter& w) { return w.AddSheet("a/b"); }},
        FailureCase{"SheetNameTaken", [](SpreadsheetWriter& w) { return w.AddSheet("VornData"); }},
        FailureCase{"SheetNameTooLong", [](SpreadsheetWriter& w) { return w.AddSheet(CString('s', 32)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The file system refuses the workbook's bytes part of the way through (a full disk): whatever the
// encoding of the file's name, the old file stays byte for byte and no temporary file is left.
TEST_F(SpreadsheetWriterTest, AWriteRefusedPartWayKeepsTheOldFileWhateverItsName) {
  // Each stem gets its own target, which is removed at the end of the loop so the next round's
  // FolderEntries sees only its own name.
  for (const std::string& stem : NamesInEveryEncoding()) {
    const std::string name = stem + ".xlsx";
    const std::string path = folder.path().toStdString() + "/" + name;
    SCOPED_TRACE(name);
    PutOldFile(path);
    SpreadsheetWriter writer;
    ASSERT_TRUE(writer.Open(CString(path)));
    ASSERT_TRUE(writer.AddSheet("VornData"));
    for (int row = 0; row < 200; ++row) ASSERT_TRUE(writer.WriteRow(row, {CString::Formatted("row %d", row), "话筒"}));
    BOOL closed = TRUE;
    {
      // The limit holds only while Close runs, because the block ends right after it. The test
      // relies on 200 rows making more than 1024 bytes.
      const FileSizeLimit full(1024);
      closed = writer.Close();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(writer.GetFailure(), SpreadsheetFailure::FileNotWritten);
    EXPECT_EQ(writer.GetSystemError(), EFBIG);
    EXPECT_EQ(FileBytes(path), kOldBytes);
    EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{name});
    std::remove(path.c_str());
  }
}

// The writer's destructor runs without Close, and it must neither replace the target nor leave a
// temporary file.
TEST_F(SpreadsheetWriterTest, AnAbandonedWorkbookKeepsTheOldFile) {
  const std::string path = Path("export.xlsx");
  PutOldFile(path);
  {
    SpreadsheetWriter writer;
    ASSERT_TRUE(writer.Open(CString(path)));
    ASSERT_TRUE(writer.AddSheet("VornData"));
    ASSERT_TRUE(writer.WriteString(0, 0, "new"));
  }  // never closed
  EXPECT_EQ(FileBytes(path), kOldBytes);
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"export.xlsx"});
}

TEST_F(SpreadsheetWriterTest, AFolderThatDoesNotExistFailsAtOnceAndWritesNothing) {
  SpreadsheetWriter writer;
  // Open fails at once, and the error text carries the path that was given.
  EXPECT_FALSE(writer.Open(CString(Path("missing/export.xlsx"))));
  EXPECT_NE(std::string(writer.GetErrorText()).find("missing/export.xlsx"), std::string::npos);
  EXPECT_EQ(writer.GetSystemError(), ENOENT);
  EXPECT_FALSE(writer.AddSheet("VornData"));
  EXPECT_FALSE(writer.Close());
  // The later calls fail too, but the first failure's errno is not overwritten.
  EXPECT_EQ(writer.GetSystemError(), ENOENT) << "the first failure's reason";
  EXPECT_TRUE(FolderEntries(folder.path().toStdString()).empty());
}

// The finished workbook cannot take the place of a folder of the target's name: the folder stays,
// with what it holds, and the system's reason is kept.
TEST_F(SpreadsheetWriterTest, AFolderInTheTargetsPlaceStaysAndTheSystemsReasonIsKept) {
  const std::string path = Path("export.xlsx");
  // The target's path becomes a folder with one child, so the folder cannot be empty when Close
  // tries to replace it.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path + "/inside")));
  SpreadsheetWriter writer;
  ASSERT_TRUE(writer.Open(CString(path)));
  ASSERT_TRUE(writer.AddSheet("VornData"));
  ASSERT_TRUE(writer.WriteString(0, 0, "new"));
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(writer.GetFailure(), SpreadsheetFailure::FileNotReplaced);
  EXPECT_EQ(writer.GetSystemError(), EISDIR);
  EXPECT_EQ(FolderEntries(folder.path().toStdString()), std::vector<std::string>{"export.xlsx"});
  EXPECT_EQ(FolderEntries(path), std::vector<std::string>{"inside"});
}

}  // namespace
