/*
 * Drives the engine's ID search over a serial port through FakeIdPort, which logs set-up calls and
 * writes and hands out scripted reads. Tests open the port with OpenSerialPort, queue ID queries,
 * write the head with WriteQueueHead and feed answers with PollSerialReceive. They then check
 * g_nDeviceIDs, the queue and what reaches the notify window. The fixture starts with no link open
 * and with the fake port and the notify recorder given to the engine.
 */
#include <gtest/gtest.h>

#include <deque>

#include "link/KTVSerialWnd.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/unit/protocol/EngineFixture.h"

namespace {

// A port that hands out scripted reads and records writes and set-up calls.
class FakeIdPort : public CKTVSerialWnd {
public:
  // Logs the port name and opens only when canOpen allows it; the owner is not kept.
  BOOL Open(const CString& portName, CMessageTarget* owner) override {
    calls += "open " + portName.str() + ";";
    m_open = canOpen;
    return canOpen;
  }
  BOOL Close() override {
    calls += "close;";
    m_open = false;
    return TRUE;
  }
  BOOL IsOpen() const override { return m_open; }
  BOOL Setup(int baud) override {
    calls += "setup " + std::to_string(baud) + ";";
    return canSetUp;
  }
  BOOL SetupHandshakingOff() override { calls += "handshake off;"; return TRUE; }
  BOOL SetMask(DWORD events) override { calls += "mask " + std::to_string(events) + ";"; return TRUE; }
  BOOL Purge() override { calls += "purge;"; return TRUE; }
  BOOL Write(const BYTE* data, int length, DWORD timeoutMs) override {
    written.push_back(Hex(data, length));
    writeTimeout = timeoutMs;
    return TRUE;
  }
  // Each call hands out at most one scripted chunk, cut to capacity, and the rest of that chunk is
  // lost. An empty script reads nothing.
  int Read(BYTE* data, int capacity, DWORD timeoutMs) override {
    readTimeout = timeoutMs;
    if (reads.empty()) return 0;
    std::vector<BYTE> next = reads.front();
    reads.pop_front();
    const int n = std::min(capacity, static_cast<int>(next.size()));
    std::copy_n(next.begin(), n, data);
    return n;
  }

  bool canOpen = true;
  bool canSetUp = true;
  std::string calls;
  std::vector<std::string> written;
  std::deque<std::vector<BYTE>> reads;
  DWORD writeTimeout = 0, readTimeout = 0;

private:
  bool m_open = false;
};

}  // namespace

class IdPortTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_nLinkType = LINK_NONE;  // the search runs while no link is open
    engine->SetSerialPort(&port);
    engine->SetNotifyWnd(&notify);
  }
  // The ID is carried in the address field after the command, in the slot and in the one payload
  // byte, so answers for different IDs can be told apart.
  void QueueQuery(int id) {
    const BYTE payload[1] = {static_cast<BYTE>(id)};
    engine->QueueFrame(MakeDeviceFrame({CMD_READ, static_cast<BYTE>(id), static_cast<BYTE>(id), BLOCK_SYSTEM,
                                        SYS_ITEM_ID_QUERY, 0, 0}, payload, 1));
  }
  FakeIdPort port;
};

TEST_F(IdPortTest, OpensAt9600EightNoneOneWithEveryEventAndTheOwnerGetsTheReplies) {
  EXPECT_TRUE(engine->OpenSerialPort("/dev/ttyUSB0", &owner));
  // The fake logs every call, so this fixes the order: open, purge, then 9600 baud, handshaking
  // off and the event mask.
  EXPECT_EQ(port.calls, "open /dev/ttyUSB0;purge;setup 9600;handshake off;mask 511;");
  EXPECT_TRUE(engine->CloseSerialPort());
  // The fake's Close always returns TRUE, so the FALSE on the second close comes from the engine
  // once its port is shut.
  EXPECT_FALSE(engine->CloseSerialPort());
}

