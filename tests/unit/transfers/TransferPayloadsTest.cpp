// Where the bytes of the bulk writes come from, what the bulk reads leave behind, and the worker's
// next-change entry.
#include <algorithm>
#include <cstddef>

#include "model/DeviceImage.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/unit/transfers/TransfersFixture.h"

namespace {

// Gives each program's image its own byte sequence: program 2 at offset 3 is 62 + 21 = 83, and
// program 3 at the same offset is 93 + 21 = 114, so a block sent from the wrong image or offset
// compares unequal.
BYTE ProgramByte(int program, int offset) { return static_cast<BYTE>(program * 31 + offset * 7); }

// Hex of `count` bytes of an image from `offset`, so an expected payload is written in the same
// form as a queued one.
std::string ImageHex(const BYTE* image, int offset, int count) { return Hex(image + offset, static_cast<size_t>(count)); }

}  // namespace

// Twenty-four stored images and the window's system block are each filled with distinct patterns,
// so every payload below can be traced to the exact bytes it was taken from.
TEST_F(TransfersTest, AWriteOfAllProgramsSendsEachStoredImageWithItsNameAndLockRecord) {
  for (int n = 1; n <= 24; ++n)
    for (int k = 0; k < DeviceImage::SIZE; ++k) (*programs)[n - 1][k] = ProgramByte(n, k);
  // Adding k / 256 keeps bytes 256 apart from repeating the same value, so name and lock payloads
  // pin down their source offset.
  for (int k = 0; k < KTV_SystemBlock::kSize; ++k) systemBlock.Bytes()[k] = static_cast<BYTE>(k * 13 + k / 256);

  transfers.SendAllPrograms();
  const std::vector<QueuedFrame> queued = TakeQueued();

  // Each program takes 15 frames: name, lock read, lock write, three microphone blocks, eight
  // output blocks and the effect record.
  ASSERT_EQ(queued.size(), 24u * 15u);
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE("program " + std::to_string(n));
    // Program n's frames start at 15 * (n - 1); for example, program 3 starts at frame 30.
    const QueuedFrame* f = &queued[static_cast<size_t>(15 * (n - 1))];
    const BYTE* image = (*programs)[n - 1].data();
    auto payload = [&](int i) { return Hex(f[i].Payload(), f[i].Length()); };
    // Names and lock records are indexed by the program number itself, not n - 1 as the images
    // are.
    EXPECT_EQ(payload(0), Hex(systemBlock.programNames[n], 16));
    EXPECT_EQ(payload(1), Hex(systemBlock.requestField, 18)) << "the lock read";
    // The window's lock bytes; the password is the processor's own, put in from the read's reply.
    EXPECT_EQ(payload(2), Hex(systemBlock.lockRecords[n].WireBytes(), 18));
    // Only the lock write (frame 2) waits for the password that the preceding lock read brings
    // back.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(f[i].awaitsPassword, i == 2) << i;
    for (int m = 0; m < 3; ++m) EXPECT_EQ(payload(3 + m), ImageHex(image, DeviceImage::MicBlock(m), 112));
    for (int o = 0; o < 8; ++o) EXPECT_EQ(payload(6 + o), ImageHex(image, DeviceImage::OutputBlock(o), 120));
    // The effect record comes from the slot of the program's own number inside its own image, not
    // from a shared group record.
    EXPECT_EQ(payload(14), ImageHex(image, DeviceImage::EffectRecord(n), 96)) << "the program's own effect record";
  }
}

TEST_F(TransfersTest, AWriteOfAllEffectGroupsPairsEachGroupsNameWithItsLoadedRecord) {
  BYTE record[DeviceImage::EFFECT_RECORD_SIZE];
  for (int g = 1; g <= 10; ++g) {
    model.SetEffectGroupName(g, "Group " + std::to_string(g));
    // Group g's record is all 0x10 * g bytes (group 3 is all 0x30), so a record paired with the
    // wrong name shows up.
    std::fill(std::begin(record), std::end(record), static_cast<BYTE>(0x10 * g));
    model.WriteDeviceImage(DeviceImage::EffectRecord(g), record, DeviceImage::EFFECT_RECORD_SIZE);
  }
  g_bEffectFileLoaded = TRUE;

  transfers.SendAllEffectGroups();
  const std::vector<QueuedFrame> queued = TakeQueued();

  // Ten groups, two frames each: the name at 2g - 2 and the record at 2g - 1.
  ASSERT_EQ(queued.size(), 20u);
  for (int g = 1; g <= 10; ++g) {
    const QueuedFrame& name = queued[static_cast<size_t>(2 * g - 2)];
    const QueuedFrame& block = queued[static_cast<size_t>(2 * g - 1)];
    std::string text = "Group " + std::to_string(g);
    // Names go out as exactly 15 bytes, zero-padded: "Group 10" is 8 characters followed by 7 zero
    // bytes.
    text.resize(15, '\0');
    EXPECT_EQ(Hex(name.Payload(), name.Length()), Hex(reinterpret_cast<const BYTE*>(text.data()), 15)) << g;
    EXPECT_EQ(Hex(block.Payload(), block.Length()), Hex(std::vector<BYTE>(96, static_cast<BYTE>(0x10 * g)))) << g;
  }
  EXPECT_FALSE(g_bEffectFileLoaded) << "the tenth group ends the loaded set";
}

