#pragma once
// The blocks of a program that the window reads and writes whole (the three microphones, the
// eight outputs and the effect record), taken from a device image or packed from a model, so a
// test can say the window and the processor hold the same program; and programs seeded into
// the simulated processor through the protocol, as the window writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "sim/SimProcessor.h"

constexpr int kProgramMics = 3;

struct ProgramBlocks {
  std::vector<BYTE> mics, outputs, effect;
  friend bool operator==(const ProgramBlocks&, const ProgramBlocks&) = default;
};

// The blocks of a 4840-byte image; the effect from record `effectRecord`.
inline ProgramBlocks ImageBlocks(const BYTE* image, int effectRecord = 0) {
  auto slice = [&](int at, int count) { return std::vector<BYTE>(image + at, image + at + count); };
  return {slice(DeviceImage::MIC_BLOCK, kProgramMics * DeviceImage::MIC_BLOCK_SIZE),
          slice(DeviceImage::OUTPUT_BLOCK, OUTPUT_COUNT * DeviceImage::OUTPUT_BLOCK_SIZE),
          slice(DeviceImage::EffectRecord(effectRecord), DeviceImage::EFFECT_RECORD_SIZE)};
}
inline ProgramBlocks ImageBlocks(const std::vector<BYTE>& image, int effectRecord = 0) {
  return ImageBlocks(image.data(), effectRecord);
}

// The model packed by its own builders, as the processor holds a program.
inline ProgramBlocks ModelBlocks(CKTV_Data& model) {
  // The packers share their buffers with the link's change scanner.
  CSingleLock lock(&g_csLink);
  ProgramBlocks blocks;
  for (int m = 0; m < kProgramMics; ++m) {
    const BYTE* record = model.GetInRoute().GetMic(m)->BuildRecord();
    blocks.mics.insert(blocks.mics.end(), record, record + DeviceImage::MIC_BLOCK_SIZE);
  }
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    const BYTE* block = model.GetOutRoute().GetOutput(o)->PackBlock();
    blocks.outputs.insert(blocks.outputs.end(), block, block + DeviceImage::OUTPUT_BLOCK_SIZE);
  }
  const BYTE* effect = model.BuildEffectRecord();
  blocks.effect.assign(effect, effect + DeviceImage::EFFECT_RECORD_SIZE);
  return blocks;
}

// Where two byte runs first differ, for a readable failure.
inline std::string FirstDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  const auto at = std::mismatch(a.begin(), a.end(), b.begin());
  if (at.first == a.end()) return "none";
  const size_t i = static_cast<size_t>(at.first - a.begin());
  return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " and " + std::to_string(b[i]);
}

inline void ExpectSameBlocks(const ProgramBlocks& a, const ProgramBlocks& b) {
  EXPECT_TRUE(a.mics == b.mics) << "microphones differ at " << FirstDifference(a.mics, b.mics);
  EXPECT_TRUE(a.outputs == b.outputs) << "outputs differ at " << FirstDifference(a.outputs, b.outputs);
  EXPECT_TRUE(a.effect == b.effect) << "effect differs at " << FirstDifference(a.effect, b.effect);
}

// Gives the processor's program `slot` (0 live, 1..24 stored) the blocks of a fresh model that
// `shape` has edited, written through the protocol as the window writes a program: a program
// the window reads back exactly, unlike a byte pattern, whose out-of-table values a model
// cannot hold.
inline void SeedProgram(sim::Processor& processor, int slot, const std::function<void(CKTV_Data&)>& shape,
                        BYTE deviceId = 1) {
  auto data = std::make_unique<CKTV_Data>();
  data->SetDeviceID(deviceId);
  shape(*data);
  std::vector<DeviceFrame> frames;
  for (int m = 0; m < kProgramMics; ++m) frames.push_back(data->BuildMicBlockFrame(m, slot));
  for (int o = 0; o < OUTPUT_COUNT; ++o) frames.push_back(data->BuildOutputBlockFrame(o, slot));
  frames.push_back(data->BuildEffectBlockFrame(0, slot, 0));
  for (const DeviceFrame& frame : frames)
    EXPECT_TRUE(processor.Seed(frame.data(), frame.size())) << "the processor refused a seeding frame";
}
