// The data view's table: placement of every text, both echo modes, both languages, the lock
// overlay and the device-variant exceptions.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DataViewFixture.h"
#include "link/KTV_LockRecord.h"
#include "model/DataDefine.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTable.h"

namespace {

constexpr BOOL kEnglish = FALSE;
constexpr BOOL kChinese = TRUE;

// Moves the language first and gives defaults, so each test names only what it varies: English, no
// locks, variant 0.
DataViewTable Build(const CKTV_Data& data, BOOL chinese = kEnglish, const DataViewLocks& locks = {},
                    int variant = 0) {
  return DataViewTable::Build(data, locks, chinese, variant);
}

// ---------------------------------------------------------------------------------------------
// Shape and labels.

struct ShapeCase {
  bool stereo;
  BOOL chinese;
  int rows;
  const char* lastLabel;
  const char* firstTitle;
  const char* lastTitle;
};

// The echo mode alone decides the row count and the last label. The language changes only the
// texts.
TEST(DataViewTable, RowCountAndTitlesFollowEchoModeAndLanguage) {
  const ShapeCase cases[] = {
      {true, kEnglish, 85, "Right Echo POL", "Args", "BASS"},
      {true, kChinese, 85, "右回声相位", "参数", "超低"},
      {false, kEnglish, 80, "Left Echo Pol", "Args", "BASS"},
      {false, kChinese, 80, "左回声相位", "参数", "超低"},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.lastLabel);
    const auto data = MakeDistinctProgram(c.stereo);
    const DataViewTable table = Build(*data, c.chinese);
    EXPECT_EQ(c.rows, table.GetRowCount());
    EXPECT_EQ(12, table.GetColumnCount());
    EXPECT_EQ(CString(c.lastLabel), table.GetCell(c.rows - 1, 0));
    EXPECT_EQ(CString(c.firstTitle), table.GetColumnTitle(0));
    EXPECT_EQ(CString(c.lastTitle), table.GetColumnTitle(11));
    // Reading the row just past the end gives an empty text rather than failing.
    EXPECT_EQ(CString(), table.GetCell(c.rows, 0));
  }
}

// The expected labels keep their mixed case and spacing exactly as the view spells them ("EQ4
// GAIN" beside "EQ5 Gain"). A change of spelling therefore fails here.
TEST(DataViewTable, LabelsKeepTheirIrregularSpellings) {
  struct Label { int row; const char* english; const char* chinese; };
  const Label labels[] = {
      {0, "EQ1 MODE", "均衡1模式"},         {21, "EQ5 Gain", "均衡5增益"},
      {16, "EQ4 GAIN", "均衡4增益"},        {18, "EQ4 BW", "均衡4带宽"},
      {38, "EQ8 BW", "均衡8宽度"},          {43, "EQ9 BW", "均衡9宽度"},
      {44, "EQ9 QF/SLOPE", "均衡9Q值/斜率"}, {46, "POL", "相  位"},
      {47, "Delay", "延  时"},              {53, "Mute", "静  音"},
      {65, "Effect(Rev:Echo)", "效果(混响:回声)"}, {74, "Echo", "回声"},
  };
  const auto data = MakeDistinctProgram();
  const DataViewTable english = Build(*data, kEnglish);
  const DataViewTable chinese = Build(*data, kChinese);
  for (const Label& l : labels) {
    EXPECT_EQ(CString(l.english), english.GetCell(l.row, 0)) << l.row;
    EXPECT_EQ(CString(l.chinese), chinese.GetCell(l.row, 0)) << l.row;
  }
}

// ---------------------------------------------------------------------------------------------
// Which cells hold a value: 'x' a value, '.' empty, for columns 1..11 of each row.

const char* const kFilledCells[DataViewTable::STEREO_ROWS] = {
    // 0..24: every channel has bands 1..5.
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    // 25..34: the effect has no bands 6 and 7.
    "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx",
    "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx", "xx.xxxxxxxx",
    // 35..44: only the inputs have bands 8 and 9.
    "xx.........", "xx.........", "xx.........", "xx.........", "xx.........",
    "xx.........", "xx.........", "xx.........", "xx.........", "xx.........",
    "x..........",   // 45 feedback
    "xx.xxxxxxxx",   // 46 polarity
    "xx.xxxxxxxx",   // 47 delay
    "x..........",   // 48 mic master
    ".x.........",   // 49 music master
    "..x........",   // 50 effect master
    "...xxxxxxxx",   // 51 output volume
    "...xxxxxxxx",   // 52 master
    "xxxxxxxxxxx",   // 53 mute
    "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx", "xxxxxxxxxxx",
    "xx.xxxxxxxx",   // 60 threshold
    "xx.........",   // 61 noise gate
    "...xxxxxxxx", "...xxxxxxxx", "...xxxxxxxx", "...xxxxxxxx",   // 62..65 mix levels, ratio
    "...xxxxxxxx", "...xxxxxxxx", "...xxxxxxxx",                  // 66..68 mix polarities
    "..x........", "..x........", "..x........", "..x........", "..x........",   // 69..73 reverb
    "...........",   // 74 echo heading
    "..x........", "..x........", "..x........", "..x........", "..x........",   // 75..79
    "..x........", "..x........", "..x........", "..x........", "..x........",   // 80..84
};

