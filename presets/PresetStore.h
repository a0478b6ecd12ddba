#pragma once
// The main window's data the preset files and the program manager read and write, handed over as
// references so that the file bodies and the dialog need no window.
#include <array>

#include "link/KTV_SystemBlock.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/ProgramImageBank.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CKTV_Data;

namespace Presets {
// Program slot n (1..24) at index n - 1.
using ProgramImage = ProgramImageBank::Image;
using ProgramImages = ProgramImageBank::Images;
// Effect group g (1..10) at index g - 1.
using EffectGroupRecord = std::array<BYTE, DeviceImage::EFFECT_RECORD_SIZE>;
using EffectGroupRecords = std::array<EffectGroupRecord, DeviceImage::EFFECT_GROUPS>;
constexpr int kGroupNameEntries = DeviceImage::EFFECT_GROUPS + 1;  // index 0 belongs to no group
}  // namespace Presets

struct PresetStore {
  CKTV_Data& data;                         // the parameter model's program root
  KTV_SystemBlock& block;                  // the main window's block copy
  ProgramImageBank& programs;              // the 24 stored program images
  Presets::EffectGroupRecords& effectGroups;
  CString* groupNames;                     // kGroupNameEntries names, groups at 1..10
};