TEST_F(TransfersTest, TheNextChangeEntryQueuesOneFramePerCallAndPollsTheMetersWhenIdle) {
  const std::string meters = Row(0xA2, 0, 5, 3, 0, 8);
  // Sending what is already pending first leaves exactly the two edits below to be found.
  SendPendingChanges();
  model.GetInRoute().GetMic(0)->SetVolume(40);
  model.GetOutRoute().GetOutput(3)->SetVolume(70);

  std::vector<std::string> perCall;
  // Each call queues exactly one frame. The first two are the two edits' writes (0xA1), and they
  // differ. Once no edits are left, each call polls the meters instead.
  for (int call = 0; call < 4; ++call) {
    transfers.QueueNextChange();
    const std::vector<std::string> rows = TakeRows();
    ASSERT_EQ(rows.size(), 1u) << "call " << call;
    perCall.push_back(rows[0]);
  }
  EXPECT_EQ(perCall[0].substr(0, 2), "a1");
  EXPECT_EQ(perCall[1].substr(0, 2), "a1");
  EXPECT_NE(perCall[0], perCall[1]);
  EXPECT_EQ(perCall[2], meters);
  EXPECT_EQ(perCall[3], meters);
}

TEST_F(TransfersTest, AnEffectGroupReadIsKeptApartFromTheStoredPrograms) {
  BYTE* engineImage = command.GetDeviceImage();
  // A pattern distinct from the 0xEE fill of the stored programs, so a group record copied into a
  // program image would show.
  for (int k = 0; k < DeviceImage::SIZE; ++k) engineImage[k] = static_cast<BYTE>(k * 5 + 1);
  for (auto& image : *programs) image.fill(0xEE);

  transfers.KeepEffectGroups();

  // Group g's 96 bytes are taken from EffectRecord(g) of the engine's image, one slot per group.
  for (int g = 1; g <= 10; ++g)
    EXPECT_EQ(Hex(effectGroups[g - 1].data(), 96), ImageHex(engineImage, DeviceImage::EffectRecord(g), 96)) << g;
  for (const auto& image : *programs)
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0xEE; }));
}

TEST_F(TransfersTest, AStoredProgramNumberOutsideTheSlotsIsIgnored) {
  for (auto& image : *programs) image.fill(0xEE);
  // Program 0 is the live program and 25 is past the 24 stored slots, so both are refused along
  // with -1 and 255.
  for (int program : {-1, 0, 25, 255}) EXPECT_FALSE(transfers.KeepStoredProgram(program)) << program;
  for (const auto& image : *programs)
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](BYTE b) { return b == 0xEE; }));
}

// Only what a read of all programs brings joins the window's block: what the window set since
// the connection (limits, texts, its live lock records) is newer than the engine's copy.
TEST_F(TransfersTest, AfterTheLastStoredProgramOnlyTheNamesAndProgramLocksJoinTheWindowsBlock) {
  KTV_SystemBlock& device = *command.GetSystemBlock();
  // The engine's copy (0xD0) and the window's (0x51) are filled differently, so each resulting
  // byte shows which side it came from.
  for (int k = 0; k < KTV_SystemBlock::kSize; ++k) device.Bytes()[k] = 0xD0;
  for (int k = 0; k < KTV_SystemBlock::kSize; ++k) systemBlock.Bytes()[k] = 0x51;
  const KTV_SystemBlock window = systemBlock;

  // Any stored program before the 24th leaves the window's block untouched.
  ASSERT_TRUE(transfers.KeepStoredProgram(23));
  EXPECT_EQ(Hex(systemBlock.Bytes(), sizeof systemBlock), Hex(window.Bytes(), sizeof window))
      << "nothing before the last program";
  ASSERT_TRUE(transfers.KeepStoredProgram(24));

  for (int r = 0; r < KTV_SystemBlock::kLockRecords; ++r) {
    // Record 0 and the second live record keep the window's bytes. Every other lock record takes
    // the engine's.
    const bool live = r == 0 || r == KTV_SystemBlock::kSecondLiveRecord;
    const BYTE* from = live ? window.lockRecords[r].WireBytes() : device.lockRecords[r].WireBytes();
    EXPECT_EQ(Hex(systemBlock.lockRecords[r].WireBytes(), 18), Hex(from, 18)) << "record " << r;
    // Afterwards the engine's copy matches the window's in every record, so the engine's live
    // records take the window's bytes.
    EXPECT_EQ(Hex(device.lockRecords[r].WireBytes(), 18), Hex(systemBlock.lockRecords[r].WireBytes(), 18)) << r;
  }
  EXPECT_EQ(Hex(&systemBlock.programNames[0][0], sizeof systemBlock.programNames),
            Hex(&device.programNames[0][0], sizeof device.programNames));
  // Everything from unused7904 to the end of the block (limits, texts and the other settings)
  // stays as the window had it.
  const size_t settings = offsetof(KTV_SystemBlock, unused7904);
  EXPECT_EQ(Hex(systemBlock.Bytes() + settings, sizeof systemBlock - settings),
            Hex(window.Bytes() + settings, sizeof window - settings));
}