TEST_F(IdPortTest, PortThatWillNotOpenShowsTheMessageAndOneThatWillNotSetUpIsClosed) {
  RecordingMessageSink sink;
  const BOOL wasChinese = g_bChinese;
  g_bChinese = FALSE;
  port.canOpen = false;
  EXPECT_FALSE(engine->OpenSerialPort("/dev/ttyS9", &owner));
  g_bChinese = TRUE;
  EXPECT_FALSE(engine->OpenSerialPort("/dev/ttyS9", &owner));
  g_bChinese = wasChinese;
  // There is one message per failed open, in the language g_bChinese selected at that moment.
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"Unable to Open COM-Port", "不能打开串口!"}));
  port.canOpen = true;
  port.canSetUp = false;
  EXPECT_FALSE(engine->OpenSerialPort("/dev/ttyS9", &owner));
  // A port that opened but failed Setup is closed again before OpenSerialPort returns FALSE.
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(IdPortTest, QueryGoesOutAndAnAnswerSplitOverReadsMarksTheIdAndAnswersIt) {
  ASSERT_TRUE(engine->OpenSerialPort("/dev/ttyUSB0", &owner));
  LinkTiming timing;
  timing.idPortWriteTimeoutMs = 7;
  timing.idPortReadTimeoutMs = 3;
  engine->SetTiming(timing);
  for (auto& entry : g_nDeviceIDs) entry = 0;
  QueueQuery(37);
  QueueQuery(38);
  EXPECT_TRUE(engine->WriteQueueHead());
  // Only the head, ID 37 (0x25), is written; its check byte 0x96 is the XOR of bytes 4 to 13.
  EXPECT_EQ(port.written, (std::vector<std::string>{"5a 5a 5a ee a2 25 25 05 15 00 00 01 25 96 aa"}));
  EXPECT_EQ(port.writeTimeout, 7u);

  const std::vector<BYTE> answer = Reply(REPLY_DATA, 37, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {37});
  // The answer arrives over three reads: a stray zero with the first sync byte, then bytes 1 to 8,
  // then the rest. Each poll takes one read.
  port.reads.push_back({0x00, 0x5A});
  port.reads.push_back(std::vector<BYTE>(answer.begin() + 1, answer.begin() + 9));
  port.reads.push_back(std::vector<BYTE>(answer.begin() + 9, answer.end()));
  for (int i = 0; i < 3; ++i) engine->PollSerialReceive();
  EXPECT_EQ(port.readTimeout, 3u);
  // IDs are stored one below their number, so ID 37 lands in entry 36.
  EXPECT_EQ(g_nDeviceIDs[36].load(), 37);
  EXPECT_EQ(engine->GetQueueCount(), 1);
  EXPECT_TRUE(notify.Messages().empty());

  // Two answers in one read, the second with the last ID, which ends the search. The first, a
  // twin of 37's, answers nothing queued: only 38's query leaves.
  const std::vector<BYTE> last = Reply(REPLY_DATA, 38, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {38, 250});
  std::vector<BYTE> both = answer;
  both.insert(both.end(), last.begin(), last.end());
  QueueQuery(39);
  port.reads.push_back(both);
  engine->PollSerialReceive();
  // The repeated 37 answer matches no queued query and leaves the queue alone. The 38 answer
  // removes 38's query and leaves 39 at the head.
  ASSERT_EQ(engine->GetQueueCount(), 1);
  EXPECT_EQ(HeadSlot(), 39);
  EXPECT_EQ(g_nDeviceIDs[37].load(), 38);
  EXPECT_EQ(notify.Messages(), (std::vector<Posted>{{WM_ID_SEARCH_DONE, 0}}));
}

TEST_F(IdPortTest, LateAnswerMarksItsIdButLeavesTheNextIdsQueryToBeAsked) {
  ASSERT_TRUE(engine->OpenSerialPort("/dev/ttyUSB0", &owner));
  for (auto& entry : g_nDeviceIDs) entry = 0;
  // The search gave up on 12 and moved on; 13's query is at the head, not yet written.
  QueueQuery(13);
  QueueQuery(14);
  port.reads.push_back(Reply(REPLY_DATA, 12, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {12}));
  // An answer for an ID that is no longer queued still marks that ID, but it removes nothing.
  engine->PollSerialReceive();
  EXPECT_EQ(g_nDeviceIDs[11].load(), 12);
  ASSERT_EQ(engine->GetQueueCount(), 2);
  EXPECT_EQ(HeadSlot(), 13);

  EXPECT_TRUE(engine->WriteQueueHead());
  EXPECT_EQ(port.written.size(), 1u);
  EXPECT_EQ(port.written[0].substr(0, 20), "5a 5a 5a ee a2 0d 0d");
  port.reads.push_back(Reply(REPLY_DATA, 13, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {13}));
  engine->PollSerialReceive();
  EXPECT_EQ(g_nDeviceIDs[12].load(), 13);
  EXPECT_EQ(HeadSlot(), 14);
  EXPECT_TRUE(notify.Messages().empty());
}

TEST_F(IdPortTest, CorruptOrOversizedAnswersChangeNothingAndTheNextAnswerIsTaken) {
  ASSERT_TRUE(engine->OpenSerialPort("/dev/ttyUSB0", &owner));
  for (auto& entry : g_nDeviceIDs) entry = 0;
  QueueQuery(5);
  std::vector<BYTE> bad = Reply(REPLY_DATA, 5, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {5});
  // Byte 13 of a reply with a one-byte payload is its check byte, so this answer fails its check
  // and sets the error flag.
  bad[13] ^= 0xFF;
  port.reads.push_back(bad);
  port.reads.push_back(Bytes("5a 5a 5a ee 53 05 05 05 15 00 00 f0"));  // no reply is 240 bytes long
  port.reads.push_back(Reply(REPLY_DATA, 5, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0, {5}));
  engine->PollSerialReceive();
  EXPECT_EQ(engine->GetReceivedFrame()[LinkFrameBuffer::kErrorFlag], 1);
  engine->PollSerialReceive();
  // Neither the bad answer nor the header with length 240 marks ID 5 or answers its query.
  EXPECT_EQ(g_nDeviceIDs[4].load(), 0);
  EXPECT_EQ(engine->GetQueueCount(), 1);
  engine->PollSerialReceive();
  EXPECT_EQ(g_nDeviceIDs[4].load(), 5);
  EXPECT_EQ(engine->GetQueueCount(), 0);
}

TEST_F(IdPortTest, NothingIsWrittenOrReadWithoutAnOpenPort) {
  QueueQuery(1);
  // Without an open port, both calls still return TRUE, yet nothing is written and the query stays
  // queued.
  EXPECT_TRUE(engine->WriteQueueHead());
  EXPECT_TRUE(engine->PollSerialReceive());
  EXPECT_TRUE(port.written.empty());
  EXPECT_EQ(engine->GetQueueCount(), 1);
}
