// The 4840-byte device program image: where each block lies, the image a new program root starts
// with, spreading a whole image into the model and copying effect bytes between images.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Reads the whole image from offset 0 into a zero-filled buffer of DeviceImage::SIZE bytes.
std::string Image(const CKTV_Data& data) {
  std::string bytes(DeviceImage::SIZE, '\0');
  data.ReadDeviceImage(0, reinterpret_cast<BYTE*>(bytes.data()), DeviceImage::SIZE);
  return bytes;
}

// Music blocks are 80 bytes apart from 0, microphone blocks 112 apart from 160 (160 + 2 * 112 =
// 384), output blocks 120 apart from 496, and the route block follows output 8 at 1456.
TEST(DeviceImage, BlockPlaces) {
  EXPECT_EQ(DeviceImage::MusicBlock(1), 80);
  EXPECT_EQ(DeviceImage::MicBlock(0), 160);
  EXPECT_EQ(DeviceImage::MicBlock(2), 384);
  const int outputs[] = {496, 616, 736, 856, 976, 1096, 1216, 1336};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(DeviceImage::OutputBlock(k), outputs[k]);
  EXPECT_EQ(DeviceImage::OutputBlock(7) + 112, 1448) << "output 8's name";
  EXPECT_EQ(DeviceImage::OutputBlock(7) + DeviceImage::OUTPUT_BLOCK_SIZE, DeviceImage::ROUTE_BLOCK);
  // Effect records are 96 bytes: record 24 starts at 2440 + 14 * 96 = 3784, so record 0 is at 1480
  // and TAIL, 3880, is where record 24 ends.
  EXPECT_EQ(DeviceImage::EffectRecord(10), 2440);
  EXPECT_EQ(DeviceImage::EffectRecord(10) + 95, 2535);
  EXPECT_EQ(DeviceImage::EffectRecord(24) + 95, 3879);
  EXPECT_EQ(DeviceImage::TAIL + 960, DeviceImage::SIZE);
}