// Both echo modes use the same map. The mono table reads only the first 80 rows of the map's 85.
TEST(DataViewTable, EveryValueLandsInItsRowAndColumnAndOtherCellsStayEmpty) {
  for (const bool stereo : {true, false}) {
    SCOPED_TRACE(stereo ? "stereo" : "mono");
    const auto data = MakeDistinctProgram(stereo);
    // Shelves show no bandwidth; parametric bands everywhere make every band row full.
    for (int b = 0; b < data->GetInRoute().GetMic(0)->GetEQ().GetSize() - 2; ++b) {
      data->GetInRoute().GetMic(0)->GetFilter(b)->SetType(CFilter::TYPE_PEQ);
      data->GetInRoute().GetMic(1)->GetFilter(b)->SetType(CFilter::TYPE_PEQ);
    }
    const DataViewTable table = Build(*data);
    // Column 0, the label, is skipped. Columns 1 to 11 line up with the map's characters 0 to 10.
    for (int row = 0; row < table.GetRowCount(); ++row)
      for (int column = 1; column < DataViewTable::COLUMNS; ++column)
        EXPECT_EQ(kFilledCells[row][column - 1] == 'x', !table.GetCell(row, column).IsEmpty())
            << "row " << row << " column " << column << " '" << table.GetCell(row, column).GetString() << "'";
  }
}

struct CellCase {
  int row;
  int column;
  const char* english;
  const char* chinese;
};

// Numbers and units read the same in both languages; only the words change. Output k sits in
// column 4+k. So output 2's threshold shows in column 6, output 3's inverted polarity in column 7,
// output 6's mute in column 10, and output 7's effect ratio of 0 as "0%:100%" in column 11.
TEST(DataViewTable, CellsShowTheValueTextsOfTheirChannelInEitherLanguage) {
  const CellCase cases[] = {
      {1, 1, "-3.5", "-3.5"},          {2, 1, "125", "125"},
      {0, 3, "PEQ", "参量均衡"},        {45, 1, " 3Level", " 3级"},
      {46, 1, "Pol-", "反相"},          {46, 2, "Pol+", "正相"},
      {47, 1, "0.500ms", "0.500ms"},   {47, 2, "30.0ms", "30.0ms"},
      {48, 1, "75%", "75%"},           {49, 2, "0%", "0%"},
      {53, 1, "On", "On"},             {53, 2, "Mute", "Mute"},
      {55, 1, "15000", "15000"},       {57, 1, "Link_Ril", "宁克"},
      {58, 1, "80", "80"},             {59, 1, "24dB/oct", "24dB/oct"},
      {60, 1, "0.0", "0.0"},           {61, 1, "-80.0", "-80.0"},
      {50, 3, "70%", "70%"},           {69, 3, "1.8S", "1.8S"},
      {72, 3, "0.05", "0.05"},         {75, 3, "168mS", "168mS"},
      {80, 3, "200mS", "200mS"},       {51, 4, "10%", "10%"},
      {51, 11, "17%", "17%"},          {47, 4, "10.0ms", "10.0ms"},
      {47, 11, "17.0ms", "17.0ms"},    {46, 7, "Pol-", "反相"},
      {60, 4, "OFF", "关闭"},          {60, 6, "19.9", "19.9"},
      {62, 9, "45%", "45%"},           {63, 9, "55%", "55%"},
      {64, 9, "65%", "65%"},           {65, 11, "0%:100%", "0%:100%"},
      {66, 8, "Pol+", "正相"},          {67, 8, "Pol-", "反相"},
      {68, 8, "Pol+", "正相"},          {51, 10, "0%", "0%"},
      {53, 10, "Mute", "Mute"},        {53, 9, "On", "On"},
      {54, 1, "BTWorth", "巴特沃斯"},   {56, 1, "12dB/oct", "12dB/oct"},
      {0, 1, "Lo_Shf", "低调"},        {3, 1, "", ""},   // a shelf has no bandwidth
      {4, 1, "6dB", "6dB"},
      {70, 3, "15mS", "15mS"},         {71, 3, "80%", "80%"},
      {73, 3, "Pol+", "正相"},          {76, 3, "7mS", "7mS"},
      {77, 3, "30%", "30%"},           {78, 3, "0.11", "0.11"},
      {79, 3, "Pol-", "反相"},          {81, 3, "9mS", "9mS"},
      {82, 3, "40%", "40%"},           {83, 3, "0.12", "0.12"},
      {84, 3, "Pol+", "正相"},
  };
  const auto data = MakeDistinctProgram();
  const DataViewTable english = Build(*data, kEnglish);
  const DataViewTable chinese = Build(*data, kChinese);
  for (const CellCase& c : cases) {
    EXPECT_EQ(CString(c.english), english.GetCell(c.row, c.column)) << c.row << "," << c.column;
    EXPECT_EQ(CString(c.chinese), chinese.GetCell(c.row, c.column)) << c.row << "," << c.column;
  }
}

