/*
 * Tests the engine's send queue. A CSendData unit wraps one device frame plus marks (progress,
 * read end, write end, added kind, awaited password), and QueueFrame hands it to the engine.
 * GetQueueHeadFrame copies the head into a link send buffer as often as it is resent, and a fed
 * reply that answers the head removes it. DropHeadsNotToSend and DropUnansweredHead prune heads
 * that must not go out. BeginConnection resets what the engine learned on the last connection.
 */
#include <gtest/gtest.h>

#include "tests/unit/protocol/EngineFixture.h"
#include "tests/unit/protocol/ReplyFrames.h"

// A fresh unit carries only its frame: every mark is clear, every counter is zero, and the length
// is the frame's byte count, here 3.
TEST(SendData, NewUnitIsPendingShowsNoProgressAndEndsNoTransfer) {
  CSendData unit(DeviceFrame{1, 2, 3});
  EXPECT_TRUE(unit.IsPending());
  EXPECT_FALSE(unit.GetShowProgress());
  EXPECT_FALSE(unit.IsReadEnd());
  EXPECT_FALSE(unit.IsWriteEnd());
  EXPECT_EQ(unit.GetProgressPos(), 0);
  EXPECT_EQ(unit.GetTicks(), 0);
  EXPECT_EQ(unit.GetQueryId(), 0);
  EXPECT_EQ(unit.GetLength(), 3);
}

