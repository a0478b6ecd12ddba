#pragma once
// What a factory-fresh processor holds: each program is the model's own new program as the
// model packs it for the processor, and each effect group the model's own new effect record, so
// a window connecting to it shows in-range values, flat bands, unlinked outputs and set sources.
#include <vector>

#include "platform/core/Types.h"

class CKTV_Data;

namespace sim {

// The regions a model packs (music, microphone and output blocks, route block, live effect
// record) at their places in a whole 4840-byte image; the rest is the model's own image.
std::vector<BYTE> PackedProgramImage(CKTV_Data& data);

// A new model's program image and effect record (96 bytes).
const std::vector<BYTE>& FreshProgramImage();
const std::vector<BYTE>& FreshEffectRecord();

}  // namespace sim
