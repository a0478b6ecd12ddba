// The export's proposed name, folder chain, sheet and texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "DataViewFixture.h"
#include "presets/DataViewExport.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTable.h"

namespace {

// Builds a std::tm that sets only the date and time fields. tm_year counts from 1900 and tm_mon
// from 0, so 2024-03-15 is stored as tm_year 124 and tm_mon 2. Every other field stays zero.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// The proposed name is the local time written as year, month, day, hour, minute and second, each
// zero-padded, followed by ".xlsx". For example, 2031-01-01 00:00:00 gives "20310101000000.xlsx".
TEST(DataViewExport, ProposesTheLocalDateAndTimeToTheSecond) {
  struct NameCase { std::tm time; const char* name; };
  const NameCase cases[] = {
      {LocalTime(2024, 3, 15, 9, 30, 5), "20240315093005.xlsx"},
      {LocalTime(1999, 12, 31, 23, 59, 59), "19991231235959.xlsx"},
      {LocalTime(2031, 1, 1, 0, 0, 0), "20310101000000.xlsx"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(CString(c.name), DataViewExport::DefaultFileName(c.time));
  // The current time can't be predicted, so only the shape is checked: 14 digits plus the 5
  // characters of ".xlsx" make 19.
  const CString now = DataViewExport::DefaultFileNameNow();
  EXPECT_EQ(19, now.GetLength());
  EXPECT_EQ(CString(".xlsx"), now.Right(5));
}

// TRUE picks the Chinese texts and FALSE the English ones. The path contains a space and a percent
// sign, and it must come back in the message exactly as given.
TEST(DataViewExport, DialogAndMessageTexts) {
  EXPECT_EQ(CString("导出"), DataViewExport::DialogTitle(TRUE));
  EXPECT_EQ(CString("Export"), DataViewExport::DialogTitle(FALSE));
  EXPECT_EQ(CString("导出文件保存于/tmp/a 100%.xlsx!"), DataViewExport::SavedMessage("/tmp/a 100%.xlsx", TRUE));
  EXPECT_EQ(CString("The export is saved in /tmp/a 100%.xlsx!"), DataViewExport::SavedMessage("/tmp/a 100%.xlsx", FALSE));
  // ProposedPath joins folder and name with '/'. An empty folder gives just the name, with no
  // leading slash.
  EXPECT_EQ(CString("/p/MusicFile/1.xlsx"), DataViewExport::ProposedPath("/p/MusicFile", "1.xlsx"));
  EXPECT_EQ(CString("1.xlsx"), DataViewExport::ProposedPath("", "1.xlsx"));
}

// FoldersToCreate lists every ancestor folder from the outermost inwards. With endsWithFile, the
// last path component is the file and is dropped. Without it, the whole path is a folder and is
// the last entry. The root itself never appears, so "/data.xlsx", a bare name and an empty path
// all give an empty list.
TEST(DataViewExport, CreatesEveryFolderBeforeTheFileOutermostFirst) {
  struct FolderCase { const char* path; bool endsWithFile; std::vector<CString> folders; };
  const FolderCase cases[] = {
      {"/home/u/new/data.xlsx", true, {"/home", "/home/u", "/home/u/new"}},
      {"/home/u/new", false, {"/home", "/home/u", "/home/u/new"}},
      {"rel/dir/data.xlsx", true, {"rel", "rel/dir"}},
      {"data.xlsx", true, {}},
      {"/data.xlsx", true, {}},
      {"", false, {}},
  };
  // Streaming the path into the failure message makes a failing case name itself.
  for (const FolderCase& c : cases)
    EXPECT_EQ(c.folders, DataViewExport::FoldersToCreate(c.path, c.endsWithFile)) << c.path;
}

TEST(DataViewExport, MakesTheMissingFolderChainAndSaysWhetherItIsThere) {
  namespace fs = std::filesystem;
  // A random suffix keeps parallel or repeated runs out of each other's folders. A leftover folder
  // with the same name is removed before the test starts.
  const fs::path root = fs::temp_directory_path() / ("dataview_export_" + std::to_string(std::random_device{}()));
  fs::remove_all(root);
  fs::create_directories(root);

  const fs::path file = root / "a" / "b" / "c" / "data.xlsx";
  // With endsWithFile true, the call makes a/b/c but leaves the file itself for the caller to
  // write.
  EXPECT_TRUE(DataViewExport::MakeSurePathExists(file.string(), true));
  EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "c"));
  EXPECT_FALSE(fs::exists(file));

  const fs::path folder = root / "x" / "y";
  EXPECT_TRUE(DataViewExport::MakeSurePathExists(folder.string(), false));
  EXPECT_TRUE(fs::is_directory(folder));

  // A plain file in the way: no folder can be made under it.
  std::ofstream(root / "plain") << "x";
  // "plain" is a regular file, so "plain/sub" can't be created and the call reports false.
  EXPECT_FALSE(DataViewExport::MakeSurePathExists((root / "plain" / "sub" / "data.xlsx").string(), true));
  // Only EXPECTs come before this line, so the cleanup still runs when a check fails.
  fs::remove_all(root);
}

// Both echo modes are checked, because the sheet must follow the table's row count, 85 in stereo
// and 80 in mono.
TEST(DataViewExport, SheetHoldsTheTitlesAndEveryRowAsShown) {
  for (const bool stereo : {true, false}) {
    const auto data = MakeDistinctProgram(stereo);
    DataViewLocks locks;
    // Effect flag 16 locks rows 0 to 24 of the effect column (column 3). So row 0 shows "Lock"
    // there, while row 74, the echo heading, stays empty.
    locks.effect[16] = 1;
    const DataViewTable table = DataViewTable::Build(*data, locks, FALSE, 0);
    const DataViewSheet sheet = DataViewExport::BuildSheet(table);
    EXPECT_EQ(CString("VornData"), sheet.name);
    const std::vector<CString> titles = {"Args", "MIC", "Music", "Effect", "FL", "FR",
                                         "SL",   "SR",  "BL",    "BR",     "C",  "BASS"};
    EXPECT_EQ(titles, sheet.columns);
    // The row count is asserted first, so the indexing below can never read past the sheet.
    ASSERT_EQ(stereo ? 85u : 80u, sheet.rows.size());
    EXPECT_EQ(CString("EQ1 MODE"), sheet.rows[0][0]);
    EXPECT_EQ(CString("Lock"), sheet.rows[0][3]);
    EXPECT_EQ(CString(""), sheet.rows[74][3]);
    // Every cell is compared with the table's own text, so the sheet copies what the view shows,
    // including the lock words.
    for (int r = 0; r < table.GetRowCount(); ++r) {
      ASSERT_EQ(12u, sheet.rows[static_cast<size_t>(r)].size());
      for (int c = 0; c < 12; ++c) EXPECT_EQ(table.GetCell(r, c), sheet.rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    }
  }
  const auto data = MakeDistinctProgram();
  // This build passes no locks and TRUE for Chinese. Only the column titles are checked, at both
  // ends.
  const DataViewSheet chinese = DataViewExport::BuildSheet(DataViewTable::Build(*data, {}, TRUE, 0));
  EXPECT_EQ(CString("参数"), chinese.columns[0]);
  EXPECT_EQ(CString("超低"), chinese.columns[11]);
}

}  // namespace
