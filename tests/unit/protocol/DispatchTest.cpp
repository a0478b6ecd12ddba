/*
 * Checks how the engine handles device replies fed to it. A reply either answers the request at
 * the head of the queue, which removes that request and makes Feed return TRUE, or answers nothing
 * and leaves the queue alone. An answering data reply copies its payload into the device image at
 * a place chosen by block type, channel, slot and item. Some replies also post a window message
 * when they complete a program or effect read. Lock replies fill a lock record in the system
 * block, and a reply whose address or kind does not match the head request changes nothing.
 */
#include <gtest/gtest.h>

#include "tests/unit/protocol/EngineFixture.h"

namespace {

struct DataReplyCase {
  const char* what;
  // In these cases, item 119 marks a read that is part of a set, and item 0 marks a read on its
  // own.
  int type, slot, channel, item, length;
  bool answersHead;
  int imageOffset;  // where the payload lands, -1 nowhere
  // The window messages the reply must post, each with its slot; an empty list means none.
  std::vector<Posted> posts;
};

// Offsets follow fixed block sizes. Microphones are 112 bytes from 160 (272, 384), and effects are
// 96 bytes from 1480. Outputs are 120 bytes, so output 4 at 856 puts output 8 at 856 + 4 × 120 =
// 1336. In a set read, effect slot 30 lands 6 groups in and slot 48 lands 24 groups in, while a
// read alone always lands at 1480.
const std::vector<DataReplyCase> kDataReplies = {
    {"microphone 1", BLOCK_INPUT, 0, 0, 0, 112, true, 160, {}},
    {"microphone 2", BLOCK_MIC, 0, 1, 0, 112, true, 272, {}},
    {"microphone 3 of stored program 4", BLOCK_MIC, 4, 2, 119, 112, true, 384, {}},
    {"microphone channel 3 does not exist", BLOCK_INPUT, 0, 3, 0, 112, true, -1, {}},
    {"live effect", BLOCK_EFFECT, 0, 0, 0, 96, true, 1480, {}},
    {"effect of stored program 7", BLOCK_EFFECT, 7, 0, 119, 96, true, 1480 + 96 * 7, {}},
    {"effect group 6 of a set read", BLOCK_EFFECT, 30, 0, 119, 96, true, 1480 + 96 * 6, {}},
    {"effect group 6 read alone", BLOCK_EFFECT, 30, 0, 0, 96, true, 1480, {{WM_EFFECT_RECEIVED, 30}}},
    {"last effect group of a set read",
     BLOCK_EFFECT,
     34,
     0,
     119,
     96,
     true,
     1480 + 96 * 10,
     {{WM_EFFECTS_RECEIVED, 34}}},
    {"effect slot past the groups", BLOCK_EFFECT, 59, 0, 119, 96, true, -1, {}},
    {"effect slot 255 read alone", BLOCK_EFFECT, 255, 0, 0, 96, true, 1480, {}},
    {"effect slot 48 of a set read", BLOCK_EFFECT, 48, 0, 119, 96, true, 1480 + 96 * 24, {}},
    {"output 4", BLOCK_OUTPUT, 0, 3, 0, 120, true, 856, {}},
    {"output 8 of stored program 5",
     BLOCK_OUTPUT,
     5,
     7,
     119,
     120,
     true,
     1336,
     {{WM_STORED_PROGRAM_RECEIVED, 5}}},
    {"output 8 of program 5 read alone", BLOCK_OUTPUT, 5, 7, 0, 120, true, 1336, {{WM_BLOCK_RECEIVED, 5}}},
    {"output 8 of the live program", BLOCK_OUTPUT, 0, 7, 119, 120, true, 1336, {{WM_BLOCK_RECEIVED, 0}}},
    {"output 8 of slot 200", BLOCK_OUTPUT, 200, 7, 0, 120, true, 1336, {}},
    {"output 8 of slot 30 in a set read", BLOCK_OUTPUT, 30, 7, 119, 120, true, 1336, {}},
    {"output channel 8 does not exist", BLOCK_OUTPUT, 0, 8, 0, 120, true, -1, {}},
    // The route block comes inside a program read, which the eighth output block announces.
    {"route block", BLOCK_ROUTE, 0, 0, 0, 16, true, 1456, {}},
    {"route block of a recall", BLOCK_ROUTE, 3, 0, 0, 16, true, 1456, {}},
    {"route block of a set read", BLOCK_ROUTE, 3, 0, 119, 16, true, 1456, {}},
    // Input blocks of channels 1 and 2 are the music inputs; microphones 2 and 3 come as
    // microphone blocks.
    {"music 1", BLOCK_INPUT, 0, 1, 119, 80, true, 0, {}},
    {"music 2 of a recall", BLOCK_INPUT, 4, 2, 0, 80, true, 80, {}},
    {"unknown block type", 9, 0, 0, 0, 16, false, -1, {}},
};

}  // namespace

