/*
 * Tests how the engine unpacks system-block replies by item number. Values land in KTV_SystemBlock
 * at fixed byte offsets, in the engine's own tables (effect group names, level meters) and in
 * globals (device variant, device ids). Some items post a message to the window. The fixture's
 * System helper queues a matching request, feeds the reply and checks the queue has emptied, so
 * every item, known or unknown, answers the head. Posts() and notify record the messages sent.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/unit/protocol/EngineFixture.h"

namespace {

// Copies the text's bytes without the terminating zero, so the payload length is strlen of the
// text.
std::vector<BYTE> Text(const char* text) { return std::vector<BYTE>(text, text + std::strlen(text)); }

}  // namespace

class SystemReplyTest : public EngineTest {
protected:
  // Feeds a system-item reply; every one answers the head.
  void System(int item, const std::vector<BYTE>& payload, int slot = 0) {
    // The slot picks which program or group entry the item fills.
    const std::vector<BYTE> reply = Reply(REPLY_DATA, slot, BLOCK_SYSTEM, item, 0, payload);
    QueueRequestFor(reply);
    ASSERT_TRUE(Feed(reply));
    ASSERT_EQ(engine->GetQueueCount(), 0);
  }
  KTV_SystemBlock& Block() { return *engine->GetSystemBlock(); }
  std::string BlockHex(int offset, int count) { return Hex(Block().Bytes() + offset, count); }
};

TEST_F(SystemReplyTest, ProgramNameFillsItsEntryWithATerminatorAndNoStaleBytes) {
  // Slot 3's 16-byte entry starts at 7504 + 3 * 16 = 7552. Its 15 bytes are followed by a zero
  // terminator.
  System(0, Text("Ballad         "), 3);
  EXPECT_EQ(BlockHex(7504 + 3 * 16, 16), "42 61 6c 6c 61 64 20 20 20 20 20 20 20 20 20 00");
  EXPECT_EQ(BlockHex(7504 + 2 * 16, 16), Hex(std::vector<BYTE>(16, 0).data(), 16));
  // A shorter name for the same slot leaves nothing of the longer one behind.
  System(0, Text("Pop"), 3);
  EXPECT_EQ(BlockHex(7504 + 3 * 16, 16), "50 6f 70 00 00 00 00 00 00 00 00 00 00 00 00 00");
  System(0, Text("Nowhere"), 25);  // no such slot
  EXPECT_EQ(BlockHex(7504 + 3 * 16, 3), "50 6f 70");
}

TEST_F(SystemReplyTest, EffectGroupNameIsCleanedAndTrimmedIntoTheEnginesOwnTable) {
  // Group number is slot minus 24: slot 27 fills group 3. The bell byte 07 turns into a space, and
  // the outer spaces are trimmed.
  System(1, Bytes("20 20 52 6f 63 6b 07 48 61 6c 6c 20 20 20 20"), 27);
  EXPECT_EQ(engine->GetEffectGroupName(3), CString("Rock Hall"));
  // The leading 0x1f becomes a space that is trimmed away, and the zero byte between B and C
  // becomes a kept space.
  System(1, Bytes("1f 41 42 00 43"), 34);
  EXPECT_EQ(engine->GetEffectGroupName(10), CString("AB C"));
  // Chinese names keep their GBK bytes (大厅, 厅2), as program names do.
  System(1, Bytes("b4 f3 cc fc 00 00 00 00 00 00 00 00 00 00 00"), 28);
  EXPECT_EQ(engine->GetEffectGroupName(4), CString("大厅"));
  System(1, Bytes("20 cc fc 32 20 20 20 20 20 20 20 20 20 20 20"), 25);
  EXPECT_EQ(engine->GetEffectGroupName(1), CString("厅2"));
  // A byte that is no GBK character (0xFF alone, the lead byte 0x81 before a space) shows as
  // U+FFFD; everything around it is kept.
  System(1, Bytes("41 ff 42 81 20 43 b4 f3 00 00 00 00 00 00 00"), 29);
  EXPECT_EQ(engine->GetEffectGroupName(5), CString("A\xEF\xBF\xBD" "B\xEF\xBF\xBD" " C大"));
  // A character whose second byte lies beyond the fifteenth is not shown half.
  System(1, Bytes("41 41 41 41 41 41 41 41 41 41 41 41 41 41 b4 f3"), 26);
  EXPECT_EQ(engine->GetEffectGroupName(2), CString("AAAAAAAAAAAAAA"));
  // Slot 24 maps to group 0, which is no group, and group 11 lies past slot 34, so both read
  // empty.
  System(1, Text("Lost"), 24);  // not a group slot
  EXPECT_EQ(engine->GetEffectGroupName(0), CString());
  EXPECT_EQ(engine->GetEffectGroupName(11), CString());
}

TEST_F(SystemReplyTest, SourceBytesTakeTheThirdOnlyFromAThreeByteReplyClampedToOne) {
  // Item 2 writes the source bytes at 8089. A two-byte reply leaves the third byte as set here; a
  // three-byte reply's third byte 5 is stored as 1, while 0 stays 0.
  Block().sourceSelect[2] = 1;
  System(2, {7, 8});
  EXPECT_EQ(BlockHex(8089, 3), "07 08 01");
  System(2, {3, 4, 5});
  EXPECT_EQ(BlockHex(8089, 3), "03 04 01");
  System(2, {3, 4, 0});
  EXPECT_EQ(BlockHex(8089, 3), "03 04 00");
}

TEST_F(SystemReplyTest, MetersTakeAtMostTwelveBytesAndAnnounceTheStatus) {
  // Only the first 12 of the 20 bytes are kept; indexes outside 0 to 11 read 0.
  System(3, Counting(20, 100));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(engine->GetLevelMeter(i), 100 + i);
  EXPECT_EQ(engine->GetLevelMeter(12), 0);
  EXPECT_EQ(engine->GetLevelMeter(-1), 0);
  EXPECT_EQ(Posts(), (std::vector<Posted>{{WM_DEVICE_STATUS_RECEIVED, 0}}));
}

TEST_F(SystemReplyTest, TextsReplaceControlBytesAndEndTheirLines) {
  std::vector<BYTE> text(80, 'a');
  text[0] = 0x09;
  text[1] = 0xC4;  // the display text keeps bytes above 127 (GBK), the second text does not
  // Each text's byte 39 is zeroed to end its first line. A tab becomes a space; 0xC4 stays in the
  // display text but turns into a space in the second text.
  System(16, text);
  EXPECT_EQ(BlockHex(7920, 2), "20 c4");
  EXPECT_EQ(Block().displayText[39], 0);
  EXPECT_EQ(Block().displayText[79], 'a');
  EXPECT_EQ(Block().secondText[0], 0);  // the display text's terminator
  System(8, text);
  EXPECT_EQ(BlockHex(8000, 2), "20 20");
  EXPECT_EQ(Block().secondText[39], 0);
  EXPECT_EQ(Block().secondText[79], 0);
  // A 5-byte reply is followed by spaces, not by leftovers of the longer text.
  System(8, Text("short"));
  EXPECT_EQ(BlockHex(8000, 7), "73 68 6f 72 74 20 20");
}

TEST_F(SystemReplyTest, PasswordReplySetsTheDeviceVariantAndIgnoresAShortReply) {
  // The first seven bytes go to 8080, and the eighth, 02, becomes the device variant. The two-byte
  // reply after it changes neither.
  System(18, Bytes("31 32 33 34 35 36 01 02"));
  EXPECT_EQ(BlockHex(8080, 7), "31 32 33 34 35 36 01");
  EXPECT_EQ(g_nDeviceVariant.load(), 2);
  System(18, Bytes("39 39"));
  EXPECT_EQ(BlockHex(8080, 7), "31 32 33 34 35 36 01");
}

TEST_F(SystemReplyTest, IdListMarksTheIdsThatAnsweredAndTheLastIdEndsTheSearch) {
  for (auto& entry : g_nDeviceIDs) entry = 0;
  engine->SetNotifyWnd(&notify);
  // Each id v from 1 to 250 sets entry v - 1 to v, while 0 and 251 are skipped. Id 250 tells the
  // notify window, not the main one, that the search is done.
  System(21, {1, 7, 0, 251, 250});
  EXPECT_EQ(g_nDeviceIDs[0].load(), 1);
  EXPECT_EQ(g_nDeviceIDs[6].load(), 7);
  EXPECT_EQ(g_nDeviceIDs[249].load(), 250);
  EXPECT_EQ(g_nDeviceIDs[1].load(), 0);
  EXPECT_EQ(notify.Messages(), (std::vector<Posted>{{WM_ID_SEARCH_DONE, 0}}));
  EXPECT_TRUE(Posts().empty());
  engine->SetNotifyWnd(nullptr);
  // With no notify window set, id 250 posts nothing anywhere.
  System(21, {250});
  EXPECT_EQ(notify.Messages().size(), 1u);
}

TEST_F(SystemReplyTest, SingleByteSettingsLimitsAndTheBlockAnnouncement) {
  System(20, {1});
  System(24, {12});
  // Items 32 to 39 fill 8093 to 8100, and items 40, 41, 48 and 49 follow them at 8101 to 8104.
  for (int item = 32; item <= 39; ++item) System(item, {static_cast<BYTE>(item)});
  System(40, {1});
  System(41, {2});
  System(48, {3});
  System(49, {4});
  // Read low byte first, 0xF4 0x01 gives subLpfLimit 500, and the two bytes are also stored at
  // 8106.
  System(50, {0xF4, 0x01});
  System(4, Text("KX-9000 PLUS"));
  EXPECT_TRUE(Posts().empty());
  // Only item 51, the last system item, announces the block; every earlier item posted nothing.
  System(51, {1});
  EXPECT_EQ(Block().backlight, 1);
  EXPECT_EQ(Block().startupProgram, 12);
  EXPECT_EQ(BlockHex(8093, 12), "20 21 22 23 24 25 26 27 01 02 03 04");
  EXPECT_EQ(Block().subLpfLimit, 500);
  EXPECT_EQ(BlockHex(8105, 3), "01 f4 01");
  EXPECT_EQ(BlockHex(8384, 13), "4b 58 2d 39 30 30 30 20 50 4c 55 53 00");
  EXPECT_EQ(Posts(), (std::vector<Posted>{{WM_SYSTEM_BLOCK_RECEIVED, 0}}));
}

TEST_F(SystemReplyTest, ProgramNumberReachesTheWindowOnlyWhenItNamesAProgram) {
  // 5 and 24 are posted; 200 and an empty payload post nothing.
  System(128, {5});
  System(128, {24});
  System(128, {200});
  System(128, {});
  System(99, {1});  // unknown items change nothing but still answer
  EXPECT_EQ(Posts(),
            (std::vector<Posted>{{WM_PROGRAM_NUMBER_RECEIVED, 5}, {WM_PROGRAM_NUMBER_RECEIVED, 24}}));
}
