// The shared text tables in both languages.
#include <gtest/gtest.h>

#include "mainwnd/LanguageTexts.h"
#include "model/DataDefine.h"

namespace {

// One entry of g_strText, with the text expected in each language.
struct Slot {
  int slot;
  const char* english;
  const char* chinese;
};

// The first and last slots, and the ones whose wording looks wrong but is what the dialogs show.
constexpr Slot kSlots[] = {
    {0, "Lock", "锁定"},
    {1, "Lock (Disconnected)", "锁定(未连机)"},
    {2, "Enter password(6 digit)", "请输入密码(6位)"},
    {48, "Modify password, please modify the lock data!", "密码修改成，请修改锁定数据！"},
    {77,
     "Info:After completing \"PASSWORD SETUP\",limit password must be entered into the lock interface next "
     "time.Please be sure remember the limit password of the device.Or the device can not be entered into the "
     "lock interface and change the locked parameters!",
     "提示:“设置密码”操作成功后，下次进入该机器的锁定界面将必须输入权限密码，所以务必记住该机器的权限密码！"
     "否则以后您将无法进入到该机器的锁定界面修改锁定参数！"},
    {80, "8.Link", "9.联调"},
    {90, "3.If you select item 5 and item 6,it only lock the related button operation on the device panel.",
     "3.在第5项和第6项如选择打“√”，只是锁定机器的面板相关按键操作。"},
    {91, "3.When you save the data,\"System Lock\"information will not be saved in the data group.",
     "3.保存数据时，“系统锁”信息不会保存到数据组中。"},
    {99, "10.Noise Gate", "10.噪声门"},
    {101, "Password setup failed", "密码设置失败"},
    {105, "17.REcho Damp", "17.右回声湿度"},
    {106, "18.REcho Polarity", "18.右回声相位"},
    {136, "4.Backlight", "4.背光灯设置"},
    {137, "4.Source Set", "4.音源设置"},
    {160, "Store all program to PC", "存储所有组数据到PC"},
    {161, "Recall all program from Device to PC", "存储所有组数据到PC"},
    {166, "Program Name is not empty", "组名称不能为空"},
};

struct Preset {
  int program;
  const char* english;
  const char* chinese;
};

// Programs are numbered from 1, and the test reads them from g_strPresetName at program - 1.
constexpr Preset kPresets[] = {
    {1, "Karaoke", "卡拉OK"},
    {6, "Multimedia", "多媒体"},
    {7, "Karaoke 1(KA1)", "卡拉OK 一(KA1)"},
    {9, "Karaoke 3(KA3)", "卡拉OK 三(KA3)"},
    {16, "Theater 1(TH1)", "电影 一(TH1)"},
    {24, "Multimedia 3(MM3)", "多媒体 三(MM3)"},
};

class LanguageTextsTest : public testing::Test {
protected:
  // FillTexts and FillPresetNames write shared global tables. Emptying them here means each test
  // starts with empty tables and cannot pass on texts left by an earlier test.
  void TearDown() override {
    for (CString& s : g_strText) s.Empty();
    for (CString& s : g_strPresetName) s.Empty();
    g_strLockText.Empty();
  }
};

}  // namespace

TEST_F(LanguageTextsTest, SlotsHoldTheirTextsInEachLanguage) {
  // Both languages are filled one after the other into the same tables, so every expected text
  // must also overwrite the other language's text.
  for (bool chinese : {false, true}) {
    LanguageTexts::FillTexts(chinese);
    for (const Slot& s : kSlots)
      EXPECT_EQ(g_strText[s.slot].str(), chinese ? s.chinese : s.english) << "slot " << s.slot << " " << chinese;
    EXPECT_EQ(g_strLockText.str(), chinese ? "锁定" : "Lock");
  }
}

TEST_F(LanguageTextsTest, EveryFilledSlotHasATextAndTheUnfilledOneStaysEmpty) {
  // A marker placed in the unfilled slot must survive both fills, which shows FillTexts never
  // writes that slot.
  g_strText[LanguageTexts::kUnfilledSlot] = "left by somebody else";
  for (bool chinese : {true, false}) {
    LanguageTexts::FillTexts(chinese);
    for (int slot = 0; slot < TEXT_SLOTS; ++slot) {
      if (slot == LanguageTexts::kUnfilledSlot) continue;
      EXPECT_FALSE(g_strText[slot].IsEmpty()) << "slot " << slot << " " << chinese;
    }
    EXPECT_EQ(g_strText[LanguageTexts::kUnfilledSlot], "left by somebody else");
    EXPECT_TRUE(LanguageTexts::Text(LanguageTexts::kUnfilledSlot, chinese).IsEmpty());
  }
  // The English and Chinese tables are not crossed anywhere.
  for (int slot = 0; slot < TEXT_SLOTS; ++slot) {
    const CString english = LanguageTexts::Text(slot, false);
    // Every byte below 0x80 means each English text is plain ASCII, so no Chinese text has ended
    // up in the English table.
    for (unsigned char c : english.str()) EXPECT_LT(c, 0x80) << "slot " << slot;
  }
}

TEST_F(LanguageTextsTest, PresetNamesInEachLanguage) {
  for (bool chinese : {false, true}) {
    LanguageTexts::FillPresetNames(chinese);
    for (const Preset& p : kPresets)
      EXPECT_EQ(g_strPresetName[p.program - 1].str(), chinese ? p.chinese : p.english) << p.program;
    for (const CString& name : g_strPresetName) EXPECT_FALSE(name.IsEmpty());
  }
  // Programs 0 and 25 lie outside the accepted numbers and give an empty name rather than a
  // neighbouring entry.
  EXPECT_TRUE(LanguageTexts::PresetName(0, false).IsEmpty());
  EXPECT_TRUE(LanguageTexts::PresetName(25, true).IsEmpty());
}

TEST_F(LanguageTextsTest, LinkGroupLabelsAndSlotsOutsideTheTable) {
  EXPECT_EQ(LanguageTexts::LinkGroupLabel(1, true), "联调1");
  EXPECT_EQ(LanguageTexts::LinkGroupLabel(8, true), "联调8");
  EXPECT_EQ(LanguageTexts::LinkGroupLabel(3, false), "Link3");
  // Only groups 1 to 8 get a label. The numbers just outside, 0 and 9, return an empty text in
  // either language.
  EXPECT_TRUE(LanguageTexts::LinkGroupLabel(0, true).IsEmpty());
  EXPECT_TRUE(LanguageTexts::LinkGroupLabel(9, false).IsEmpty());
  // Slots -1 and TEXT_SLOTS, one step past each end of the table, return empty text.
  EXPECT_TRUE(LanguageTexts::Text(-1, false).IsEmpty());
  EXPECT_TRUE(LanguageTexts::Text(TEXT_SLOTS, true).IsEmpty());
}
