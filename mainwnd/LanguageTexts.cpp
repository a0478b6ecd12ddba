/*
 * Holds two constant tables of English and Chinese pairs, one per text slot and one per program
 * slot, plus the lock word and the link-group word. Every lookup picks one side of a pair with
 * Bilingual::In and turns it into a CString, and gives an empty CString for any index outside its
 * table. FillTexts and FillPresetNames copy whole tables into the shared globals g_strLockText,
 * g_strText and g_strPresetName in one language; a later call with the other flag overwrites them,
 * so nothing needs clearing between languages.
 */
#include "mainwnd/LanguageTexts.h"

#include "model/DataDefine.h"

namespace {

// One text in both interface languages; both members point at string literals, and only the
// slot-100 pair of the text table holds null pointers instead.
struct Bilingual {
  const char* english;
  const char* chinese;

  // The parameter ends in an underscore so that `chinese` in the body still names the member. The
  // pointer is returned as it stands: on the slot-6 pair In(false) gives "OK", and on the slot-100
  // pair either side is null.
  const char* In(bool chinese_) const { return chinese_ ? chinese : english; }
};

// Copied character for character, oddities included: several dialogs were written against
// these slots as they stand (the repeated numbers of 90/91 and 136/137, slot 80's two different
// numbers, slot 161's Chinese that repeats 160's).
constexpr Bilingual kTextSlots[TEXT_SLOTS] = {
    {"Lock", "锁定"},  // 0
    {"Lock (Disconnected)", "锁定(未连机)"},  // 1
    {"Enter password(6 digit)", "请输入密码(6位)"},  // 2
    {"The 6 English letters or numbers", "6位英文字母或数字"},  // 3
    {"PASSWORD SETUP", "设定密码"},  // 4
    // 5
    {"The operation is successful, to enter the lock will require a password,please be sure to remember "
     "the password!",
     "本次操作成功后，进入锁定将需要密码，请务必记住密码!"},
    {"OK", "确定"},  // 6
    {"Exit", "退出"},  // 7
    {"Set password", "设置密码"},  // 8
    {"Please enter the password ( 6 )", "请输入密码(6位)"},  // 9
    {"Enter password again ( 6 )", "再输入密码(6位)"},  // 10
    {"The 6 English letters or numbers", "6位英文字母或数字"},  // 11
    {"OK", "确定"},  // 12
    {"On a return", "返回上一级"},  // 13
    {"Modify password", "修改密码"},  // 14
    {"Selection lock data", "选择锁定数据"},  // 15
    {"Password set successfully, please select the lock data!", "密码设置成功，请选择锁定数据！"},  // 16
    {"MIC", "话筒"},  // 17
    {"1.Feedback", "1.防啸叫"},  // 18
    {"2.Volume", "2.音量"},  // 19
    {"3.EQ", "3.均衡"},  // 20
    {"4.Delay", "4.延时"},  // 21
    {"5.Polarity", "5.相位"},  // 22
    {"6.LC/HC", "6.高低切"},  // 23
    {"7.Limiter", "7.压限"},  // 24
    {"8.Noise Gate", "8.噪声门"},  // 25
    {"Select All", "全选"},  // 26
    {"Effect", "效果"},  // 27
    {"1.Volume", "1.音量"},  // 28
    {"2.EQ", "2.均衡"},  // 29
    {"3.LC/HC", "3.高低切"},  // 30
    {"4.Rev Time", "4.混响时间"},  // 31
    {"5.Rev PreDelay", "5.混响预延时"},  // 32
    {"6.Rev Level", "6.混响电平"},  // 33
    {"7.Rev Damp", "7.混响湿度"},  // 34
    {"8.Rev Polarity", "8.混响相位"},  // 35
    {"9.LEcho Delay", "9.左回声延时"},  // 36
    {"10.LEcho PreDelay", "10.左回声预延时"},  // 37
    {"11.LEcho Repeat", "11.左回声次数"},  // 38
    {"12.LEcho Damp", "12.左回声湿度"},  // 39
    {"13.LEcho Polarity", "13.左回声相位"},  // 40
    {"14.REcho Delay", "14.右回声延时"},  // 41
    {"15.REcho PreDelay", "15.右回声预延时"},  // 42
    {"16.REcho Repeat", "16.右回声次数"},  // 43
    {"OK", "确定"},  // 44
    {"On a return", "返回上一级"},  // 45
    {"Modify the lock data", "修改锁定数据"},  // 46
    {"Please modify the lock data!", "请修改锁定数据！"},  // 47
    {"Modify password, please modify the lock data!", "密码修改成，请修改锁定数据！"},  // 48
    {"Password change failed", "密码修改失败"},  // 49
    {"New password entered wrong!", "新密码输入错误!"},  // 50
    {"Reset password", "重输密码"},  // 51
    {"Exit", "退出"},  // 52
    {"Enter incorrect", "密码输入错误"},  // 53
    {"Password entered wrong!", "密码输入错误!"},  // 54
    {"Reset password", "重输密码"},  // 55
    {"Exit", "退出"},  // 56
    {"Locking modification", "锁定修改"},  // 57
    {"Enter the correct password, please choose the next step!", "密码输入正确，请选择下一步!"},  // 58
    {"Modify password", "修改密码"},  // 59
    {"Remove the password", "解除密码"},  // 60
    {"This operation will modify the original code!", "本次操作成功会修改原密码!"},  // 61
    {"The operation success will relieve the original password!", "本次操作成功会解除原密码!"},  // 62
    {"Modify the lock items", "修改锁定项"},  // 63
    {"On a return", "返回上一级"},  // 64
    {"Unlock code", "解除锁定密码"},  // 65
    // 66
    {"After decoding data without locking. Please consider carefully!",
     "解除密码后数据没有锁定。请慎重考虑!"},
    {"Yes", "是"},  // 67
    {"No", "否"},  // 68
    {"The operation will remove the password!", "本操作会解除密码!"},  // 69
    // 70
    {"This operation does not remove the password to return to the previous level!",
     "本操作不解除密码返回到上一级!"},
    {"Please enter new password ( 6 )", "请输入新密码(6位)"},  // 71
    {"Then enter a new password (6)", "再输入新密码(6位)"},  // 72
    // 73
    {"Info:Lock function can be operated after connecting to device.",
     "提示：锁定功能需要联机后才能操作！"},
    {"LIMIT1:", "权限方式1："},  // 74
    {"LIMIT2:", "权限方式2："},  // 75
    {"NO PASSWORD", "无密码"},  // 76
    // 77
    {"Info:After completing \"PASSWORD SETUP\",limit password must be entered into the lock interface "
     "next time.Please be sure remember the limit password of the device.Or the device can not be "
     "entered into the lock interface and change the locked parameters!",
     "提示:“设置密码”操作成功后，下次进入该机器的锁定界面将必须输入权限密码，"
     "所以务必记住该机器的权限密码！否则以后您将无法进入到该机器的锁定界面修改锁定参数！"},
    {"Function Lock", "功能锁"},  // 78
    {"System Lock", "系统锁"},  // 79
    {"8.Link", "9.联调"},  // 80
    {"Function lock info:", "功能锁提示："},  // 81
    {"System lock info:", "系统锁提示："},  // 82
    // 83
    {"1.Above\"Function Lock\"only change in the current data,it is not saving in the device and "
     "software.When you load the data to this group,it will be changed by the load data.",
     "1.上面“功能锁”内容没有保存在机器和PC软件中，它只修改当前数据组；同时在调用数据到当前组时，"
     "它亦会被所调用的数据修改。"},
    // 84
    {"2.When you select,it means the data has locked.It can not be changed.And the function parameters "
     "and state can not be read in the current data group.",
     "2.选择打“√”的功能在当前数据组中将被锁住不可以修改，"
     "同时在当前数据组中您将看不到该功能的参数值或状态值。"},
    // 85
    {"3.When the data was saving,\"Function Lock\" information will be saved automatically in this data."
     "When you load the data next time,the setting and locked function can not be kept unlock.",
     "3.保存数据时，“功能锁”信息会自动保存到该数据中，下次调用该数据时，已设置被锁住的功能将不能解锁。"},
    // 86
    {"4.The data grouphans not named in the device is the default factory data.All functions is not "
     "locked.If you load the default factory data to the current group,all the function lock will keep "
     "\"lock\".",
     "4.机器中没有名字的数据组为默认工厂数据，所有功能都没有锁住。如果调用默认工厂数据到当前组，"
     "则功能锁会全部被自动重置为“无锁”状态。"},
    // 87
    {"5.If you lock any item in the \"Function Lock\" or lock the function,the report of the PC "
     "interface will be locked at the same time.",
     "5.“功能锁”中只要有任何1个或以上的功能选择锁住，则PC界面中的“报告”功能就会同步被锁住。"},
    // 88
    {"1.Above\"System Lock\"connect will save in the device.It will not be changed by loading data.",
     "1.上面“系统锁”内容只保存在机器中，不会因调用数据改变。"},
    // 89
    {"2.If you select from item 1 to item 3,the operation is limited in the PC software.",
     "2.从第1项到第3项如选择打“√”，则在PC软件中，被限制操作。"},
    // 90
    {"3.If you select item 5 and item 6,it only lock the related button operation on the device panel.",
     "3.在第5项和第6项如选择打“√”，只是锁定机器的面板相关按键操作。"},
    // 91
    {"3.When you save the data,\"System Lock\"information will not be saved in the data group.",
     "3.保存数据时，“系统锁”信息不会保存到数据组中。"},
    {"9.Link", "9.联调"},  // 92
    {"Password Unlocked!", "锁定密码已解除!"},  // 93
    {"Password changed!", "密码已修改!"},  // 94
    {"UnLock Succeed", "锁定密码解除成功"},  // 95
    {"Password Change Succeed", "密码修改成功"},  // 96
    {"6.Panel Edit", "6.面板编辑"},  // 97
    // 98
    {"Info:Only enter twice same password can setup the password",
     "提示：2次输入密码相同才可以设定密码"},
    {"10.Noise Gate", "10.噪声门"},  // 99
    {nullptr, nullptr},  // 100: never filled
    {"Password setup failed", "密码设置失败"},  // 101
    {"Password setup failed!", "密码设置失败!"},  // 102
    {"Reset Password", "重输密码"},  // 103
    {"Exit", "退出"},  // 104
    {"17.REcho Damp", "17.右回声湿度"},  // 105
    {"18.REcho Polarity", "18.右回声相位"},  // 106
    {"Select All", "全选"},  // 107
    {"Music", "音乐"},  // 108
    {"1.Volume", "1.音量"},  // 109
    {"2.EQ", "2.均衡"},  // 110
    {"3.Delay", "3.延时"},  // 111
    {"4.Polarity", "4.相位"},  // 112
    {"5.LC/HC", "5.高低切"},  // 113
    {"6.Limiter", "6.压限"},  // 114
    {"7.Noise Gate", "7.噪声门"},  // 115
    {"Select All", "全选"},  // 116
    {"Output", "输出"},  // 117
    {"1.EQ", "1.均衡"},  // 118
    {"2.Delay", "2.延时"},  // 119
    {"3.Polarity", "3.相位"},  // 120
    {"4.MIC Polarity", "4.话筒相位"},  // 121
    {"5.Effect Polarity", "5.效果相位"},  // 122
    {"6.Music Polarity", "6.音乐相位"},  // 123
    {"7.Effect Ratio", "7.效果比例"},  // 124
    {"8.Effect Volume", "8.效果音量"},  // 125
    {"11.MIC Direct", "11.话筒直达声"},  // 126
    {"12.Music Volume", "12.音乐音量"},  // 127
    {"13.Link", "13.联调"},  // 128
    {"14.XOver", "14.分频"},  // 129
    {"15.Limiter", "15.压限"},  // 130
    {"Select All", "全选"},  // 131
    {"System", "系统"},  // 132
    {"1.Load Data", "1.调用数据"},  // 133
    {"2.Save Data", "2.保存数据"},  // 134
    {"3.Delete Data", "3.删除数据"},  // 135
    {"4.Backlight", "4.背光灯设置"},  // 136
    {"4.Source Set", "4.音源设置"},  // 137
    {"6.Key Edit", "6.按键编辑"},  // 138
    {"Select All", "全选"},  // 139
    {"10.Volume", "10.音量"},  // 140
    {"9.All Volume", "9.总音量"},  // 141
    {"5.Flow chart", "5.鸟瞰图"},  // 142
    {"8.Display Information", "8.开机显示信息"},  // 143
    {"6.Data Limit", "6.数据限制"},  // 144
    {"Data Limit", "数据限制"},  // 145
    {"Data Lock", "数据锁定"},  // 146
    {"Program", "程序"},  // 147
    {"Device Program", "设备程序"},  // 148
    {"Recall program from Device", "从设备调用一组数据"},  // 149
    {"Store program from Device", "储存一组数据到设备"},  // 150
    {"Recall program from PC", "从PC读取一组数据"},  // 151
    {"Store program to PC", "存储一组数据到PC"},  // 152
    {"Program Name", "数据组名称"},  // 153
    {"NO.", "编号"},  // 154
    {"Delete", "删除"},  // 155
    {"No.", "编号"},  // 156
    {"Group Name", "组名称"},  // 157
    {"PC Program", "电脑程序"},  // 158
    {"Recall all program from PC", "从PC调用所有组数据"},  // 159
    {"Store all program to PC", "存储所有组数据到PC"},  // 160
    {"Recall all program from Device to PC", "存储所有组数据到PC"},  // 161
    {"OK", "确定"},  // 162
    {"Cancel", "取消"},  // 163
    {"Load", "加载"},  // 164
    {"Save", "保存"},  // 165
    {"Program Name is not empty", "组名称不能为空"},  // 166
};

// Indexed by program number minus one; the initializer lists 24 pairs, the six base presets first
// and then three numbered variants of each base preset in the same order.
constexpr Bilingual kPresetNames[PROGRAM_SLOTS] = {
    {"Karaoke", "卡拉OK"},
    {"Music", "音乐"},
    {"Game", "游戏"},
    {"Theater", "电影"},
    {"TV", "电视"},
    {"Multimedia", "多媒体"},
    {"Karaoke 1(KA1)", "卡拉OK 一(KA1)"},
    {"Karaoke 2(KA2)", "卡拉OK 二(KA2)"},
    {"Karaoke 3(KA3)", "卡拉OK 三(KA3)"},
    {"Music 1(MU1)", "音乐 一(MU1)"},
    {"Music 2(MU2)", "音乐 二(MU2)"},
    {"Music 3(MU3)", "音乐 三(MU3)"},
    {"Game 1(GA1)", "游戏 一(GA1)"},
    {"Game 2(GA2)", "游戏 二(GA2)"},
    {"Game 3(GA3)", "游戏 三(GA3)"},
    {"Theater 1(TH1)", "电影 一(TH1)"},
    {"Theater 2(TH2)", "电影 二(TH2)"},
    {"Theater 3(TH3)", "电影 三(TH3)"},
    {"TV 1(TV1)", "电视 一(TV1)"},
    {"TV 2(TV2)", "电视 二(TV2)"},
    {"TV 3(TV3)", "电视 三(TV3)"},
    {"Multimedia 1(MM1)", "多媒体 一(MM1)"},
    {"Multimedia 2(MM2)", "多媒体 二(MM2)"},
    {"Multimedia 3(MM3)", "多媒体 三(MM3)"},
};

// Feeds only g_strLockText and LockText; it holds the same pair as text slot 0 but is kept apart
// from the slot table.
constexpr Bilingual kLockText = {"Lock", "锁定"};
// The Chinese label is the device's own; the English word is ours.
constexpr Bilingual kLinkGroupWord = {"Link", "联调"};

}  // namespace

