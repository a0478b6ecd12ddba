#pragma once
// Loads arbitrary bytes as a preset file of one kind. A refused file must leave every piece of
// the store as it was; a taken file must save and load again to the same bytes. Aborts otherwise.
#include <cstddef>

#include "platform/core/Types.h"
#include "presets/PresetFileBodies.h"

void FuzzPresetFile(PresetKind kind, const BYTE* data, size_t size);
