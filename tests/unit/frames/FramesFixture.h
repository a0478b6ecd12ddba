#pragma once
// A program root with nothing pending and every output in a group of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "tests/support/ByteText.h"

inline std::string Hex(const BYTE* bytes, int count) {
  return BytesToHex(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
}
inline std::string Hex(const DeviceFrame& frame) { return Hex(frame.data(), static_cast<int>(frame.size())); }

inline const char* const kMetersRequest = "5a 5a 5a ee a2 01 00 05 03 00 00 08 00 00 00 00 00 00 00 00 ad aa";

class FramesTest : public ::testing::Test {
protected:
  void SetUp() override {
    model = std::make_unique<CKTV_Data>();
    for (int o = 0; o < OUTPUT_COUNT; ++o) g_nOutLinkGroup[o] = o;
    Drain();
  }
  void TearDown() override {
    for (int o = 0; o < OUTPUT_COUNT; ++o) g_nOutLinkGroup[o] = 0;
    g_bEffectFileLoaded = FALSE;
    g_nCurProgram = 0;
  }
  // Scans until only the meters request is left; returns how many change frames that took.
  int Drain() {
    int frames = 0;
    while (Hex(model->BuildNextChangedFrame()) != kMetersRequest && frames < 1000) ++frames;
    return frames;
  }
  std::string Next() { return Hex(model->BuildNextChangedFrame()); }
  CMIC_InData& Mic(int i) { return *model->GetInRoute().GetMic(i); }
  CMusic_InData& Music(int m) { return *model->GetInRoute().GetMusic(m); }
  CKTV_OutData& Output(int o) { return *model->GetOutRoute().GetOutput(o); }
  std::string ImageHex(int offset, int count) { return Hex(model->GetDeviceImage() + offset, count); }

  std::unique_ptr<CKTV_Data> model;
};

// The address part of a frame: command, device, slot, type, channel, item, link flag, length.
inline std::string Header(const std::string& frameHex) { return frameHex.substr(12, 8 * 3 - 1); }
