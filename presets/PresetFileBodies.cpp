#include "presets/PresetFileBodies.h"

#include <algorithm>
#include <memory>

#include "model/KTV_Data.h"

namespace {

using Presets::ProgramImages;

constexpr int kNameBytes = KTV_SystemBlock::kNameBytes;
constexpr int kLockBytes = KTV_LockRecord::kLockBytes;
constexpr int kPasswordBytes = KTV_LockRecord::kPasswordBytes;

// Where the fixed values lie in a program image: the limiter's two parameter bytes of each
// microphone and of outputs 1..6, and bytes 6 and 7 of output 6's main record.
constexpr int kMicLimiterByte = 98;
constexpr int kOutputLimiterByte = 106;
constexpr int kOutputMainByte = 78;
constexpr int kMicCount = 3;
constexpr int kLimitedOutputs = 6;
constexpr BYTE kLimiterValue[2] = {0x6A, 0x03};
constexpr BYTE kOutputSixValue[2] = {0x4A, 0x22};

void PutPair(Presets::ProgramImage& image, int at, const BYTE (&value)[2]) {
  image[static_cast<size_t>(at)] = value[0];
  image[static_cast<size_t>(at + 1)] = value[1];
}

// Reads the title; FALSE when it is not the kind's.
bool TitleMatches(CArchive& ar, PresetKind kind) {
  CString title;
  ar >> title;
  return !ar.Failed() && title == StringsOf(kind).title;
}

// A file is taken over only when it ends exactly where its body does.
bool ReadWholeFile(CArchive& ar) {
  if (ar.Failed()) return false;
  const CFile* file = ar.GetFile();
  return file && file->GetPosition() == file->GetLength();
}

// The image run of the all-programs file: every image back to back, program 1's at run byte 0.
// The file's windows on it start kRunOffset bytes in and run past its end by as much (those bytes
// belong to no image: zeros on writing, dropped on reading).
//
// Writes `count` bytes of the image run from run byte `at` on, straight from the images.
void WriteRun(CArchive& ar, const ProgramImages& programs, int at, int count) {
  static constexpr BYTE kPastTheImages[DeviceImage::SIZE] = {};
  while (count > 0) {
    const int image = at / DeviceImage::SIZE;
    const int offset = at % DeviceImage::SIZE;
    const int piece = std::min(count, DeviceImage::SIZE - offset);
    ar.Write(image < PROGRAM_SLOTS ? programs[static_cast<size_t>(image)].data() + offset : kPastTheImages, piece);
    at += piece;
    count -= piece;
  }
}

// The all-programs file after its title: per program its name, its window on the image run, its
// lock bytes and a password field.
constexpr int kDatBody = PROGRAM_SLOTS * PresetFile::kDatChunk;
constexpr int kWindowInChunk = kNameBytes;
constexpr int kLocksInChunk = kNameBytes + DeviceImage::SIZE;

// Copies `count` bytes of the image run, from run byte `at` on, out of the windows of a body.
void CopyFromRun(const BYTE* body, int at, int count, BYTE* out) {
  while (count > 0) {
    const int inWindows = at - PresetFile::kRunOffset;
    const int window = inWindows / DeviceImage::SIZE;
    const int offset = inWindows % DeviceImage::SIZE;
    const int piece = std::min(count, DeviceImage::SIZE - offset);
    std::copy_n(body + window * PresetFile::kDatChunk + kWindowInChunk + offset, piece, out);
    at += piece;
    out += piece;
    count -= piece;
  }
}

}  // namespace

PresetKindStrings StringsOf(PresetKind kind) {
  switch (kind) {
    case PresetKind::Program: return {g_strDiaExt, g_strDiaMask, g_strDiaTitle};
    case PresetKind::AllPrograms: return {g_strDatExt, g_strDatMask, g_strDatTitle};
    case PresetKind::Effect: return {g_strEffExt, g_strEffMask, g_strEffTitle};
    case PresetKind::EffectGroups: break;
  }
  return {g_strEffeExt, g_strEffeMask, g_strEffeTitle};
}

void PutFixedProgramValues(ProgramImages& programs) {
  for (Presets::ProgramImage& image : programs) {
    for (int m = 0; m < kMicCount; ++m) PutPair(image, DeviceImage::MicBlock(m) + kMicLimiterByte, kLimiterValue);
    for (int k = 0; k < kLimitedOutputs; ++k)
      PutPair(image, DeviceImage::OutputBlock(k) + kOutputLimiterByte, kLimiterValue);
    PutPair(image, DeviceImage::OutputBlock(kLimitedOutputs - 1) + kOutputMainByte, kOutputSixValue);
  }
}

// ---------------------------------------------------------------------------------------------
// One program

