/*
 * Checks how FeedReceivedBytes assembles replies from the bytes a link delivers. A reply is
 * matched to the queue head only once its end byte arrives, however the bytes were split. Sync
 * noise, impossible lengths, bad checks, other links and unmatched replies each leave the queue
 * and buffers in a known state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/unit/protocol/EngineFixture.h"
#include "tests/unit/protocol/ReplyFrames.h"

namespace {

// Everything a reply can change, to compare two ways of feeding it.
struct Outcome {
  std::vector<BYTE> image;
  std::vector<BYTE> systemBlock;
  std::vector<Posted> posts;
  int queued = 0;
  int meter0 = 0;
  int piecesAccepted = 0;
  bool lastPieceAccepted = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Feeds the reply through a fresh engine and fresh buffers on the net link, cut at the given
// offsets. Every way of splitting therefore starts from the same state, and the outcomes can be
// compared with ==.
Outcome FeedInPieces(const std::vector<BYTE>& reply, const std::vector<size_t>& cuts) {
  InitLinkBuffers();
  g_nLinkType = LINK_NET;
  MessageRecorder owner;
  auto engine = std::make_unique<CKTVCommand>();
  engine->SetOwnerWnd(&owner);
  // The request the reply answers, then another.
  const BYTE zeros[8] = {};
  const BYTE command = reply[FRAME_POS_COMMAND];
  // A data reply answers a read and a lock reply answers a lock read. Anything else, such as an
  // acknowledgement, answers a write.
  const BYTE request = command == CMD_LOCK_READ ? CMD_LOCK_READ : command == REPLY_DATA ? CMD_READ : CMD_WRITE;
  engine->QueueFrame(MakeDeviceFrame({request, 1, reply[FRAME_POS_SLOT], reply[FRAME_POS_TYPE], reply[FRAME_POS_CHANNEL],
                                      reply[FRAME_POS_ITEM], 0},
                                     zeros, 8));
  // A second request is queued, so a reply that answers the head leaves a count of 1 instead of an
  // empty queue.
  engine->QueueFrame(MakeDeviceFrame({CMD_READ, 1, 1, 5, 3, 0, 0}, zeros, 8));
  Outcome outcome;
  size_t start = 0;
  std::vector<size_t> ends = cuts;
  // The reply's size closes the last piece: cuts {7, 14} on 22 bytes give the pieces 0–7, 7–14 and
  // 14–22.
  ends.push_back(reply.size());
  for (size_t end : ends) {
    const BOOL accepted =
        engine->FeedReceivedBytes(LINK_NET, reply.data() + start, static_cast<int>(end - start));
    outcome.piecesAccepted += accepted ? 1 : 0;
    outcome.lastPieceAccepted = accepted;
    start = end;
  }
  outcome.image.assign(engine->GetDeviceImage(), engine->GetDeviceImage() + CKTVCommand::kImageSize);
  const BYTE* block = engine->GetSystemBlock()->Bytes();
  outcome.systemBlock.assign(block, block + KTV_SystemBlock::kSize);
  outcome.posts = owner.Messages();
  outcome.queued = engine->GetQueueCount();
  outcome.meter0 = engine->GetLevelMeter(0);
  // The link type is a global, so it is put back for the tests that follow.
  g_nLinkType = LINK_NONE;
  return outcome;
}

}  // namespace

TEST(ReplyAssembly, AReplyIsAcceptedAlikeInOnePieceByteByByteAndSplitAnywhere) {
  for (const char* hex : {kAck, kAck2, kMic0Block, kMic2Block, kEffectSet30, kOutput7Live, kMeters,
                          kSubLimitOn, kLockRecord0, kRouteBlock}) {
    SCOPED_TRACE(hex);
    const std::vector<BYTE> reply = Bytes(hex);
    const Outcome whole = FeedInPieces(reply, {});
    EXPECT_TRUE(whole.lastPieceAccepted);
    EXPECT_EQ(whole.queued, 1);  // the head was answered

    std::vector<size_t> everyByte;
    for (size_t i = 1; i < reply.size(); ++i) everyByte.push_back(i);
    // Equality includes piecesAccepted, so when feeding byte by byte only the final call may
    // return TRUE. A 22-byte acknowledgement takes 22 calls with one accepted.
    EXPECT_EQ(FeedInPieces(reply, everyByte), whole);
    for (size_t cut = 1; cut < reply.size(); ++cut) EXPECT_EQ(FeedInPieces(reply, {cut}), whole) << cut;
  }
}

TEST_F(EngineTest, AcknowledgementSplitSevenSevenEightCompletesOnTheThirdCall) {
  QueueRequests(1);
  const std::vector<BYTE> ack = Bytes(kAck);
  // 7 + 7 + 8 covers the 22-byte acknowledgement, and only the call that brings the end byte
  // returns TRUE.
  EXPECT_FALSE(engine->FeedReceivedBytes(LINK_USB, ack.data(), 7));
  EXPECT_FALSE(engine->FeedReceivedBytes(LINK_USB, ack.data() + 7, 7));
  EXPECT_TRUE(engine->FeedReceivedBytes(LINK_USB, ack.data() + 14, 8));
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

TEST_F(EngineTest, StrayBytesBetweenSyncBytesAndGarbageBeforeTheFrameAreSkipped) {
  QueueRequests(2);
  // A byte between the "Z" bytes does not restart the count of those already seen.
  EXPECT_TRUE(Feed(std::string("5a 5a 31 5a ") + (kAck + 9)));
  EXPECT_TRUE(Feed(std::string("00 13 ff a5 ee 51 ") + kAck));
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

TEST_F(EngineTest, AcceptedReplyResetsBothBuffersOfItsLinkButTheLeadBytes) {
  QueueRequests(1);
  engine->GetQueueHeadFrame(g_UsbTxFrame);
  g_UsbTxFrame[LinkFrameBuffer::kRetryCount] = 2;
  ASSERT_TRUE(Feed(kAck));
  // The send buffer keeps its four lead bytes while its retry count is cleared; the receive buffer
  // is zeroed whole.
  EXPECT_EQ(Hex(g_UsbTxFrame.data(), 5), "5a 5a 5a ee 00");
  EXPECT_EQ(g_UsbTxFrame[LinkFrameBuffer::kRetryCount], 0);
  for (int i = 0; i < LinkFrameBuffer::kSize; ++i) ASSERT_EQ(g_UsbRxFrame[i], 0) << i;
}

TEST_F(EngineTest, BytesOfAnotherLinkThanTheOpenOneAreIgnored) {
  QueueRequests(1);
  // Only the open link, USB here, is read; the serial buffer's write index shows that nothing was
  // stored.
  EXPECT_FALSE(Feed(kAck, LINK_SERIAL));
  EXPECT_FALSE(Feed(kAck, 9));
  EXPECT_EQ(engine->GetQueueCount(), 1);
  EXPECT_EQ(g_SerialRxFrame[LinkFrameBuffer::kWriteIndex], 0);
}

TEST_F(EngineTest, BadCheckOrEndByteIsRejectedAndTheBufferWaitsForTheLinkReset) {
  for (int corrupt : {20, 21}) {  // check byte, end byte
    SCOPED_TRACE(corrupt);
    QueueRequests(1);
    std::vector<BYTE> bad = Bytes(kAck);
    bad[static_cast<size_t>(corrupt)] ^= 0x01;
    EXPECT_FALSE(Feed(bad));
    EXPECT_EQ(engine->GetReceivedFrame()[LinkFrameBuffer::kErrorFlag], 1);
    EXPECT_EQ(engine->GetQueueCount(), 1);
    // A good reply is ignored until the link's time-out resets the buffer.
    EXPECT_FALSE(Feed(kAck));
    EXPECT_EQ(engine->GetQueueCount(), 1);
    // Clears the error state as the link's time-out would; only after this is the good
    // acknowledgement taken.
    engine->ResetReceiveBuffer(LINK_USB, FALSE);
    EXPECT_TRUE(Feed(kAck));
    EXPECT_EQ(engine->GetQueueCount(), 0);
  }
}

TEST_F(EngineTest, HeaderWithALengthNoReplyHasIsDroppedAndTheNextFrameFound) {
  QueueRequests(2);
  // L = 0x79 (121): longer than any reply.
  EXPECT_TRUE(Feed(std::string("5a 5a 5a ee 53 01 00 04 07 00 00 79 ") + kAck));
  EXPECT_EQ(engine->GetQueueCount(), 1);
  // A length of 0xff is dropped the same way, and the acknowledgement behind it answers the second
  // request.
  EXPECT_TRUE(Feed(std::string("5a 5a 5a ee 53 01 00 04 07 00 00 ff ") + kAck));
  EXPECT_EQ(engine->GetQueueCount(), 0);
  EXPECT_TRUE(owner.Messages().empty());
}

TEST_F(EngineTest, ReplyThatAnswersNothingKeepsTheHeadAndTheRetryCount) {
  // Command 0x60 and block type 9 match no request, so neither removes the head.
  const std::vector<BYTE> unknownCommand = Reply(0x60, 0, 4, 7, 0, Counting(8));
  const std::vector<BYTE> unknownType = Reply(REPLY_DATA, 0, 9, 0, 0, Counting(8));
  for (const auto& reply : {unknownCommand, unknownType}) {
    QueueRequests(1);
    engine->GetQueueHeadFrame(g_UsbTxFrame);
    g_UsbTxFrame[LinkFrameBuffer::kRetryCount] = 1;
    g_SerialRxFrame[LinkFrameBuffer::kRetryCount] = 1;
    EXPECT_FALSE(Feed(reply));
    EXPECT_EQ(engine->GetQueueCount(), 1);
    EXPECT_EQ(g_UsbTxFrame[LinkFrameBuffer::kRetryCount], 1);
    // The receive buffer is ready for the real answer at once, also in the same piece.
    EXPECT_TRUE(Feed(kAck));
    EXPECT_EQ(engine->GetQueueCount(), 0);
    QueueRequests(1);
    std::vector<BYTE> both = reply;
    const std::vector<BYTE> ack = Bytes(kAck);
    both.insert(both.end(), ack.begin(), ack.end());
    // Even behind an unmatched reply in the same call, the acknowledgement is found and taken.
    EXPECT_TRUE(Feed(both));
    EXPECT_EQ(engine->GetQueueCount(), 0);
  }
  // The serial link keeps its retry count in its receive buffer: an odd reply leaves it too.
  g_nLinkType = LINK_SERIAL;
  QueueRequests(1);
  g_SerialRxFrame[LinkFrameBuffer::kRetryCount] = 2;
  EXPECT_FALSE(Feed(unknownCommand, LINK_SERIAL));
  EXPECT_EQ(g_SerialRxFrame[LinkFrameBuffer::kRetryCount], 2);
  EXPECT_EQ(engine->GetQueueCount(), 1);
}

TEST_F(EngineTest, AcknowledgementWithAnEmptyQueueChangesNothing) {
  // With nothing queued, an acknowledgement is not accepted and posts nothing.
  EXPECT_FALSE(Feed(kAck2));
  EXPECT_EQ(engine->GetQueueCount(), 0);
  EXPECT_TRUE(owner.Messages().empty());
}

TEST_F(EngineTest, BytesAfterTheEndByteInTheSameCallAreDropped) {
  QueueRequests(2);
  // Only the first acknowledgement counts. The second is discarded with the buffer's reset,
  // leaving one request queued and the write index at 0.
  EXPECT_TRUE(Feed(std::string(kAck) + " " + kAck));
  EXPECT_EQ(engine->GetQueueCount(), 1);
  EXPECT_EQ(g_UsbRxFrame[LinkFrameBuffer::kWriteIndex], 0);
}
