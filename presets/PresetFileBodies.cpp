#include "presets/PresetFileBodies.h"

#include <algorithm>
#include <memory>
#include <vector>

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
// The file's window on it for program p starts kRunOffset bytes into image p - 1, so the last one
// runs past the images by as much (those bytes belong to no image: zeros on writing, dropped on
// reading).
static_assert(sizeof(ProgramImages) == PROGRAM_SLOTS * DeviceImage::SIZE, "the images lie back to back");

size_t WindowStart(int p) { return PresetFile::kRunOffset + static_cast<size_t>(p - 1) * DeviceImage::SIZE; }
// How much of program p's window lies on the images.
size_t WindowOnImages(int p) { return std::min<size_t>(DeviceImage::SIZE, sizeof(ProgramImages) - WindowStart(p)); }

// Writes program p's window, straight from the images.
void WriteWindow(CArchive& ar, const ProgramImages& images, int p) {
  static constexpr BYTE kPastTheImages[PresetFile::kRunOffset] = {};
  const BYTE* run = reinterpret_cast<const BYTE*>(&images);
  const size_t onImages = WindowOnImages(p);
  ar.Write(run + WindowStart(p), static_cast<UINT>(onImages));
  ar.Write(kPastTheImages, static_cast<UINT>(DeviceImage::SIZE - onImages));
}

// The all-programs file after its title: per program its name, its window on the image run, its
// lock bytes and a password field. Between two windows lie one program's lock bytes and password
// and the next program's name; the bytes other than the windows, as they lie in the file:
struct DatBetweenWindows {
  BYTE firstName[kNameBytes];
  struct {
    BYTE locks[kLockBytes];
    BYTE password[kPasswordBytes];
    BYTE nextName[kNameBytes];
  } after[PROGRAM_SLOTS - 1];
  struct {
    BYTE pastTheImages[PresetFile::kRunOffset];
    BYTE locks[kLockBytes];
    BYTE password[kPasswordBytes];
  } last;

  const BYTE* Name(int p) const { return p == 1 ? firstName : after[p - 2].nextName; }
  const BYTE* Locks(int p) const { return p == PROGRAM_SLOTS ? last.locks : after[p - 1].locks; }
};
static_assert(sizeof(DatBetweenWindows) ==
              PROGRAM_SLOTS * PresetFile::kDatChunk - PROGRAM_SLOTS * DeviceImage::SIZE + PresetFile::kRunOffset);

// Where the body goes: each window straight into its place on the image run, the bytes between
// the windows into `between`, one piece each (a scattered read of many small pieces costs nearly
// what a copy of the whole file does).
std::vector<CFile::Piece> PiecesOfDatBody(ProgramImages& images, DatBetweenWindows& between) {
  BYTE* run = reinterpret_cast<BYTE*>(&images);
  const auto piece = [](void* at, size_t count) { return CFile::Piece{at, static_cast<UINT>(count)}; };
  std::vector<CFile::Piece> pieces;
  pieces.reserve(2 * PROGRAM_SLOTS + 1);
  pieces.push_back(piece(between.firstName, sizeof between.firstName));
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    pieces.push_back(piece(run + WindowStart(p), WindowOnImages(p)));
    if (p < PROGRAM_SLOTS)
      pieces.push_back(piece(&between.after[p - 1], sizeof between.after[p - 1]));
    else
      pieces.push_back(piece(&between.last, sizeof between.last));
  }
  return pieces;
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

void StorePresetFile(PresetKind kind, CArchive& ar, PresetStore& store) {
  switch (kind) {
    case PresetKind::Program: StoreProgramFile(ar, store); return;
    case PresetKind::AllPrograms: StoreAllProgramsFile(ar, store); return;
    case PresetKind::Effect: StoreEffectFile(ar, store); return;
    case PresetKind::EffectGroups: StoreEffectGroupsFile(ar, store); return;
  }
}

BOOL LoadPresetFile(PresetKind kind, CArchive& ar, PresetStore& store) {
  switch (kind) {
    case PresetKind::Program: return LoadProgramFile(ar, store);
    case PresetKind::AllPrograms: return LoadAllProgramsFile(ar, store);
    case PresetKind::Effect: return LoadEffectFile(ar, store);
    case PresetKind::EffectGroups: return LoadEffectGroupsFile(ar, store);
  }
  return FALSE;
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
  auto record = std::make_unique<CKTV_Data::ProgramRecord>();
  store.data.ReadProgram(ar, *record);
  if (!ReadWholeFile(ar)) return FALSE;
  std::copy(std::begin(locks), std::end(locks), store.block.lockRecords[0].lockBits);
  record->MakeShown();
  store.data.TakeProgram(*record);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// All programs

void StoreAllProgramsFile(CArchive& ar, PresetStore& store) {
  ar << StringsOf(PresetKind::AllPrograms).title;
  const BYTE noPassword[kPasswordBytes] = {};
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    ar.Write(store.block.programNames[p], kNameBytes);
    WriteWindow(ar, store.programs.Stored(), p);
    ar.Write(store.block.lockRecords[p].lockBits, kLockBytes);
    ar.Write(noPassword, kPasswordBytes);
  }
  PutFixedProgramValues(store.programs.Stored());
}

BOOL LoadAllProgramsFile(CArchive& ar, PresetStore& store) {
  if (!TitleMatches(ar, PresetKind::AllPrograms)) return FALSE;
  // The images come from the disk straight into the room beside the stored ones, which they
  // replace only once the whole file has come: read into a buffer and copied into place, the
  // file cost twice a plain read of it.
  ProgramImages& images = store.programs.Room();
  DatBetweenWindows between;
  const std::vector<CFile::Piece> pieces = PiecesOfDatBody(images, between);
  ar.ReadPieces(pieces.data(), pieces.size());
  if (!ReadWholeFile(ar)) return FALSE;

  // Program 1's first bytes are not in the file and stay as they were.
  std::copy_n(store.programs[0].data(), PresetFile::kRunOffset, images[0].data());
  {
    CSingleLock lock(&g_csLink);
    store.programs.TakeRoom();
  }
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    std::copy_n(between.Name(p), kNameBytes, store.block.programNames[p]);
    KTV_LockRecord& record = store.block.lockRecords[p];
    std::copy_n(between.Locks(p), kLockBytes, record.lockBits);
    record.UnpackLockBits();
  }
  PutFixedProgramValues(store.programs.Stored());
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
  CKTV_Data::EffectSetRecord record;
  store.data.ReadEffectSet(ar, record);
  if (!ReadWholeFile(ar)) return FALSE;
  record.MakeShown();
  store.data.TakeEffectSet(record);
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

  // The ten records lie back to back in the image as in the store: one write takes them all.
  static_assert(sizeof records == DeviceImage::EFFECT_GROUPS * DeviceImage::EFFECT_RECORD_SIZE);
  store.data.WriteDeviceImage(DeviceImage::EffectRecord(1), reinterpret_cast<const BYTE*>(&records),
                             static_cast<int>(sizeof records));
  store.effectGroups = records;
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    store.groupNames[g] = names[g];
    store.data.SetEffectGroupName(g, names[g]);
  }
  return TRUE;
}
