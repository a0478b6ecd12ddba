/*
 * Packs the model's live program into a device image and compares it with the processor's image,
 * eight bytes at a time, over the regions the model packs. PackedRegions lists those regions with
 * readable names and leaves out the music blocks and the route block when the processor keeps its
 * own. DiffLiveImage walks each region record by record, and Hex writes out both sides of each
 * record that differs.
 */
#include "LiveImageDiff.h"

#include <algorithm>
#include <cstdio>

#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "sim/FreshProgram.h"

namespace {

// The record loop steps through each region by this many bytes, so a difference is reported once
// per 8-byte record.
constexpr int kRecord = 8;

struct Region {
  std::string name;
  int place;
  int size;
};

// The order here is the order the lines come out in: music, microphones, outputs, route, and then
// only the first effect record.
std::vector<Region> PackedRegions(KeptByProcessor kept) {
  std::vector<Region> regions;
  for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT && !kept.music; ++m)
    regions.push_back({"music " + std::to_string(m + 1), DeviceImage::MusicBlock(m), DeviceImage::MUSIC_BLOCK_SIZE});
  for (int i = 0; i < CKTV_InRoute::MIC_COUNT; ++i)
    regions.push_back({"microphone " + std::to_string(i + 1), DeviceImage::MicBlock(i), DeviceImage::MIC_BLOCK_SIZE});
  for (int o = 0; o < OUTPUT_COUNT; ++o)
    regions.push_back({"output " + std::to_string(o + 1), DeviceImage::OutputBlock(o), DeviceImage::OUTPUT_BLOCK_SIZE});
  if (!kept.route) regions.push_back({"route", DeviceImage::ROUTE_BLOCK, DeviceImage::ROUTE_BLOCK_SIZE});
  regions.push_back({"live effect", DeviceImage::EffectRecord(0), DeviceImage::EFFECT_RECORD_SIZE});
  return regions;
}

std::string Hex(const std::vector<BYTE>& image, int at, int count) {
  std::string text;
  char byte[4];
  for (int i = at; i < at + count; ++i) {
    std::snprintf(byte, sizeof byte, "%02x ", image[static_cast<size_t>(i)]);
    text += byte;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

std::vector<BYTE> PackModelImage(CKTV_Data& data) { return sim::PackedProgramImage(data); }

std::vector<std::string> DiffLiveImage(const std::vector<BYTE>& model, const std::vector<BYTE>& processor,
                                       KeptByProcessor kept) {
  std::vector<std::string> differences;
  // A size mismatch is the only line reported, and it comes before any record is read, so the loop
  // never indexes past either image.
  if (model.size() != DeviceImage::SIZE || processor.size() != DeviceImage::SIZE)
    return {"image sizes differ: model " + std::to_string(model.size()) + ", processor " +
            std::to_string(processor.size())};
  for (const Region& region : PackedRegions(kept)) {
    for (int at = region.place; at < region.place + region.size; at += kRecord) {
      if (std::equal(model.begin() + at, model.begin() + at + kRecord, processor.begin() + at)) continue;
      // The record number counts from the region's start: a difference at place + 16 is record 2,
      // bytes place+16..place+23.
      differences.push_back(region.name + " record " + std::to_string((at - region.place) / kRecord) + " (bytes " +
                            std::to_string(at) + ".." + std::to_string(at + kRecord - 1) + "): model " +
                            Hex(model, at, kRecord) + ", processor " + Hex(processor, at, kRecord));
    }
  }
  return differences;
}
