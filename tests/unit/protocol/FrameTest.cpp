/*
 * Checks how MakeDeviceFrame lays out a frame. A frame is four lead bytes, an eight-byte header
 * ending in the payload length, the payload, a check byte and the 0xAA end byte: 14 bytes plus the
 * payload, so a 255-byte payload gives 269. The tests also cover the inputs it refuses.
 */
#include <gtest/gtest.h>

#include "tests/unit/protocol/EngineFixture.h"

TEST(DeviceFrame, EightBytePayloadMakesATwentyTwoByteFrameCheckedOverBytes4To19) {
  const BYTE payload[8] = {0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0};
  const DeviceFrame frame = MakeDeviceFrame({CMD_WRITE, 1, 0, BLOCK_OUTPUT, 3, 2, 0}, payload, 8);
  // The check byte is the XOR of bytes 4 to 19: a1^01^04^03^02^08^e8^03^58^02 gives 0x1C.
  EXPECT_EQ(Hex(frame), "5a 5a 5a ee a1 01 00 04 03 02 00 08 e8 03 58 02 00 00 00 00 1c aa");
  EXPECT_EQ(ComputeFrameCheck(frame.data(), 8), 0x1C);
}

TEST(DeviceFrame, EmptyPayloadStillCarriesCheckAndEndByte) {
  const DeviceFrame frame = MakeDeviceFrame({REPLY_ACK, 7, 1, 2, 3, 4, 1}, nullptr, 0);
  EXPECT_EQ(Hex(frame), "5a 5a 5a ee 51 07 01 02 03 04 01 00 53 aa");
}

TEST(DeviceFrame, PayloadTheLengthByteCannotDescribeGivesNoFrame) {
  const std::vector<BYTE> big(256, 1);
  EXPECT_TRUE(MakeDeviceFrame({}, big.data(), 256).empty());
  EXPECT_TRUE(MakeDeviceFrame({}, nullptr, 4).empty());
  EXPECT_TRUE(MakeDeviceFrame({}, big.data(), -1).empty());
  EXPECT_EQ(MakeDeviceFrame({}, big.data(), 255).size(), 269u);
}
