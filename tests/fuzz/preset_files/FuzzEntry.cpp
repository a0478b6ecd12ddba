// The libFuzzer entry of one kind, chosen when the target is built.
#include "PresetFileFuzz.h"

#ifndef SABREL_PRESET_KIND
#define SABREL_PRESET_KIND 0
#endif

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size) {
  FuzzPresetFile(static_cast<PresetKind>(SABREL_PRESET_KIND), data, size);
  return 0;
}
