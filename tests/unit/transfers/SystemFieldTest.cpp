// Each system item goes out from its own bytes of the window's system block copy: a copy filled
// with a pattern in which neighbouring bytes differ shows the exact source offset of every payload.
#include "tests/unit/transfers/TransfersFixture.h"

namespace {

constexpr int kCurrentProgramPayload = -1;

struct FieldCase {
  int item, index, extra;
  int command, slot, type, channel, subItem;
  int offset;  // in the system block copy, or kCurrentProgramPayload
  int length;
};

const FieldCase kFields[] = {
    {0, 0, 0, 0xA1, 0, 5, 0, 0, 7504, 16},
    {0, 3, 0, 0xA1, 3, 5, 0, 0, 7504 + 3 * 16, 16},
    {0, 24, 0, 0xA1, 24, 5, 0, 0, 7504 + 24 * 16, 16},
    {2, 0, 0, 0xA1, 0, 5, 2, 0, 8089, 3},
    {16, 0, 0, 0xA1, 0, 5, 16, 0, 7920, 81},
    {18, 0, 0, 0xA1, 0, 5, 18, 0, 8080, 7},
    {20, 0, 0, 0xA1, 0, 5, 20, 0, 8087, 1},
    {24, 0, 0, 0xA1, 0, 5, 24, 0, 8108, 1},
    {32, 0, 0, 0xA1, 0, 5, 32, 0, 8093, 1},
    {33, 0, 0, 0xA1, 0, 5, 33, 0, 8094, 1},
    {34, 0, 0, 0xA1, 0, 5, 34, 0, 8095, 1},
    {35, 0, 0, 0xA1, 0, 5, 35, 0, 8096, 1},
    {36, 0, 0, 0xA1, 0, 5, 36, 0, 8097, 1},
    {37, 0, 0, 0xA1, 0, 5, 37, 0, 8098, 1},
    {38, 0, 0, 0xA1, 0, 5, 38, 0, 8099, 1},
    {39, 0, 0, 0xA1, 0, 5, 39, 0, 8100, 1},
    {40, 0, 0, 0xA1, 0, 5, 40, 0, 8101, 1},
    {41, 0, 0, 0xA1, 0, 5, 41, 0, 8102, 1},
    {48, 0, 0, 0xA1, 0, 5, 48, 0, 8103, 1},
    {49, 0, 0, 0xA1, 0, 5, 49, 0, 8104, 1},
    {50, 0, 0, 0xA1, 0, 5, 50, 0, 8106, 2},
    {51, 0, 0, 0xA1, 0, 5, 51, 0, 8105, 1},
    // The live record to the slot of the frame (a stored program's slot too, as a store sends
    // it), or the record of the live or fixed-lock slot.
    {52, 27, 0, 0x83, 27, 0, 0, 0xA2, 0, 18},
    {52, 9, 0, 0x83, 9, 0, 0, 0xA2, 0, 18},
    {52, 27, 1, 0x83, 27, 0, 0, 0xA2, 27 * 268, 18},
    {52, 0, 1, 0x83, 0, 0, 0, 0xA2, 0, 18},
    {128, 0, 0, 0xA1, 0, 5, 128, 0, kCurrentProgramPayload, 1},
};

// Items with nothing to send, and indices that name no name entry or lock record.
const struct {
  int item, index, extra;
} kNothing[] = {{1, 0, 0},   {3, 0, 0},  {4, 0, 0},   {8, 0, 0},   {21, 0, 0},  {42, 0, 0},  {53, 0, 0},
                {127, 0, 0}, {0, 25, 0}, {0, -1, 0},  {52, 3, 2},  {52, 28, 1}, {52, -1, 1}, {54, 28, 0},
                {54, -1, 0}};

BYTE Pattern(int offset) { return static_cast<BYTE>((offset & 0xFF) ^ ((offset >> 8) * 0x5B)); }

class SystemFieldTest : public TransfersTest {
protected:
  void SetUp() override {
    TransfersTest::SetUp();
    for (int k = 0; k < KTV_SystemBlock::kSize; ++k) systemBlock.Bytes()[k] = Pattern(k);
  }
};

}  // namespace

TEST_F(SystemFieldTest, EveryItemSendsItsBytesFromItsPlaceInTheCopy) {
  g_nCurProgram = 9;
  for (const FieldCase& c : kFields) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " index " + std::to_string(c.index) + " extra " +
                 std::to_string(c.extra));
    transfers.SendSystemField(c.item, c.index, c.extra);
    const std::vector<QueuedFrame> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    const QueuedFrame& q = queued[0];
    EXPECT_EQ(Row(q), Row(c.command, c.slot, c.type, c.channel, c.subItem, c.length));
    EXPECT_FALSE(q.awaitsPassword);
    const std::string expected = c.offset == kCurrentProgramPayload ? std::string("09")
                                                                    : Hex(systemBlock.Bytes() + c.offset, c.length);
    EXPECT_EQ(Hex(q.Payload(), q.Length()), expected);
  }
}

// A stored program's own lock record: the lock bytes of the copy, but the password the processor
// answers to a lock read of the slot queued just before, read the way the slot is written.
TEST_F(SystemFieldTest, AStoredProgramsOwnLockRecordFollowsALockReadOfItsSlotAndWaitsForItsPassword) {
  struct OwnRecordCase {
    int item, index, extra;
    int readItem, writeItem;
  };
  const OwnRecordCase cases[] = {
      {52, 1, 1, 0xA1, 0xA2}, {52, 24, 1, 0xA1, 0xA2}, {54, 1, 0, 0xB1, 0xB2}, {54, 24, 0, 0xB1, 0xB2}};
  for (const OwnRecordCase& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item) + " index " + std::to_string(c.index));
    transfers.SendSystemField(c.item, c.index, c.extra);
    const std::vector<QueuedFrame> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 2u);
    const QueuedFrame& read = queued[0];
    const QueuedFrame& write = queued[1];
    EXPECT_EQ(Row(read), Row(CMD_LOCK_READ, c.index, 0, 0, c.readItem, 18));
    EXPECT_EQ(Hex(read.Payload(), read.Length()), Hex(systemBlock.requestField, 18));
    EXPECT_FALSE(read.awaitsPassword);
    EXPECT_EQ(Row(write), Row(CMD_LOCK_WRITE, c.index, 0, 0, c.writeItem, 18));
    EXPECT_EQ(Hex(write.Payload(), write.Length()), Hex(systemBlock.lockRecords[c.index].WireBytes(), 18));
    EXPECT_TRUE(write.awaitsPassword);
  }
}

TEST_F(SystemFieldTest, OtherItemsAndIndicesPastTheTablesSendNothing) {
  for (const auto& c : kNothing) {
    transfers.SendSystemField(c.item, c.index, c.extra);
    EXPECT_TRUE(TakeQueued().empty()) << "item " << c.item << " index " << c.index << " extra " << c.extra;
  }
}

TEST_F(SystemFieldTest, TheSubwooferLimitGoesLowByteFirst) {
  systemBlock.subLpfLimit = 500;
  transfers.SendSystemField(50, 0, 0);
  const std::vector<QueuedFrame> queued = TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(Hex(queued[0].frame), "5a 5a 5a ee a1 01 00 05 32 00 00 02 f4 01 60 aa");
}
