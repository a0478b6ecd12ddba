// What the status fields show for a program and which slot buttons change.
#include <gtest/gtest.h>

#include "mainwnd/LanguageTexts.h"
#include "mainwnd/StatusText.h"
#include "model/DataDefine.h"

namespace {

struct Case {
  int program;
  const char* name;
  int current;
  bool chinese;
  const char* number;     // 1147
  const char* shownName;  // 1146
  const char* preset;     // 1145
  int newCurrent, uncheck, check;
};

const Case kCases[] = {
    // nothing selected
    {0, "", 0, false, "NULL", "NULL", "NULL", 0, 0, 0},
    {0, "Party", 3, false, "NULL", "NULL", "NULL", 0, 3, 0},
    // a program from the PC: its file title, and no current program
    {-1, "Evening.diazq", 4, false, "PC", "Evening.diazq", "PC", 0, 4, 0},
    {-1, "", 0, false, "PC", "", "PC", 0, 0, 0},
    // the six front-panel slots show the short default name
    {3, "", 0, false, "NULL", "Game", "NULL", 3, 0, 3},
    {3, "Party", 3, true, "NULL", "游戏", "NULL", 3, 0, 0},
    {6, "", 5, false, "NULL", "Multimedia", "NULL", 6, 5, 6},
    // the others count from 1 again and show the device's name, trimmed
    {9, "  Party  ", 3, false, "3", "Party", "Karaoke 3(KA3)", 9, 3, 9},
    {9, "               ", 9, true, "3", "NULL", "卡拉OK 三(KA3)", 9, 0, 0},
    {24, "Late", 0, false, "18", "Late", "Multimedia 3(MM3)", 24, 0, 24},
    // numbers the device cannot hold show no program
    {25, "Ghost", 5, false, "NULL", "NULL", "NULL", 0, 5, 0},
    {255, "Ghost", 0, false, "NULL", "NULL", "NULL", 0, 0, 0},
    {-2, "Ghost", 7, false, "NULL", "NULL", "NULL", 0, 7, 0},
};

}  // namespace

TEST(StatusText, FieldsAndSlotButtonsByProgram) {
  for (const Case& c : kCases) {
    LanguageTexts::FillPresetNames(c.chinese);
    const StatusText::Display d = StatusText::For(c.program, c.name, c.current);
    SCOPED_TRACE(testing::Message() << "program " << c.program << " current " << c.current);
    EXPECT_EQ(d.number.str(), c.number);
    EXPECT_EQ(d.name.str(), c.shownName);
    EXPECT_EQ(d.preset.str(), c.preset);
    EXPECT_EQ(d.currentProgram, c.newCurrent);
    EXPECT_EQ(d.slotToUncheck, c.uncheck);
    EXPECT_EQ(d.slotToCheck, c.check);
  }
  for (CString& s : g_strPresetName) s.Empty();
}

// The name the window gives the current program elsewhere (the model, the live name field) is the
// one the status shows, without the status's "NULL".
TEST(StatusText, TheCurrentProgramGoesByTheNameItShows) {
  const struct {
    int program;
    const char* name;
    const char* goesBy;
  } cases[] = {{3, "Ignored", "Game"}, {9, "  Party  ", "Party"}, {9, "      ", ""},
               {-1, "Evening", ""},    {0, "Party", ""},         {25, "Ghost", ""}};
  LanguageTexts::FillPresetNames(false);
  for (const auto& c : cases)
    EXPECT_EQ(StatusText::For(c.program, c.name, 0).programName.str(), c.goesBy) << c.program;
  for (CString& s : g_strPresetName) s.Empty();
}
