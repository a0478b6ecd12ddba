// The libFuzzer entry of one kind, chosen when the target is built.
#include <cstdio>
#include <cstdlib>

#include "PresetFileFuzz.h"

#ifndef SABREL_PRESET_KIND
#define SABREL_PRESET_KIND 0
#endif

extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size) {
  const std::string fault = FuzzPresetFile(static_cast<PresetKind>(SABREL_PRESET_KIND), data, size);
  if (fault.empty()) return 0;
  std::fprintf(stderr, "preset file fuzz: %s\n", fault.c_str());
  std::abort();
}
