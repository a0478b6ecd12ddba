#include "LiveImageDiff.h"

#include <algorithm>
#include <cstdio>

#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CCriticalSection.h"

namespace {

constexpr int kRecord = 8;

struct Region {
  std::string name;
  int place;
  int size;
};

std::vector<Region> PackedRegions() {
  std::vector<Region> regions;
  for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m)
    regions.push_back({"music " + std::to_string(m + 1), DeviceImage::MusicBlock(m), DeviceImage::MUSIC_BLOCK_SIZE});
  for (int i = 0; i < CKTV_InRoute::MIC_COUNT; ++i)
    regions.push_back({"microphone " + std::to_string(i + 1), DeviceImage::MicBlock(i), DeviceImage::MIC_BLOCK_SIZE});
  for (int o = 0; o < OUTPUT_COUNT; ++o)
    regions.push_back({"output " + std::to_string(o + 1), DeviceImage::OutputBlock(o), DeviceImage::OUTPUT_BLOCK_SIZE});
  regions.push_back({"route", DeviceImage::ROUTE_BLOCK, DeviceImage::ROUTE_BLOCK_SIZE});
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

std::vector<BYTE> PackModelImage(CKTV_Data& data) {
  // The packers fill buffers the link's builders share.
  CSingleLock lock(&g_csLink);
  std::vector<BYTE> image(DeviceImage::SIZE, 0);
  auto place = [&](int at, const BYTE* block, int size) { std::copy_n(block, size, image.begin() + at); };
  CKTV_InRoute& in = data.GetInRoute();
  for (int m = 0; m < in.GetMusicCount(); ++m)
    place(DeviceImage::MusicBlock(m), in.GetMusic(m)->BuildRecord(), DeviceImage::MUSIC_BLOCK_SIZE);
  for (int i = 0; i < in.GetMicCount(); ++i)
    place(DeviceImage::MicBlock(i), in.GetMic(i)->BuildRecord(), DeviceImage::MIC_BLOCK_SIZE);
  for (int o = 0; o < data.GetOutRoute().GetCount(); ++o)
    place(DeviceImage::OutputBlock(o), data.GetOutRoute().GetOutput(o)->PackBlock(), DeviceImage::OUTPUT_BLOCK_SIZE);
  in.PackRouteRecord(image.data() + DeviceImage::ROUTE_BLOCK);
  place(DeviceImage::EffectRecord(0), data.BuildEffectRecord(), DeviceImage::EFFECT_RECORD_SIZE);
  return image;
}

std::vector<std::string> DiffLiveImage(const std::vector<BYTE>& model, const std::vector<BYTE>& processor) {
  std::vector<std::string> differences;
  if (model.size() != DeviceImage::SIZE || processor.size() != DeviceImage::SIZE)
    return {"image sizes differ: model " + std::to_string(model.size()) + ", processor " +
            std::to_string(processor.size())};
  for (const Region& region : PackedRegions()) {
    for (int at = region.place; at < region.place + region.size; at += kRecord) {
      if (std::equal(model.begin() + at, model.begin() + at + kRecord, processor.begin() + at)) continue;
      differences.push_back(region.name + " record " + std::to_string((at - region.place) / kRecord) + " (bytes " +
                            std::to_string(at) + ".." + std::to_string(at + kRecord - 1) + "): model " +
                            Hex(model, at, kRecord) + ", processor " + Hex(processor, at, kRecord));
    }
  }
  return differences;
}