TEST_F(EngineTest, DataRepliesLandAtTheirPlaceAndAnnounceWhatTheyComplete) {
  for (const DataReplyCase& c : kDataReplies) {
    SCOPED_TRACE(c.what);
    // Rebuilds the fixture for every case, so no case sees another case's image or queue.
    // owner.Clear then empties the recorded posts so only this reply's posts are compared.
    SetUp();
    owner.Clear();
    // Counting(n, start) gives n bytes counting up from start, as the later hex checks show (0x50
    // gives 50 51).
    const std::vector<BYTE> payload = Counting(c.length, 0x30);
    const std::vector<BYTE> reply = Reply(REPLY_DATA, c.slot, c.type, c.channel, c.item, payload);
    // Queues a request matching the reply's address; answersHead says whether the reply is taken
    // as its answer.
    QueueRequestFor(reply);
    const std::vector<BYTE> before(engine->GetDeviceImage(),
                                   engine->GetDeviceImage() + CKTVCommand::kImageSize);
    EXPECT_EQ(Feed(reply),
              c.answersHead ? TRUE : FALSE);
    EXPECT_EQ(engine->GetQueueCount(), c.answersHead ? 0 : 1);
    std::vector<BYTE> expected = before;
    // An offset of -1 leaves the image unchanged even when the reply answers its request.
    if (c.imageOffset >= 0) std::copy(payload.begin(), payload.end(), expected.begin() + c.imageOffset);
    const std::vector<BYTE> after(engine->GetDeviceImage(),
                                  engine->GetDeviceImage() + CKTVCommand::kImageSize);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Posts(), c.posts);
  }
}

TEST_F(EngineTest, ShortDataReplyChangesOnlyItsOwnBytes) {
  // Both replies address output 3, which starts at 736. The first fills it counting from 00; the
  // second is only two bytes, so just the first two bytes change, giving ab cd 03 04.
  for (const std::vector<BYTE>& reply : {Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 2, 0, Counting(120)),
                                         Reply(REPLY_DATA, 0, BLOCK_OUTPUT, 2, 0, {0xAB, 0xCD})}) {
    QueueRequestFor(reply);
    ASSERT_TRUE(Feed(reply));
  }
  EXPECT_EQ(ImageHex(736, 4), "ab cd 03 04");
}

// Program 5's eighth output block in a set read announces program 5, and its image is copied at
// that point. Program 6's input block then overwrites the live image at 160, yet the copy still
// holds 50 51. Slots never announced, such as 0 and 25 here, give null.
TEST_F(EngineTest, StoredProgramIsSnapshotWhenAnnouncedSoTheNextProgramCannotMixIn) {
  // Program 6 is already arriving when the window gets round to program 5.
  for (const std::vector<BYTE>& reply : {Reply(REPLY_DATA, 5, BLOCK_INPUT, 0, 119, Counting(112, 0x50)),
                                         Reply(REPLY_DATA, 5, BLOCK_OUTPUT, 7, 119, Counting(120)),
                                         Reply(REPLY_DATA, 6, BLOCK_INPUT, 0, 119, Counting(112, 0x90))}) {
    QueueRequestFor(reply);
    ASSERT_TRUE(Feed(reply));
  }
  const BYTE* program5 = engine->GetReceivedProgramImage(5);
  ASSERT_NE(program5, nullptr);
  EXPECT_EQ(Hex(program5 + 160, 2), "50 51");
  EXPECT_EQ(ImageHex(160, 2), "90 91");
  EXPECT_EQ(engine->GetReceivedProgramImage(0), nullptr);
  EXPECT_EQ(engine->GetReceivedProgramImage(25), nullptr);
}

