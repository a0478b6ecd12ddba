#pragma once
// The simulator's faults as a person asks for them on its command line:
//   KIND[:COUNT[:PARAM[:SKIP]]]
// KIND is silence, late, badcheck, split, garbage, disconnect, wrongid or stream; COUNT replies are
// hit (default 1) after SKIP good ones (default 0); PARAM is the kind's number (late: ms, split:
// pieces, stream: ms between pieces).
#include <optional>
#include <string>

#include "sim/SimProcessor.h"

namespace sim {

struct FaultOption {
  Fault fault = Fault::Silence;
  int count = 1;
  int param = 0;
  int skip = 0;
};

// Nothing when the text is not a fault this way.
std::optional<FaultOption> ParseFaultOption(const std::string& text);

// The kinds, for the usage text.
const char* FaultKindNames();
// A kind's name on the command line.
const char* FaultKindName(Fault fault);

}  // namespace sim