// The master row, row 52, shows output 0's master in every output column. Muting that master turns
// the value into 0% everywhere.
TEST(DataViewTable, EveryOutputColumnShowsTheMasterOfOutputOne) {
  const auto data = MakeDistinctProgram();
  for (const bool off : {false, true}) {
    // The same data object is changed in place, so the second pass sees the mute turned on.
    data->GetOutRoute().GetOutput(0)->SetMasterMute(off ? TRUE : FALSE);
    const DataViewTable table = Build(*data);
    for (int column = DataViewTable::FIRST_OUTPUT_COLUMN; column < DataViewTable::COLUMNS; ++column)
      EXPECT_EQ(CString(off ? "0%" : "33%"), table.GetCell(52, column)) << column;
  }
}

// Building in the other language must leave the global language flag as it found it.
TEST(DataViewTable, BuildingInOneLanguageLeavesTheInterfaceLanguageAlone) {
  const auto data = MakeDistinctProgram();
  for (const BOOL current : {kEnglish, kChinese}) {
    g_bChinese = current;
    Build(*data, !current);
    EXPECT_EQ(current, g_bChinese.load());
  }
  // Reset to English so that tests run later start from the default.
  g_bChinese = FALSE;
}

// ---------------------------------------------------------------------------------------------
// Lock overlay: each flag alone locks exactly its cells, and only those.

enum class Group { Mic, Music, Effect, Output };

// An inclusive range of rows.
struct RowSpan {
  int first;
  int last;
};

struct LockCase {
  Group group;
  int flag;
  // Rows past the table's end are clipped in the test, so spans above 79 expect nothing in mono.
  std::vector<RowSpan> rows;   // empty: the flag covers nothing
};

// Builds a lock set with exactly one flag raised in one group.
DataViewLocks OneFlag(Group group, int flag) {
  DataViewLocks locks;
  switch (group) {
    case Group::Mic: locks.mic[flag] = 1; break;
    case Group::Music: locks.music[flag] = 1; break;
    case Group::Effect: locks.effect[flag] = 1; break;
    case Group::Output: locks.output[flag] = 1; break;
  }
  return locks;
}

// Each group locks only its own columns: mic 1, music 2, effect 3, and all eight outputs 4 to 11.
std::vector<int> ColumnsOf(Group group) {
  switch (group) {
    case Group::Mic: return {1};
    case Group::Music: return {2};
    case Group::Effect: return {3};
    case Group::Output: return {4, 5, 6, 7, 8, 9, 10, 11};
  }
  return {};
}

using Cell = std::pair<int, int>;

// Uses a's row count. Both tables come from the same data, so their row counts match.
std::set<Cell> ChangedCells(const DataViewTable& a, const DataViewTable& b) {
  std::set<Cell> changed;
  for (int row = 0; row < a.GetRowCount(); ++row)
    for (int column = 0; column < DataViewTable::COLUMNS; ++column)
      if (a.GetCell(row, column) != b.GetCell(row, column)) changed.insert({row, column});
  return changed;
}

