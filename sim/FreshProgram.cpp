/*
 * Builds what a factory-fresh processor holds from a new model. PackedProgramImage copies the
 * model's own image and lays each packed region over it at its place. FreshProgramImage does this
 * once for a default model and keeps the result. FreshEffectRecord cuts the first effect record
 * out of that kept image.
 */
#include "sim/FreshProgram.h"

#include <algorithm>
#include <memory>

#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CCriticalSection.h"

namespace sim {

std::vector<BYTE> PackedProgramImage(CKTV_Data& data) {
  // The packers fill buffers the link's builders share.
  CSingleLock lock(&g_csLink);
  const BYTE* own = data.GetDeviceImage();
  std::vector<BYTE> image(own, own + DeviceImage::SIZE);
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

const std::vector<BYTE>& FreshProgramImage() {
  // Built on first use and kept for the program's whole life; the model is freed as soon as it has
  // been packed.
  static const std::vector<BYTE> image = [] {
    auto fresh = std::make_unique<CKTV_Data>();
    return PackedProgramImage(*fresh);
  }();
  return image;
}

const std::vector<BYTE>& FreshEffectRecord() {
  // The bytes between effect record 0 and effect record 1 of the fresh image.
  static const std::vector<BYTE> record(FreshProgramImage().begin() + DeviceImage::EffectRecord(0),
                                        FreshProgramImage().begin() + DeviceImage::EffectRecord(1));
  return record;
}

}  // namespace sim