void StoreProgramFile(CArchive& ar, PresetStore& store) {
  ar << StringsOf(PresetKind::Program).title;
  ar.Write(store.block.lockRecords[0].lockBits, PresetFile::kProgramLockBytes);
  store.data.Serialize(ar);
}

BOOL LoadProgramFile(CArchive& ar, PresetStore& store) {
  if (!TitleMatches(ar, PresetKind::Program)) return FALSE;
  BYTE locks[PresetFile::kProgramLockBytes] = {};
  ar.Read(locks, sizeof locks);
  auto loaded = std::make_unique<CKTV_Data>();
  loaded->Serialize(ar);
  if (!ReadWholeFile(ar)) return FALSE;
  std::copy(std::begin(locks), std::end(locks), store.block.lockRecords[0].lockBits);
  store.data.CommitLoaded(*loaded);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// All programs

void StoreAllProgramsFile(CArchive& ar, PresetStore& store) {
  ar << StringsOf(PresetKind::AllPrograms).title;
  const BYTE noPassword[kPasswordBytes] = {};
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    ar.Write(store.block.programNames[p], kNameBytes);
    WriteRun(ar, store.programs, PresetFile::kRunOffset + (p - 1) * DeviceImage::SIZE, DeviceImage::SIZE);
    ar.Write(store.block.lockRecords[p].lockBits, kLockBytes);
    ar.Write(noPassword, kPasswordBytes);
  }
  PutFixedProgramValues(store.programs);
}

BOOL LoadAllProgramsFile(CArchive& ar, PresetStore& store) {
  if (!TitleMatches(ar, PresetKind::AllPrograms)) return FALSE;
  // The body in one read, and from it straight into the store: read a field at a time and
  // gathered into a run first, the file cost several times a plain read of it.
  const auto body = std::make_unique_for_overwrite<BYTE[]>(kDatBody);
  ar.Read(body.get(), kDatBody);
  if (!ReadWholeFile(ar)) return FALSE;

  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    const BYTE* chunk = body.get() + (p - 1) * PresetFile::kDatChunk;
    std::copy_n(chunk, kNameBytes, store.block.programNames[p]);
    KTV_LockRecord& record = store.block.lockRecords[p];
    std::copy_n(chunk + kLocksInChunk, kLockBytes, record.lockBits);
    record.UnpackLockBits();
  }
  // Program 1's first bytes are not in the file and stay as they were.
  for (int p = 0; p < PROGRAM_SLOTS; ++p) {
    const int start = std::max(p * DeviceImage::SIZE, PresetFile::kRunOffset);
    const int end = (p + 1) * DeviceImage::SIZE;
    BYTE* image = store.programs[static_cast<size_t>(p)].data();
    CopyFromRun(body.get(), start, end - start, image + (start - p * DeviceImage::SIZE));
  }
  PutFixedProgramValues(store.programs);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// One effect set

void StoreEffectFile(CArchive& ar, PresetStore& store) {
  ar << StringsOf(PresetKind::Effect).title;
  store.data.SerializeEffect(ar);
}

BOOL LoadEffectFile(CArchive& ar, PresetStore& store) {
  if (!TitleMatches(ar, PresetKind::Effect)) return FALSE;
  auto loaded = std::make_unique<CKTV_Data>();
  loaded->SerializeEffect(ar);
  if (!ReadWholeFile(ar)) return FALSE;
  store.data.CommitLoadedEffect(*loaded);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Ten effect groups

void StoreEffectGroupsFile(CArchive& ar, PresetStore& store) {
  ar << StringsOf(PresetKind::EffectGroups).title;
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    const Presets::EffectGroupRecord& record = store.effectGroups[static_cast<size_t>(g - 1)];
    ar.Write(record.data(), DeviceImage::EFFECT_RECORD_SIZE);
    ar << store.groupNames[g];
  }
}

BOOL LoadEffectGroupsFile(CArchive& ar, PresetStore& store) {
  if (!TitleMatches(ar, PresetKind::EffectGroups)) return FALSE;
  Presets::EffectGroupRecords records{};
  CString names[Presets::kGroupNameEntries];
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    ar.Read(records[static_cast<size_t>(g - 1)].data(), DeviceImage::EFFECT_RECORD_SIZE);
    ar >> names[g];
  }
  if (!ReadWholeFile(ar)) return FALSE;

  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    const Presets::EffectGroupRecord& record = records[static_cast<size_t>(g - 1)];
    store.data.WriteDeviceImage(DeviceImage::EffectRecord(g), record.data(), DeviceImage::EFFECT_RECORD_SIZE);
    store.effectGroups[static_cast<size_t>(g - 1)] = record;
    store.groupNames[g] = names[g];
    store.data.SetEffectGroupName(g, names[g]);
  }
  return TRUE;
}