// Overwrites g_strLockText and every filled slot of g_strText in one pass, from the constant
// tables rather than from any earlier global value.
void LanguageTexts::FillTexts(bool chinese) {
  g_strLockText = LockText(chinese);
  for (int slot = 0; slot < TEXT_SLOTS; ++slot) {
    // The unfilled slot is skipped because its pair holds null pointers; its g_strText entry is
    // never written here and keeps whatever it held before.
    if (slot != kUnfilledSlot) g_strText[slot] = Text(slot, chinese);
  }
}

void LanguageTexts::FillPresetNames(bool chinese) {
  // Programs are numbered from 1, so program 1 fills g_strPresetName[0] and the loop writes
  // entries 0 to PROGRAM_SLOTS - 1.
  for (int program = 1; program <= PROGRAM_SLOTS; ++program)
    g_strPresetName[program - 1] = PresetName(program, chinese);
}

CString LanguageTexts::Text(int slot, bool chinese) {
  // The range test comes before indexing, so a negative or too-large slot never reads past the
  // table, and the unfilled slot never has its null pointer turned into a CString. Example:
  // Text(6, false) gives "OK", while Text(100, true) and Text(-1, true) both give an empty string.
  if (slot < 0 || slot >= TEXT_SLOTS || slot == kUnfilledSlot) return {};
  return kTextSlots[slot].In(chinese);
}

// Independent of FillTexts: it reads the constant pair each time, not g_strLockText.
CString LanguageTexts::LockText(bool chinese) { return kLockText.In(chinese); }

CString LanguageTexts::PresetName(int program, bool chinese) {
  // Program 0 and anything past PROGRAM_SLOTS give an empty CString rather than an entry.
  if (program < 1 || program > PROGRAM_SLOTS) return {};
  // The minus one matches the table order: PresetName(7, false) reads kPresetNames[6] and gives
  // "Karaoke 1(KA1)".
  return kPresetNames[program - 1].In(chinese);
}

CString LanguageTexts::LinkGroupLabel(int group, bool chinese) {
  // Only groups 1 to kLinkGroups are labelled; 0, negatives and anything above 8 give an empty
  // CString.
  if (group < 1 || group > kLinkGroups) return {};
  // In picks the word for the language first, and "%s%d" then puts the group number straight after
  // it with no space.
  return CString::Formatted("%s%d", kLinkGroupWord.In(chinese), group);
}
