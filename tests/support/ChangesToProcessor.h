#pragma once
// The program's pending changes handed to the simulated processor as the link hands them: the
// change scanner builds the next frame, the processor takes it, until only the meter poll is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/KTV_Data.h"
#include "sim/SimProcessor.h"
#include "tests/support/ByteText.h"

inline std::string FrameHex(const std::vector<BYTE>& bytes) {
  return BytesToHex(std::string(bytes.begin(), bytes.end()));
}

// Every frame sent, as hex; each must be accepted by the processor.
inline std::vector<std::string> SendChangesTo(CKTV_Data& data, sim::Processor& processor) {
  std::vector<std::string> sent;
  for (int guard = 0; guard < 1000; ++guard) {
    const DeviceFrame frame = data.BuildNextChangedFrame();
    if (frame.size() < 5 || frame[4] != CMD_WRITE) break;
    const size_t before = processor.Received().size();
    processor.Receive(frame.data(), frame.size());
    EXPECT_EQ(processor.Received().size(), before + 1) << "the processor refused " << FrameHex(frame);
    sent.push_back(FrameHex(frame));
  }
  return sent;
}

// The 8-byte record at offset of the processor's live program, as hex.
inline std::string LiveRecordHex(const sim::Processor& processor, int offset) {
  const std::vector<BYTE> image = processor.Image(0);
  return FrameHex(std::vector<BYTE>(image.begin() + offset, image.begin() + offset + 8));
}

// The payload of a record frame as hex (bytes 12..19).
inline std::string RecordPayload(const std::string& frameHex) { return frameHex.substr(12 * 3, 8 * 3 - 1); }
