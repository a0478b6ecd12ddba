#pragma once
// The main window's preset data without a window, and the bytes each file kind makes of it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/MIC_InData.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"
#include "presets/PresetFileBodies.h"

struct PresetData {
  std::unique_ptr<CKTV_Data> data = std::make_unique<CKTV_Data>();
  std::unique_ptr<KTV_SystemBlock> block = std::make_unique<KTV_SystemBlock>();
  std::unique_ptr<ProgramImageBank> programs = std::make_unique<ProgramImageBank>();
  std::unique_ptr<Presets::EffectGroupRecords> groups = std::make_unique<Presets::EffectGroupRecords>();
  CString names[Presets::kGroupNameEntries];

  // Saving all programs puts the fixed values into the images; starting with them keeps a save
  // from changing what it saves.
  PresetData() { PutFixedProgramValues(programs->Stored()); }

  PresetStore Store() { return PresetStore{*data, *block, *programs, *groups, names}; }

  // Bytes enough for a file of the kind as this store saves it.
  static size_t RoomFor(PresetKind kind) {
    constexpr size_t kSmallFile = 16 * 1024;
    return kind == PresetKind::AllPrograms ? PresetFile::kDatFileSize : kSmallFile;
  }

  std::string Save(PresetKind kind) {
    // Room for the file from the start: grown piece by piece, the bytes were copied over and
    // over, which cost the fuzzing of the loaders much of its time.
    std::string room;
    room.reserve(RoomFor(kind));
    CMemFile file(std::move(room));
    CArchive ar(&file, CArchive::store);
    PresetStore store = Store();
    StorePresetFile(kind, ar, store);
    return file.Bytes();
  }

  BOOL Load(PresetKind kind, const std::string& bytes) {
    CMemFile file(bytes);
    return LoadFrom(kind, file);
  }

  // Loads a file on the disk as the window does, the read-ahead handing strings out in place.
  BOOL LoadFile(PresetKind kind, const std::string& path) {
    CFile file;
    return file.Open(CString(path.c_str()), CFile::modeRead) && LoadFrom(kind, file);
  }

  BOOL LoadFrom(PresetKind kind, CFile& file) {
    CArchive ar(&file, CArchive::load);
    PresetStore store = Store();
    return LoadPresetFile(kind, ar, store);
  }

  // Everything a load may touch, as bytes: the four files and the whole block copy, each apart
  // (joined, they made one allocation as large as all of them for every input the fuzzing tried).
  std::vector<std::string> Snapshot() {
    std::vector<std::string> parts;
    for (PresetKind kind : {PresetKind::Program, PresetKind::AllPrograms, PresetKind::Effect, PresetKind::EffectGroups})
      parts.push_back(Save(kind));
    parts.emplace_back(reinterpret_cast<const char*>(block->Bytes()), KTV_SystemBlock::kSize);
    return parts;
  }
};

// A store with something distinctive everywhere a file reaches. The images already carry the
// fixed values, so saving leaves them as they are.
inline void FillDistinctive(PresetData& d) {
  d.data->SetName("派对Party");
  d.data->SetEffectLevel(77);
  d.data->SetReverbTime(30);
  d.data->GetInRoute().GetMic(0)->SetVolume(33);
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    StringToCharBuf(reinterpret_cast<char*>(d.block->programNames[p]), KTV_SystemBlock::kNameBytes,
                    CString::Formatted("Prog%d", p));
    KTV_LockRecord& record = d.block->lockRecords[p];
    for (int b = 0; b < KTV_LockRecord::kLockBytes; ++b) record.lockBits[b] = static_cast<BYTE>(p + b);
    for (int b = 0; b < KTV_LockRecord::kPasswordBytes; ++b) record.password[b] = static_cast<BYTE>('a' + b);
    Presets::ProgramImage& image = (*d.programs)[static_cast<size_t>(p - 1)];
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<BYTE>(p * 7 + i * 13);
  }
  PutFixedProgramValues(d.programs->Stored());
  for (int b = 0; b < KTV_LockRecord::kWireBytes; ++b) d.block->lockRecords[0].WireBytes()[b] = static_cast<BYTE>(0x10 + b);
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    Presets::EffectGroupRecord& record = (*d.groups)[static_cast<size_t>(g - 1)];
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<BYTE>(g * 11 + i);
    d.names[g] = g % 2 ? CString::Formatted("Hall%d", g) : CString::Formatted("厅%d", g);
  }
}