// Each flag is listed with every row span it covers. An empty list means the flag changes no cell,
// so a stray effect would fail the test.
const LockCase kLockCases[] = {
    {Group::Mic, 0, {{61, 61}}},      {Group::Mic, 1, {{60, 60}}},   {Group::Mic, 2, {{54, 59}}},
    {Group::Mic, 3, {{46, 46}}},      {Group::Mic, 4, {{47, 47}}},   {Group::Mic, 5, {{0, 44}}},
    {Group::Mic, 6, {{48, 48}, {53, 53}}},                          {Group::Mic, 7, {{45, 45}}},
    {Group::Mic, 8, {}},
    {Group::Music, 0, {{61, 61}}},    {Group::Music, 1, {{60, 60}}}, {Group::Music, 2, {{54, 59}}},
    {Group::Music, 3, {{46, 46}}},    {Group::Music, 4, {{47, 47}}}, {Group::Music, 5, {{0, 44}}},
    {Group::Music, 6, {{49, 49}, {53, 53}}},                        {Group::Music, 7, {}},
    {Group::Effect, 0, {{84, 84}}},   {Group::Effect, 1, {{83, 83}}}, {Group::Effect, 2, {{82, 82}}},
    {Group::Effect, 3, {{81, 81}}},   {Group::Effect, 4, {{80, 80}}}, {Group::Effect, 5, {{79, 79}}},
    {Group::Effect, 6, {{78, 78}}},   {Group::Effect, 7, {{77, 77}}}, {Group::Effect, 8, {{76, 76}}},
    {Group::Effect, 9, {{75, 75}}},   {Group::Effect, 10, {{73, 73}}}, {Group::Effect, 11, {{72, 72}}},
    {Group::Effect, 12, {{71, 71}}},  {Group::Effect, 13, {{70, 70}}}, {Group::Effect, 14, {{69, 69}}},
    {Group::Effect, 15, {{54, 59}}},  {Group::Effect, 16, {{0, 24}}},
    {Group::Effect, 17, {{50, 50}, {53, 53}}},                       {Group::Effect, 18, {}},
    {Group::Output, 0, {{60, 60}}},   {Group::Output, 1, {{54, 59}}}, {Group::Output, 2, {}},
    {Group::Output, 3, {{64, 64}}},   {Group::Output, 4, {{62, 62}}}, {Group::Output, 5, {{63, 63}}},
    {Group::Output, 6, {{65, 65}}},   {Group::Output, 7, {{67, 67}}}, {Group::Output, 8, {{68, 68}}},
    {Group::Output, 9, {{66, 66}}},   {Group::Output, 10, {{46, 46}}}, {Group::Output, 11, {{47, 47}}},
    {Group::Output, 12, {{0, 34}}},
    // The output's own level and mute; the master row belongs to flag 14.
    {Group::Output, 13, {{51, 51}, {53, 53}}},
    {Group::Output, 14, {{52, 52}}},
    {Group::Output, 15, {}},
};

TEST(DataViewTable, EachLockFlagCoversExactlyItsCells) {
  for (const bool stereo : {true, false}) {
    const auto data = MakeDistinctProgram(stereo);
    const DataViewTable open = Build(*data);
    for (const LockCase& c : kLockCases) {
      SCOPED_TRACE(testing::Message() << (stereo ? "stereo" : "mono") << " group " << static_cast<int>(c.group)
                                      << " flag " << c.flag);
      const DataViewTable locked = Build(*data, kEnglish, OneFlag(c.group, c.flag));
      std::set<Cell> expected;
      // Expected cells are the span rows in the group's columns, stopping at the table's last row.
      for (const RowSpan& span : c.rows)
        for (int row = span.first; row <= span.last && row < open.GetRowCount(); ++row)
          for (const int column : ColumnsOf(c.group)) expected.insert({row, column});
      // Comparing the whole set catches both missing locks and extra locks.
      EXPECT_EQ(expected, ChangedCells(open, locked));
      for (const Cell& cell : expected) EXPECT_EQ(CString("Lock"), locked.GetCell(cell.first, cell.second));
    }
  }
}

TEST(DataViewTable, LockWordFollowsTheLanguage) {
  const auto data = MakeDistinctProgram();
  // Music flag 5 covers rows 0 to 44 in column 2. The Chinese lock word must appear there and must
  // not spill into the mic column.
  const DataViewTable table = Build(*data, kChinese, OneFlag(Group::Music, 5));
  EXPECT_EQ(CString("锁定"), table.GetCell(0, 2));
  EXPECT_EQ(CString("锁定"), table.GetCell(44, 2));
  EXPECT_NE(CString("锁定"), table.GetCell(0, 1));
}