TEST_F(EngineTest, LockRepliesFillTheirRecordAndAlwaysAnswerTheHead) {
  const std::vector<BYTE> record = Counting(18, 0x41);
  auto answer = [&](const std::vector<BYTE>& reply) {
    QueueRequestFor(reply);
    return Feed(reply);
  };
  ASSERT_TRUE(answer(Reply(CMD_LOCK_READ, 27, 0, 0, LOCK_ITEM_READ, record)));
  KTV_SystemBlock* block = engine->GetSystemBlock();
  EXPECT_EQ(Hex(block->lockRecords[27].WireBytes(), 18), Hex(record.data(), 18));
  // spare[0] stays 0, so the 18 record bytes of the reply do not reach it.
  EXPECT_EQ(block->lockRecords[27].spare[0], 0);

  // Record 28 does not exist; the reply still answers its request.
  const std::vector<BYTE> before(block->Bytes(), block->Bytes() + KTV_SystemBlock::kSize);
  ASSERT_TRUE(answer(Reply(CMD_LOCK_READ, 28, 0, 0, LOCK_ITEM_READ, record)));
  // A short record would leave old or missing password bytes: the record stays as it was.
  ASSERT_TRUE(answer(Reply(CMD_LOCK_READ, 1, 0, 0, LOCK_ITEM_READ, Counting(12))));
  EXPECT_EQ(std::vector<BYTE>(block->Bytes(), block->Bytes() + KTV_SystemBlock::kSize), before);
  // Every lock reply answered its request, the ignored ones included, so the queue is empty.
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

// Two requests are queued in order, and a reply answers only when its address matches the head
// request's.
TEST_F(EngineTest, AReplyCountsOnlyForTheRequestWhoseAddressItCarries) {
  const std::vector<BYTE> output1 = Reply(REPLY_DATA, 11, BLOCK_OUTPUT, 7, ITEM_SET_READ, Counting(120, 0x11));
  const std::vector<BYTE> output2 = Reply(REPLY_DATA, 12, BLOCK_OUTPUT, 0, ITEM_SET_READ, Counting(120, 0x22));
  QueueRequestFor(output1);
  QueueRequestFor(output2);
  ASSERT_TRUE(Feed(output1));
  owner.Clear();
  const std::vector<BYTE> before(engine->GetDeviceImage(), engine->GetDeviceImage() + CKTVCommand::kImageSize);

  // The twin of the first reply (its frame went out twice) answers nothing and files nothing.
  EXPECT_FALSE(Feed(output1));
  // After the first answer the head is output2's request, so the repeated output1 reply is refused
  // and one request remains.
  EXPECT_EQ(engine->GetQueueCount(), 1);
  EXPECT_EQ(std::vector<BYTE>(engine->GetDeviceImage(), engine->GetDeviceImage() + CKTVCommand::kImageSize), before);
  EXPECT_TRUE(Posts().empty());
  EXPECT_TRUE(Feed(output2));
  EXPECT_EQ(engine->GetQueueCount(), 0);

  // Each kind of reply answers only its kind of request.
  struct Case {
    const char* what;
    BYTE request;
    std::vector<BYTE> reply;
    bool answers;
  };
  const std::vector<Case> cases = {
      {"acknowledgement of a write", CMD_WRITE, Reply(REPLY_ACK, 0, 0, 0, 0, Counting(8)), true},
      {"acknowledgement of a lock write", CMD_LOCK_WRITE, Reply(REPLY_ACK, 0, 0, 0, 0, Counting(8)), true},
      {"acknowledgement of a read", CMD_READ, Reply(REPLY_ACK, 0, 0, 0, 0, Counting(8)), false},
      {"data reply to a lock read", CMD_LOCK_READ, Reply(REPLY_DATA, 0, 0, 0, 0, Counting(18)), false},
      {"lock reply to a write", CMD_WRITE, Reply(CMD_LOCK_READ, 0, 0, 0, 0, Counting(18)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The queue is emptied first, so each case's request is the only one and is the head.
    engine->ClearQueue();
    const BYTE zeros[8] = {};
    // The request kind under test goes first in the header list, with an eight-byte zero payload.
    engine->QueueFrame(MakeDeviceFrame({c.request, 1, 0, 0, 0, 0, 0}, zeros, 8));
    EXPECT_EQ(Feed(c.reply), c.answers ? TRUE : FALSE);
    EXPECT_EQ(engine->GetQueueCount(), c.answers ? 0 : 1);
  }
}
