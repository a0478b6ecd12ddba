// The program's frames against the simulated processor, which reads the wire format on its own:
// what the builders and the scanner write, the processor stores, and what it answers, the engine
// files where the model expects it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "model/Filter.h"
#include "sim/SimProcessor.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

// Copies `count` bytes starting at `at` into a vector, so slices of two images can be compared
// with EXPECT_EQ and printed on failure.
std::vector<BYTE> Bytes(const BYTE* at, int count) { return std::vector<BYTE>(at, at + count); }

class RoundTrip : public ::testing::Test {
protected:
  void SetUp() override {
    // The link globals are prepared and the link type is set to LINK_NET before the engine is
    // built. The engine's owner is the recording target, where the tests later count posted
    // messages such as WM_STORED_PROGRAM_RECEIVED.
    InitLinkBuffers();
    g_nLinkType = LINK_NET;
    engine = std::make_unique<CKTVCommand>();
    engine->SetOwnerWnd(&owner);
    model = std::make_unique<CKTV_Data>();
  }
  // Resets the global link type so it does not carry over into the next test.
  void TearDown() override { g_nLinkType = LINK_NONE; }

  // One exchange as a link makes it: the frame goes out from the head of the queue and the
  // processor's answer comes back in.
  void Exchange(DeviceFrame frame) {
    ASSERT_FALSE(frame.empty());
    // A copy is kept because the frame itself is moved into the engine's queue on the next line.
    const DeviceFrame sent = frame;
    ASSERT_NE(engine->QueueFrame(std::move(frame)), nullptr);
    std::vector<BYTE> reply;
    // The processor may answer with several outputs; their bytes are joined into one reply and fed
    // to the engine in a single call.
    for (const sim::Output& out : processor.Receive(sent.data(), sent.size()))
      reply.insert(reply.end(), out.bytes.begin(), out.bytes.end());
    ASSERT_TRUE(engine->FeedReceivedBytes(LINK_NET, reply.data(), static_cast<int>(reply.size())));
    // An empty queue afterwards shows that the reply was matched to the frame and took it off the
    // head.
    ASSERT_EQ(engine->GetQueueCount(), 0);
  }
  // Sends every pending change; returns how many frames that took.
  int SendChanges() {
    int frames = 0;
    // Counts the frames sent. BuildNextChangedFrame returning a read frame means no change is
    // left, and that ends the loop; a model with no pending change gives 0.
    for (;; ++frames) {
      DeviceFrame frame = model->BuildNextChangedFrame();
      if (frame[FRAME_POS_COMMAND] == CMD_READ) return frames;
      Exchange(std::move(frame));
    }
  }
  std::vector<BYTE> ModelImage(int offset, int count) {
    return Bytes(model->GetDeviceImage() + offset, count);
  }
  std::vector<BYTE> EngineImage(int offset, int count) {
    return Bytes(engine->GetDeviceImage() + offset, count);
  }
  std::vector<BYTE> DeviceImageOf(int slot, int offset, int count) {
    const std::vector<BYTE> image = processor.Image(slot);
    return std::vector<BYTE>(image.begin() + offset, image.begin() + offset + count);
  }

  sim::Processor processor;
  RecordingMessageTarget owner;
  std::unique_ptr<CKTVCommand> engine;
  std::unique_ptr<CKTV_Data> model;
};

}  // namespace

TEST_F(RoundTrip, ScannedEditsLandInTheProcessorsLiveProgramAtTheirPlaces) {
  // Drains the changes a fresh model starts with, so the count checked below covers only the three
  // edits.
  SendChanges();
  model->GetOutRoute().GetOutput(5)->SetVolume(77);
  model->GetInRoute().GetMic(2)->GetFilter(6)->SetGainIndex(333);
  model->SetLeftEchoDelay(40);
  // Each edit lies in a different record, so each edit takes one frame and the total is 3.
  EXPECT_EQ(SendChanges(), 3);
  // The offsets of the three edited 8-byte records: output 5's record at 72, mic 2's band 6 at 8 *
  // 6 = 48, and the effect record's bytes at 72. Slot 0 is the processor's live program.
  const int outputMain = DeviceImage::OutputBlock(5) + 72;
  const int micBand = DeviceImage::MicBlock(2) + 8 * 6;
  const int echo = DeviceImage::EffectRecord(0) + 72;
  EXPECT_EQ(DeviceImageOf(0, outputMain, 8), ModelImage(outputMain, 8));
  EXPECT_EQ(DeviceImageOf(0, micBand, 8), ModelImage(micBand, 8));
  EXPECT_EQ(DeviceImageOf(0, echo, 8), ModelImage(echo, 8));
}