// With every output flag set, variant 1 exempts columns 6 and 7 and variant 2 exempts columns 8
// and 9. An exempt column shows its normal value, while variants 0 and 3 exempt no column.
TEST(DataViewTable, DeviceVariantsKeepTheValuesOfTheirExemptOutputsButNeverTheMaster) {
  struct VariantCase { int variant; std::set<int> exemptColumns; };
  const VariantCase cases[] = {{0, {}}, {1, {6, 7}}, {2, {8, 9}}, {3, {}}};
  DataViewLocks all;
  for (int& flag : all.output) flag = 1;
  const auto data = MakeDistinctProgram();
  const DataViewTable open = Build(*data);
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.variant);
    const DataViewTable locked = Build(*data, kEnglish, all, c.variant);
    for (int column = DataViewTable::FIRST_OUTPUT_COLUMN; column < DataViewTable::COLUMNS; ++column) {
      const bool exempt = c.exemptColumns.count(column) > 0;
      // The chosen rows cover most output row groups. Row 52 is left out because the master
      // follows its own rule, checked below.
      for (const int row : {0, 34, 46, 47, 51, 53, 54, 59, 60, 62, 68})
        EXPECT_EQ(exempt ? open.GetCell(row, column) : CString("Lock"), locked.GetCell(row, column))
            << row << "," << column;
      // One value shown in every output column: locked is locked everywhere.
      EXPECT_EQ(CString("Lock"), locked.GetCell(52, column)) << column;
    }
  }
}

TEST(DataViewTable, RowColoursChangeAtTheBlockBoundaries) {
  struct ColourCase { int row; COLORREF background; };
  const ColourCase cases[] = {
      {0, RGB(255, 0, 0)},      {1, RGB(255, 0, 0)},      {2, RGB(0, 255, 0)},      {4, RGB(0, 255, 0)},
      {5, RGB(202, 202, 202)},  {10, RGB(128, 128, 128)}, {29, RGB(202, 202, 202)}, {30, RGB(128, 128, 255)},
      {35, RGB(202, 0, 202)},   {44, RGB(128, 128, 128)}, {45, RGB(0, 138, 0)},     {53, RGB(0, 138, 0)},
      {54, RGB(135, 156, 190)}, {57, RGB(190, 202, 220)}, {61, RGB(210, 106, 210)}, {62, RGB(94, 121, 168)},
      {68, RGB(94, 121, 168)},  {69, RGB(135, 156, 190)}, {74, RGB(210, 106, 210)}, {75, RGB(100, 100, 250)},
      {79, RGB(100, 100, 250)}, {80, RGB(135, 156, 190)}, {84, RGB(135, 156, 190)},
  };
  // RowBackground is static and depends only on the row number.
  for (const ColourCase& c : cases) EXPECT_EQ(c.background, DataViewTable::RowBackground(c.row)) << c.row;
}

// ---------------------------------------------------------------------------------------------
// Where the flags come from.

TEST(DataViewLocks, TakesEachGroupFromItsPlaceInTheRecordAndFromThePublishedFlags) {
  // The record starts zeroed, so only the flags set below are on.
  KTV_LockRecord record{};
  record.lockFlags[KTV_LockRecord::kMicFlags + 7] = TRUE;
  record.lockFlags[KTV_LockRecord::kEffectFlags + 18] = TRUE;
  record.lockFlags[KTV_LockRecord::kMusicFlags] = TRUE;
  record.lockFlags[KTV_LockRecord::kOutputFlags + 14] = TRUE;
  // A system flag belongs to none of the four groups, so it must not raise the count.
  record.lockFlags[KTV_LockRecord::kSystemFlags] = TRUE;
  const DataViewLocks fromRecord = DataViewLocks::FromRecord(record);
  int setCount = 0;
  for (const int flag : fromRecord.mic) setCount += flag != 0;
  for (const int flag : fromRecord.effect) setCount += flag != 0;
  for (const int flag : fromRecord.music) setCount += flag != 0;
  for (const int flag : fromRecord.output) setCount += flag != 0;
  EXPECT_EQ(4, setCount);
  EXPECT_TRUE(fromRecord.mic[7] && fromRecord.effect[18] && fromRecord.music[0] && fromRecord.output[14]);

  // The globals are restored before the checks, so a failing check can't leave locks set for other
  // tests.
  g_bLockMusic[5] = 1;
  g_bLockOutput[13] = 1;
  const DataViewLocks published = DataViewLocks::FromGlobals();
  g_bLockMusic[5] = 0;
  g_bLockOutput[13] = 0;
  EXPECT_TRUE(published.music[5] && published.output[13]);
  EXPECT_FALSE(published.mic[5] || published.output[14]);
}

}  // namespace
