#pragma once
// Acknowledgements carry no address, so a late one to a dropped write would pass for the answer to
// the write after it. The journey: an added music-block write whose answer comes lateMs after it
// arrived (past its deadline: the link drops it), then a write whose first answer is lost, then a
// read that ends the transfer. The late answer must answer nothing: the second write goes out
// again and reaches the processor.
#include <gtest/gtest.h>

#include "tests/link/transports/LinkHarness.h"

inline void ExpectALateAnswerToADroppedWriteToAnswerNothingElse(LinkHarness& link, int lateMs, int transferWaitMs) {
  link.pollMeters = false;
  link.processor.InjectFault(sim::Fault::Late, 1, lateMs);
  link.processor.InjectFault(sim::Fault::Silence, 1);
  link.QueueTransferFrame(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 1, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x66),
                          AddedFrameKind::MusicBlockWrite);
  link.QueueTransferFrame(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 5, 9, 8, 0x55), AddedFrameKind::None);
  link.QueueTransferFrame(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0), AddedFrameKind::None, true);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END, 1, transferWaitMs));

  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_INPUT, 1), 1) << "the added write is dropped, not resent";
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 5), 2) << "the late answer passed for the next write's";
  EXPECT_EQ(link.processor.Image(0)[DeviceImage::OutputBlock(5) + 72], 0x55);
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
}
