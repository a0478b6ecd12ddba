#pragma once
// Loads arbitrary bytes as a preset file of one kind, through a file on the disk as the window
// loads the file the user chooses. A refused file must leave every piece of the store as it was;
// a taken file must save and load again to the same bytes. The fault found, empty when none.
#include <cstddef>
#include <string>

#include "platform/core/Types.h"
#include "presets/PresetFileBodies.h"

std::string FuzzPresetFile(PresetKind kind, const BYTE* data, size_t size);
