#pragma once
// The bodies of the four preset-file kinds, in the archive layout the original program writes, so
// files move between it and us in both directions.
//
// Loading reads everything into scratch objects first and takes it over only when the whole file
// read cleanly: the right title, no byte missing, none left over, every value of the model valid.
// Otherwise nothing in the store changes and the loader returns FALSE.
//
// Lock passwords never travel in a file: the all-programs file carries zeros in their place, and
// a loaded file's password bytes are ignored, so the device's own passwords stay.
#include "platform/core/CArchive.h"
#include "platform/core/CString.h"
#include "presets/PresetStore.h"

enum class PresetKind { Program, AllPrograms, Effect, EffectGroups };

struct PresetKindStrings {
  const CString& extension;
  const CString& mask;
  const CString& title;
};
PresetKindStrings StringsOf(PresetKind kind);

namespace PresetFile {
constexpr int kProgramLockBytes = 9;      // the function-lock bytes of lock record 0
constexpr int kRunOffset = 34;            // where the all-programs file's image run starts
constexpr int kDatLockBytes = KTV_LockRecord::kWireBytes;
constexpr int kDatChunk = KTV_SystemBlock::kNameBytes + DeviceImage::SIZE + kDatLockBytes;
constexpr int kDatFileSize = 13 + PROGRAM_SLOTS * kDatChunk;   // 116989
constexpr int kEffFileSize = 375;
}  // namespace PresetFile

// Writing and reading a file of the given kind: the functions below, chosen by kind.
void StorePresetFile(PresetKind kind, CArchive& ar, PresetStore& store);
BOOL LoadPresetFile(PresetKind kind, CArchive& ar, PresetStore& store);

// Writing: the kind's title and body. The all-programs body then puts the fixed limiter and
// output values into the 24 stored images, as the device's own programs carry them.
void StoreProgramFile(CArchive& ar, PresetStore& store);
void StoreAllProgramsFile(CArchive& ar, PresetStore& store);
void StoreEffectFile(CArchive& ar, PresetStore& store);
void StoreEffectGroupsFile(CArchive& ar, PresetStore& store);

// Reading: TRUE when the file was taken over whole. A one-program file fills bytes 0..8 of lock
// record 0 and the program root; an all-programs file the names 1..24, the 24 images (then the
// fixed values) and lock bytes 0..11 of records 1..24; an effect file the root's effect part; an
// effect-groups file effect records 1..10 of the root's image and of the effect-group store and
// the ten names of the main window and the root.
BOOL LoadProgramFile(CArchive& ar, PresetStore& store);
BOOL LoadAllProgramsFile(CArchive& ar, PresetStore& store);
BOOL LoadEffectFile(CArchive& ar, PresetStore& store);
BOOL LoadEffectGroupsFile(CArchive& ar, PresetStore& store);

// The limiter and output values the device's programs carry where the all-programs file may
// hold others.
void PutFixedProgramValues(Presets::ProgramImages& programs);
