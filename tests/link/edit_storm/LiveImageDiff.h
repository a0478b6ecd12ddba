#pragma once
// The live program as the model would pack it for the processor, block by block in the device
// image layout, and a record-by-record account of where it differs from the processor's own
// image, so a failure names the block and record that went astray.
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CKTV_Data;

// The regions the model packs (music, microphone and output blocks, the route block, live
// effect record), each at its place in a whole image; bytes outside them are the model's own.
std::vector<BYTE> PackModelImage(CKTV_Data& data);

// What a processor may keep of its own whatever the window holds: the music inputs and the input
// route of one that does not know (or dropped) the reads and writes of them we add.
struct KeptByProcessor {
  bool music = false;
  bool route = false;
};

// One line per 8-byte record of those regions whose bytes differ, naming the block, the record
// and both sides in hex; empty when they agree. The regions the processor keeps are left out.
std::vector<std::string> DiffLiveImage(const std::vector<BYTE>& model, const std::vector<BYTE>& processor,
                                       KeptByProcessor kept = {});