TEST_F(EngineTest, QueueKeepsOrderAndAResentHeadStaysUntilAnswered) {
  QueueRequests(3);
  EXPECT_EQ(engine->GetQueueCount(), 3);
  LinkFrameBuffer& send = g_UsbTxFrame;
  // Three resends of the head copy slot 0 each time and never pop it.
  for (int resend = 0; resend < 3; ++resend) {
    engine->GetQueueHeadFrame(send);
    EXPECT_EQ(send[FRAME_POS_SLOT], 0);
    EXPECT_EQ(HeadSlot(), 0);
  }
  // Only an answer moves the head on, from slot 0 to slot 1; RemoveQueueHead then pops slot 1
  // without one.
  ASSERT_TRUE(Feed(kAck));
  EXPECT_EQ(HeadSlot(), 1);
  engine->RemoveQueueHead();
  EXPECT_EQ(HeadSlot(), 2);
  engine->ClearQueue();
  EXPECT_EQ(engine->GetQueueCount(), 0);
  EXPECT_EQ(engine->GetQueueHead(), nullptr);
  engine->RemoveQueueHead();  // an empty queue is left alone
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

TEST_F(EngineTest, EmptyFramesAreNotQueued) {
  EXPECT_EQ(engine->QueueFrame(DeviceFrame{}), nullptr);
  // The return is not checked; the count of 0 shows this unit was refused too.
  engine->QueueFrame(new CSendData);
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

TEST_F(EngineTest, HeadFrameCarriesItsMarksIntoTheSendBuffer) {
  const BYTE zeros[8] = {};
  CSendData* unit = engine->QueueFrame(MakeDeviceFrame({CMD_READ, 1, 0, 5, 3, 0, 0}, zeros, 8));
  ASSERT_NE(unit, nullptr);
  // The returned pointer is the queued unit itself, so marks set after queueing still reach the
  // send buffer.
  unit->SetShowProgress(TRUE);
  unit->SetProgressPos(0x1234);
  unit->SetWriteEnd(TRUE);
  LinkFrameBuffer send;
  EXPECT_TRUE(engine->GetQueueHeadFrame(send));
  EXPECT_EQ(Hex(send.data(), 22), "5a 5a 5a ee a2 01 00 05 03 00 00 08 00 00 00 00 00 00 00 00 ad aa");
  EXPECT_EQ(send[LinkFrameBuffer::kCheckByte], 0xAD);
  EXPECT_EQ(send[LinkFrameBuffer::kEndByte], 0xAA);
  // The progress position 0x1234 lands low byte first, as "34 12", after the 22 frame bytes.
  EXPECT_EQ(Hex(send.data() + LinkFrameBuffer::kProgressPos, 6), "34 12 01 00 00 01");

  unit->SetWriteEnd(FALSE);
  unit->SetReadEnd(TRUE);
  // With write end cleared and read end set, the call returns FALSE, yet it still writes both
  // marks into the buffer.
  EXPECT_FALSE(engine->GetQueueHeadFrame(send));
  EXPECT_EQ(send[LinkFrameBuffer::kReadEnd], 1);
  EXPECT_EQ(send[LinkFrameBuffer::kWriteEnd], 0);
}

// A lock write that keeps the processor's password goes out with the password of its slot's lock
// reply and a check byte to match; one whose read brought no whole record never goes out.
TEST_F(EngineTest, ALockWriteAwaitingThePasswordTakesItFromItsSlotsReplyOrIsDropped) {
  auto queueWrite = [&](int slot) {
    std::vector<BYTE> record = Counting(12);
    record.resize(KTV_LockRecord::kWireBytes, 0);  // the window knows no password
    auto unit = std::make_unique<CSendData>(MakeDeviceFrame(
        {CMD_LOCK_WRITE, 1, static_cast<BYTE>(slot), 0, 0, LOCK_ITEM_WRITE_ALL, 0}, record.data(), 18));
    // Ties this write to the lock reply of the same slot, so the reply can supply its password
    // bytes.
    unit->AwaitDevicePassword(slot);
    engine->QueueFrame(std::move(unit));
  };
  // The reply of slot 3 carries the whole 18-byte record; that of slot 4 only 12, which leaves no
  // password.
  const std::vector<BYTE> reply3 = Reply(CMD_LOCK_READ, 3, 0, 0, LOCK_ITEM_READ_ALL, Counting(18, 0x41));
  const std::vector<BYTE> shortReply4 = Reply(CMD_LOCK_READ, 4, 0, 0, LOCK_ITEM_READ_ALL, Counting(12, 0x41));
  // Queue order: read 3, write 3, read 4, write 4, then one plain request.
  QueueRequestFor(reply3);
  queueWrite(3);
  QueueRequestFor(shortReply4);
  queueWrite(4);
  QueueRequests(1);

  ASSERT_TRUE(Feed(reply3));
  engine->DropHeadsNotToSend();
  LinkFrameBuffer send;
  engine->GetQueueHeadFrame(send);
  // The record keeps the window's first 12 bytes and takes its last 6 from the reply's bytes 12 to
  // 17: 0x41 + 12 = 0x4d up to 0x52. The check byte is recomputed to match.
  EXPECT_EQ(Hex(send.data(), 32),
            "5a 5a 5a ee 83 01 03 00 00 b2 00 12 01 02 03 04 05 06 07 08 09 0a 0b 0c 4d 4e 4f 50 51 52 32 aa");
  EXPECT_EQ(send[LinkFrameBuffer::kCheckByte], 0x32);

  // The ack answers write 3, then the short reply answers read 4.
  ASSERT_TRUE(Feed(kAck));
  ASSERT_TRUE(Feed(shortReply4));
  engine->DropHeadsNotToSend();
  ASSERT_EQ(engine->GetQueueCount(), 1) << "the write of slot 4 is dropped";
  EXPECT_EQ(engine->GetQueueHead()->GetBytes()[FRAME_POS_COMMAND], CMD_WRITE);
  EXPECT_EQ(HeadSlot(), 0);
}

// What the program adds to the processor's protocol fails soft: an added frame left unanswered is
// dropped, its kind is not sent again until the next connection, and the other kind and every
// other frame go on. Only added frames are dropped this way.
TEST_F(EngineTest, AnUnansweredAddedFrameIsDroppedAndItsKindIsNotSentUntilTheNextConnection) {
  const BYTE zeros[8] = {};
  const auto queue = [&](BYTE slot, AddedFrameKind kind) {
    CSendData* unit = engine->QueueFrame(MakeDeviceFrame({CMD_READ, 1, slot, BLOCK_INPUT, 1, 0, 0}, zeros, 8));
    unit->SetAddedKind(kind);
  };
  queue(1, AddedFrameKind::None);
  EXPECT_FALSE(engine->DropUnansweredHead()) << "a frame of the processor's own protocol is resent";
  EXPECT_EQ(HeadSlot(), 1);
  engine->RemoveQueueHead();

  queue(2, AddedFrameKind::MusicAndRouteRead);
  queue(3, AddedFrameKind::MusicAndRouteRead);
  queue(4, AddedFrameKind::MusicBlockWrite);
  queue(5, AddedFrameKind::None);
  queue(6, AddedFrameKind::MusicAndRouteRead);
  // The slot 2 head is dropped and its kind is barred; slot 3, of the same kind, is still queued.
  ASSERT_TRUE(engine->DropUnansweredHead());
  // The barred slot 3 is removed unsent, and removal stops at slot 4, whose kind is still allowed.
  engine->DropHeadsNotToSend();
  EXPECT_EQ(HeadSlot(), 4) << "the rest of the kind is dropped unsent, the other kind stays";
  engine->RemoveQueueHead();
  engine->DropHeadsNotToSend();
  EXPECT_EQ(HeadSlot(), 5);
  engine->RemoveQueueHead();
  // Slot 6, of the barred kind, is removed once it becomes the head, which empties the queue.
  engine->DropHeadsNotToSend();
  EXPECT_EQ(engine->GetQueueCount(), 0);

  engine->BeginConnection();
  queue(7, AddedFrameKind::MusicAndRouteRead);
  engine->DropHeadsNotToSend();
  EXPECT_EQ(engine->GetQueueCount(), 1) << "a new connection tries the kind again";
}

// The window unpacks only the added blocks that arrived; the engine forgets them once told.
TEST_F(EngineTest, TheAddedBlocksReadAreToldOnce) {
  const std::vector<BYTE> music2 = Reply(REPLY_DATA, 0, BLOCK_INPUT, 2, ITEM_SET_READ, Counting(80));
  const std::vector<BYTE> route = Reply(REPLY_DATA, 0, BLOCK_ROUTE, 0, ITEM_SET_READ, Counting(16));
  const std::vector<BYTE> mic1 = Reply(REPLY_DATA, 0, BLOCK_INPUT, 0, ITEM_SET_READ, Counting(112));
  // Of these two, only the input block on channel 2 counts as added; it sets the second music
  // flag. The channel 0 block sets none.
  for (const auto* reply : {&music2, &mic1}) {
    QueueRequestFor(*reply);
    ASSERT_TRUE(Feed(*reply));
  }
  CKTVCommand::AddedBlocksRead read = engine->TakeAddedBlocksRead();
  EXPECT_EQ(read.music, (std::array<bool, 2>{false, true}));
  EXPECT_FALSE(read.route);
  // Taking clears the flags, so a second take finds nothing.
  read = engine->TakeAddedBlocksRead();
  EXPECT_EQ(read.music, (std::array<bool, 2>{false, false}));

  QueueRequestFor(route);
  ASSERT_TRUE(Feed(route));
  // Starting a connection discards the route flag set by the reply fed before it.
  engine->BeginConnection();
  EXPECT_FALSE(engine->TakeAddedBlocksRead().route) << "a reply of the last connection";
  QueueRequestFor(route);
  ASSERT_TRUE(Feed(route));
  EXPECT_TRUE(engine->TakeAddedBlocksRead().route);
}
