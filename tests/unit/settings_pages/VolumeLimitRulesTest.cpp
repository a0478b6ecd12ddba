// The volume and limit settings without a window: what a block gives, the maximum and power-on
// checks, the start-up list, the Apply order and the password acceptance.
#include <gtest/gtest.h>

#include <cstring>

#include "pages/VolumeLimitRules.h"
#include "presets/LockPassword.h"

namespace {

using namespace VolumeLimitRules;

TEST(VolumeLimitRules, BlockValuesAreClampedToWhatTheControlsShow) {
  KTV_SystemBlock block{};
  // The bytes are read as maximum and power-on pairs per channel. The maximums 250, 0, 255 and 101
  // become 200, 10, 100 and 100. The power-on values 5, 100, 10 and 99 become 10, 100, 10 and 99.
  const BYTE limits[8] = {250, 5, 0, 100, 255, 10, 101, 99};
  std::memcpy(block.volumeLimits, limits, 8);
  block.volumeEnables[1] = 1;
  // Any non-zero enable byte, 7 here, counts as enabled.
  block.volumeEnables[3] = 7;
  block.startupProgram = 24;
  const Limits l = LoadFromBlock(block);
  EXPECT_EQ((std::vector<int>(l.maximum, l.maximum + 4)), (std::vector<int>{200, 10, 100, 100}));
  EXPECT_EQ((std::vector<int>(l.boot, l.boot + 4)), (std::vector<int>{10, 100, 10, 99}));
  EXPECT_EQ((std::vector<bool>(l.bootOn, l.bootOn + 4)), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(l.startup, 24);
  block.startupProgram = 25;
  EXPECT_EQ(LoadFromBlock(block).startup, -1) << "no entry rather than a wrong one";
}

TEST(VolumeLimitRules, TheSubwooferLimitIsTakenOnlyWithinTheAudioBand) {
  // Raw values from 20 to 20000 are taken as they are. Anything outside that range, including 0
  // and 0xFFFF, gives 500.
  const std::pair<int, int> cases[] = {{20, 20}, {20000, 20000}, {120, 120}, {19, 500},
                                       {20001, 500}, {0, 500}, {0xFFFF, 500}};
  for (auto [raw, taken] : cases) EXPECT_EQ(SubLimitFromBlock(raw), taken) << raw;
}

TEST(VolumeLimitRules, MaximumAndPowerOnChecks) {
  // Below an enabled power-on value: raised to it, with the message; disabled: accepted.
  EXPECT_EQ(CheckMaximum(15, 20, true).value, 20);
  EXPECT_TRUE(CheckMaximum(15, 20, true).message);
  EXPECT_EQ(CheckMaximum(15, 20, false).value, 15);
  EXPECT_FALSE(CheckMaximum(15, 20, false).message);
  EXPECT_FALSE(CheckMaximum(20, 20, true).message);
  EXPECT_EQ(CheckBoot(150, 120).value, 120);
  EXPECT_TRUE(CheckBoot(150, 120).message);
  EXPECT_FALSE(CheckBoot(120, 120).message);
  EXPECT_EQ(BootWhenEnabled(90, 60), 60);
  EXPECT_EQ(BootWhenEnabled(40, 60), 40);
  EXPECT_EQ(SubLimitAboveHighPass(80, 120), 120);
  EXPECT_EQ(SubLimitAboveHighPass(200, 120), 200);
}

TEST(VolumeLimitRules, MessagesInBothLanguages) {
  // The strings are compared exactly, punctuation included. The microphone text ends in "!" and
  // the music text does not.
  EXPECT_EQ(LimitMessage(kMic, true, true), "最大话筒总音量不能小于开机话筒总音量!");
  EXPECT_EQ(LimitMessage(kTotal, false, false), "On the total volume could not be greater than the total volume!");
  EXPECT_EQ(LimitMessage(kMusic, true, true), "最大音乐总音量不能小于开机音乐总音量");
  EXPECT_EQ(LimitMessage(kEffect, false, false),
            "Effect on total volume could not be greater than the total volume of the effect!");
}

TEST(VolumeLimitRules, StartupEntriesNameTheSlotAndItsProgram) {
  KTV_SystemBlock block{};
  // The names test three things: spaces on both sides trimmed, the text cut at the first NUL, and
  // a full 16-character field shown as 15 characters.
  std::memcpy(block.programNames[0], "  Live  ", 8);
  std::memcpy(block.programNames[7], "Ballads\0junk", 12);
  std::memcpy(block.programNames[24], "0123456789ABCDEF", 16);
  // Slot 0 is the current group and slot 6 is a device entry. User numbering counts from slot 7,
  // so slot 7 is User Data1 and slot 24 is User Data18.
  EXPECT_EQ(StartupEntry(0, ProgramNameOfSlot(block, 0), true), "当前组数据: Live");
  EXPECT_EQ(StartupEntry(0, ProgramNameOfSlot(block, 0), false), "Current Group Data: Live");
  EXPECT_EQ(StartupEntry(6, "", false), "Device Data6: ");
  EXPECT_EQ(StartupEntry(7, ProgramNameOfSlot(block, 7), true), "用户数据1: Ballads");
  EXPECT_EQ(StartupEntry(7, ProgramNameOfSlot(block, 7), false), "User Data1: Ballads");
  EXPECT_EQ(StartupEntry(24, ProgramNameOfSlot(block, 24), false), "User Data18: 0123456789ABCDE");
}

TEST(VolumeLimitRules, ApplySendsThirteenItemsAndTheOptionalOnesInTheirPlaces) {
  // Thirteen items in a fixed order. The first flag inserts 50 before 51, and the second appends
  // 24 at the end.
  const std::vector<int> base = {32, 33, 40, 34, 35, 41, 36, 37, 48, 38, 39, 49, 51};
  EXPECT_EQ(ApplyItems(false, false), base);
  EXPECT_EQ(ApplyItems(true, false), (std::vector<int>{32, 33, 40, 34, 35, 41, 36, 37, 48, 38, 39, 49, 50, 51}));
  EXPECT_EQ(ApplyItems(true, true), (std::vector<int>{32, 33, 40, 34, 35, 41, 36, 37, 48, 38, 39, 49, 50, 51, 24}));
}

TEST(VolumeLimitRules, ThePasswordEntryMatrix) {
  KTV_LockRecord withPassword{};
  ASSERT_TRUE(StoreLockPassword(withPassword, "aB3dE6"));
  KTV_LockRecord without{};
  struct Case {
    const char* name;
    const KTV_LockRecord* record;
    const char* typed;
    bool serviceCode;
    const char* model;
    bool accepted;
  };
  // The password comparison is case-sensitive, and nothing typed is never accepted, even when no
  // password is stored. The service code works only with its flag set and on a model whose ID
  // prefix matches.
  const Case cases[] = {
      {"the device's password", &withPassword, "aB3dE6", false, "SIM-DSP", true},
      {"a wrong password", &withPassword, "aB3dE7", false, "SIM-DSP", false},
      {"another case", &withPassword, "ab3de6", false, "SIM-DSP", false},
      {"nothing typed", &withPassword, "", false, "SIM-DSP", false},
      {"nothing typed, no password", &without, "", false, "SIM-DSP", false},
      {"the service code on its model", &withPassword, "zz9999", true, "Q-DV7 8", true},
      {"the service code on another model", &withPassword, "zz9999", true, "Q-DV6 8", false},
      {"a wrong service code", &withPassword, "zz9998", false, "Q-DV7 8", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsEntryAccepted(c.typed, *c.record, c.serviceCode, c.model), c.accepted) << c.name;
}

TEST(VolumeLimitRules, TheModelIdIsReadToItsEighthCharacter) {
  KTV_SystemBlock block{};
  // 13 bytes are copied. The ID is read to the field's eighth character, the leading space being
  // the first, so it gives "Q-DV7-8".
  std::memcpy(block.deviceModel, " Q-DV7-88  ABC", 13);
  EXPECT_EQ(ModelIdPrefix(block), "Q-DV7-8");
}

}  // namespace