TEST_F(RoundTrip, ProgramWrittenToASlotReadsBackIntoTheSnapshotOfThatProgram) {
  constexpr int kSlot = 5;
  model->GetOutRoute().GetOutput(7)->SetVolume(12);
  // Writes three mic blocks, the effect block and eight output blocks into slot 5, which is the
  // whole program read back below.
  for (int m = 0; m < 3; ++m) Exchange(model->BuildMicBlockFrame(m, kSlot));
  Exchange(model->BuildEffectBlockFrame(0, kSlot, 0));
  for (int o = 0; o < 8; ++o) Exchange(model->BuildOutputBlockFrame(o, kSlot));

  // The read of all programs, for this one program.
  for (int m = 0; m < 3; ++m)
    Exchange(model->BuildRequestFrame(kSlot, m == 0 ? BLOCK_INPUT : BLOCK_MIC, static_cast<BYTE>(m),
                                      ITEM_SET_READ));
  Exchange(model->BuildRequestFrame(kSlot, BLOCK_EFFECT, 0, ITEM_SET_READ));
  for (int o = 0; o < 8; ++o)
    Exchange(model->BuildRequestFrame(kSlot, BLOCK_OUTPUT, static_cast<BYTE>(o), ITEM_SET_READ));

  // The twelve reads complete slot 5's snapshot, and that produces exactly one notification, whose
  // wParam is the slot.
  ASSERT_EQ(owner.Count(WM_STORED_PROGRAM_RECEIVED), 1);
  EXPECT_EQ(owner.Posted(WM_STORED_PROGRAM_RECEIVED)[0].wParam, static_cast<WPARAM>(kSlot));
  const BYTE* stored = engine->GetReceivedProgramImage(kSlot);
  ASSERT_NE(stored, nullptr);
  // The stored snapshot uses the same layout as the model's image, so the same offsets index both.
  const int micBlocks = DeviceImage::MIC_BLOCK, micSize = 3 * DeviceImage::MIC_BLOCK_SIZE;
  const int outBlocks = DeviceImage::OUTPUT_BLOCK, outSize = 8 * DeviceImage::OUTPUT_BLOCK_SIZE;
  const int effect = DeviceImage::EffectRecord(kSlot);
  EXPECT_EQ(Bytes(stored + micBlocks, micSize), ModelImage(micBlocks, micSize));
  EXPECT_EQ(Bytes(stored + outBlocks, outSize), ModelImage(outBlocks, outSize));
  EXPECT_EQ(Bytes(stored + effect, 96), ModelImage(effect, 96));
}

TEST_F(RoundTrip, SystemItemsAndLockRecordsComeBackAsWritten) {
  // Only the first six characters are compared, because the stored name field can hold more bytes
  // after the text.
  processor.SetProgramName(3, "Ballad");
  Exchange(model->BuildSystemRequestFrame(3, SYS_ITEM_PROGRAM_NAME));
  const KTV_SystemBlock& block = *engine->GetSystemBlock();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.programNames[3])).substr(0, 6), "Ballad");

  // 500 is 0x01F4, which is stored low byte first as {0xF4, 0x01}.
  const BYTE limit[2] = {0xF4, 0x01};
  Exchange(model->BuildSystemWordFrame(0, 50, 500));
  Exchange(model->BuildSystemRequestFrame(0, 50));
  EXPECT_EQ(block.subLpfLimit, 500);
  EXPECT_EQ(processor.SystemItem(50), std::vector<BYTE>(limit, limit + 2));

  // An 18-byte lock record is written to record 4 and then read back with an 18-byte request
  // payload. The engine must hold exactly the bytes that were written.
  BYTE lock[18] = {0x01, 0, 0, 0, 0, 0, 0, 0, 0xE1};
  std::memcpy(lock + 12, "a1b2c3", 6);
  Exchange(model->BuildPayloadFrame(CMD_LOCK_WRITE, 4, LOCK_ITEM_WRITE, lock, 18));
  const BYTE request[18] = {};
  Exchange(model->BuildCommandFrame(CMD_LOCK_READ, 4, LOCK_ITEM_READ, 0, request, 18));
  EXPECT_EQ(Bytes(block.lockRecords[4].WireBytes(), 18), Bytes(lock, 18));

  // The name is padded with spaces on both sides, and the engine returns it trimmed.
  processor.SetGroupName(3, " Hall 3 ");
  Exchange(model->BuildSystemRequestFrame(27, SYS_ITEM_GROUP_NAME));
  EXPECT_EQ(engine->GetEffectGroupName(3), CString("Hall 3"));
}