// Item 0 gives record 0 for programs 7 and 30; for item 119, programs 25, 30, 34 and 48 give
// program - 24, program 7 gives record 7, and 49 and 255 give -1, no record.
TEST(DeviceImage, EffectReplyPlacement) {
  const struct {
    int item, program, record;
  } cases[] = {{119, 30, 6}, {119, 7, 7}, {0, 7, 0}, {0, 30, 0}, {119, 25, 1}, {119, 34, 10}, {119, 48, 24},
               {119, 49, -1}, {119, 255, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(DeviceImage::EffectRecordForReply(c.item, c.program), c.record) << c.item << " " << c.program;
}

TEST(DeviceImage, NewProgramRootImage) {
  std::string expected(DeviceImage::SIZE, '\0');
  const std::string band = HexToBytes("e8 03 58 02 00 00 00 00");
  // Writes count copies of the 8-byte band from offset at, one every 8 bytes.
  auto slots = [&](int at, int count) {
    for (int i = 0; i < count; ++i) expected.replace(static_cast<size_t>(at + 8 * i), 8, band);
  };
  // Music slots start 32 bytes into each music block; microphone and output slots start at their
  // block's first byte.
  slots(32, 6);          // music input 1
  slots(80 + 32, 6);     // music input 2
  slots(160, 9);         // microphones
  slots(272, 9);
  slots(384, 9);
  for (int k = 0; k < 8; ++k) slots(496 + 120 * k, 9);
  // The only other nonzero bytes lie at 1544, 64 bytes into effect record 0.
  expected.replace(1544, 8, HexToBytes("14 00 00 00 20 4e 00 00"));
  CKTV_Data data;
  EXPECT_EQ(FirstDifference(Image(data), expected), "");
}

TEST(DeviceImage, PackedBlocksFillTheImageInPlace) {
  CKTV_Data data;
  // Each block the model builds is written at its image offset, with sizes equal to the block
  // spacing checked above.
  auto put = [&](int at, const BYTE* block, int size) { data.WriteDeviceImage(at, block, size); };
  for (int i = 0; i < 2; ++i) put(DeviceImage::MusicBlock(i), data.GetInRoute().GetMusic(i)->BuildRecord(), 80);
  for (int i = 0; i < 3; ++i) put(DeviceImage::MicBlock(i), data.GetInRoute().GetMic(i)->BuildRecord(), 112);
  for (int k = 0; k < 8; ++k) put(DeviceImage::OutputBlock(k), data.GetOutRoute().GetOutput(k)->PackBlock(), 120);
  put(DeviceImage::ROUTE_BLOCK, data.GetInRoute().BuildRouteRecord(), 16);
  put(DeviceImage::EffectRecord(0), data.BuildEffectRecord(), 96);
  const std::string image = Image(data);
  // Output 8's name is space-padded with a zero last byte, at 1448 inside its block.
  EXPECT_EQ(image.substr(1448, 8), std::string("SW      ").replace(7, 1, 1, '\0'));
  EXPECT_EQ(BytesToHex(image.substr(1456, 9)), "0a 14 08 14 08 28 00 00 07");
  EXPECT_EQ(image.substr(0, 8), "Music1  ");
  EXPECT_EQ(image.substr(160 + 104, 4), "MIC1");
  EXPECT_EQ(image.substr(1480 + 88, 6), "Effect");

  // Spreading the packed image into another program gives the same blocks back.
  CKTV_Data other;
  ASSERT_TRUE(other.UnpackDeviceImage(reinterpret_cast<const BYTE*>(image.data()), image.size()));
  // Blocks rebuilt from the unpacked program must equal the image's bytes, output 4 at 856 among
  // them.
  EXPECT_EQ(AsString(other.GetOutRoute().GetOutput(3)->PackBlock(), 120), image.substr(856, 120));
  EXPECT_EQ(AsString(other.GetInRoute().GetMic(1)->BuildRecord(), 112), image.substr(272, 112));
  EXPECT_EQ(AsString(other.GetInRoute().GetMusic(1)->BuildRecord(), 80), image.substr(80, 80));
}

TEST(DeviceImage, UnpackLeavesTheEffectChannel) {
  CKTV_Data source;
  source.GetOutRoute().GetOutput(2)->SetVolume(12);
  source.GetInRoute().GetMic(2)->SetNoiseGate(99);
  source.GetInRoute().GetMusic(1)->SetExtraByte(3);
  source.GetInRoute().SetSelector(4);
  source.SetReverbTime(99);
  // The source's own image is taken and then overwritten with freshly built blocks, so the changed
  // settings are in the bytes.
  std::vector<BYTE> image(DeviceImage::SIZE);
  source.ReadDeviceImage(0, image.data(), DeviceImage::SIZE);
  std::memcpy(&image[DeviceImage::OutputBlock(2)], source.GetOutRoute().GetOutput(2)->PackBlock(), 120);
  std::memcpy(&image[DeviceImage::MicBlock(2)], source.GetInRoute().GetMic(2)->BuildRecord(), 112);
  std::memcpy(&image[DeviceImage::MusicBlock(1)], source.GetInRoute().GetMusic(1)->BuildRecord(), 80);
  std::memcpy(&image[DeviceImage::ROUTE_BLOCK], source.GetInRoute().BuildRouteRecord(), 16);
  std::memcpy(&image[DeviceImage::EffectRecord(0)], source.BuildEffectRecord(), 96);

  CKTV_Data data;
  data.UnpackDeviceImage(image.data());
  EXPECT_EQ(data.GetOutRoute().GetOutput(2)->GetVolume(), 12);
  EXPECT_EQ(data.GetInRoute().GetMic(2)->GetNoiseGate(), 99);
  EXPECT_EQ(data.GetInRoute().GetMusic(1)->GetExtraByte(), 3);
  EXPECT_EQ(data.GetInRoute().GetSelector(), 4);
  EXPECT_EQ(data.GetReverbTime(), 18) << "only SetEffectRecord takes record 0 into the model";
  // Unpacking leaves the output's main dirty flag clear.
  EXPECT_FALSE(data.GetOutRoute().GetOutput(2)->IsMainDirty());
  EXPECT_FALSE(data.UnpackDeviceImage(image.data(), DeviceImage::SIZE - 1)) << "a short image is refused";
}

TEST(DeviceImage, CopyEffectBytesTouchesOnlyBytes72To81OfRecords0To10) {
  std::vector<BYTE> other(DeviceImage::SIZE, 0xAB);
  CKTV_Data data;
  const std::string before = Image(data);
  data.CopyEffectBytesFromImage(other.data());
  const std::string after = Image(data);
  for (int i = 0; i < DeviceImage::SIZE; ++i) {
    // Integer division truncates toward zero, so the 95 bytes just before record 0 would also
    // compute record 0; the i >= EFFECT_RECORD test keeps them out, and bytes past record 24
    // compute records above 10 and must stay unchanged.
    const int record = (i - DeviceImage::EFFECT_RECORD) / DeviceImage::EFFECT_RECORD_SIZE;
    const int inRecord = (i - DeviceImage::EFFECT_RECORD) % DeviceImage::EFFECT_RECORD_SIZE;
    const bool copied = i >= DeviceImage::EFFECT_RECORD && record <= 10 && inRecord >= 72 && inRecord <= 81;
    ASSERT_EQ(static_cast<BYTE>(after[i]), copied ? 0xAB : static_cast<BYTE>(before[i])) << i;
  }
}
}  // namespace
