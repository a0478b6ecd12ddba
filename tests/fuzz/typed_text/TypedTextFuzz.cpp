// Feeds arbitrary text to the numeric edit's reading, as every field of the program would take it
// when the user leaves it: the commit and the quiet re-read. Whatever is typed, nothing may overflow,
// and a value stored must lie within the field's range, since it goes to the processor as it is.
#include <cstdlib>
#include <string>

#include "controls/NumValueKinds.h"
#include "platform/core/Types.h"

namespace {

// The kinds with the ranges, scales and offsets the pages give their fields, and the kinds that no
// page uses; for the distance and long-delay kinds no page gives a range, so only their safety counts.
struct Field {
  NumKindSettings settings;
  bool rangeHolds;
};
const Field kFields[] = {
    {{0, 0, 120, 0.0, 0.0}, true},      {{19, 0, 150, 0.0, 0.0}, true},    {{26, 0, 120, 0.0, 0.0}, true},
    {{1, 0, 150, 0.0, 0.0}, true},      {{4, 20, 20000, 0.0, 0.0}, true},  {{7, 0, 295, 0.01, 0.0}, true},
    {{11, 0, 295, 0.0, 0.0}, true},     {{10, 0, 450, 0.1, 30.0}, true},   {{10, 0, 80, 1.0, 80.0}, true},
    {{8, 20, 20000, 0.0, 0.0}, true},   {{9, 20, 20000, 0.0, 0.0}, true},  {{23, 0, 110, 1.0, 120.0}, true},
    {{24, 0, 500, 0.1, 30.0}, true},    {{13, 0, 100, 1.0, 0.0}, true},    {{27, 0, 200, 1.0, 0.0}, true},
    {{27, 10, 200, 1.0, 0.0}, true},    {{14, 0, 100, 0.0, 0.0}, true},    {{15, 0, 99, 0.0, 0.0}, true},
    {{20, 0, 100, 1.0, 0.0}, true},     {{21, 0, 100, 0.0, 0.0}, true},    {{22, 0, 100, 0.0, 0.0}, true},
    {{25, 0, 100, 1.0, 0.0}, true},     {{5, 0, 112, 0.0, 0.0}, true},     {{3, 0, 200, 0.5, 0.0}, true},
    {{17, 0, 65535, 0.0, 0.0}, false},  {{18, 0, 65535, 0.0, 0.0}, false}, {{16, 0, 65535, 0.0, 0.0}, false},
    {{2, 0, 65535, 0.0, 0.0}, false},
};
constexpr size_t kFieldCount = sizeof kFields / sizeof kFields[0];

bool InRange(const NumKindSettings& s, int raw) { return raw >= s.minimum && raw <= s.maximum; }

}  // namespace

// The first byte chooses the field and the language, the rest is what the user typed.
extern "C" int LLVMFuzzerTestOneInput(const BYTE* data, size_t size) {
  if (size == 0) return 0;
  const Field& chosen = kFields[data[0] % kFieldCount];
  const NumKindSettings& field = chosen.settings;
  const bool chinese = (data[0] / kFieldCount) % 2 != 0;
  const CString typed(std::string(reinterpret_cast<const char*>(data + 1), size - 1).c_str());
  const NumCommit commit = NumValueKinds::Commit(field, typed, true);
  if (chosen.rangeHolds && commit.store && !InRange(field, commit.raw)) std::abort();
  int raw = field.minimum, messages = 0;
  NumValueKinds::Reread(field, typed, raw, messages);
  if (chosen.rangeHolds && !InRange(field, raw)) std::abort();
  CString shown;
  NumValueKinds::Format(field, raw, chinese, shown);
  return 0;
}
