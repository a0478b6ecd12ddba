/*
 * Parses a fault request such as "split:1:3:2" into a FaultOption. The text is cut at colons, and
 * the first field must name a kind exactly. Up to three more fields fill count, param and skip in
 * that order. The example gives fault Split, count 1, param 3, skip 2.
 */
#include "sim/SimFaultOption.h"

#include <charconv>
#include <vector>

namespace sim {

namespace {

struct KindName {
  const char* name;
  Fault fault;
};

constexpr KindName kKinds[] = {
    {"silence", Fault::Silence}, {"late", Fault::Late},       {"badcheck", Fault::BadCheck},
    {"split", Fault::Split},     {"garbage", Fault::Garbage}, {"disconnect", Fault::Disconnect},
    {"wrongid", Fault::WrongId}, {"stream", Fault::Stream},
};

// A text with no colon gives one field. Two colons side by side give an empty field, which
// ParseCount then rejects.
std::vector<std::string> SplitAtColons(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t colon = text.find(':', start);
    fields.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) return fields;
    start = colon + 1;
  }
}

// Rejects an empty field, trailing characters such as "3x", negative numbers, and values that
// from_chars cannot fit in an int.
std::optional<int> ParseCount(const std::string& field) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [at, error] = std::from_chars(field.data(), end, value);
  if (field.empty() || error != std::errc() || at != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<FaultOption> ParseFaultOption(const std::string& text) {
  const std::vector<std::string> fields = SplitAtColons(text);
  if (fields.size() > 4) return std::nullopt;
  FaultOption option;
  bool known = false;
  for (const KindName& kind : kKinds) {
    if (fields[0] == kind.name) {
      option.fault = kind.fault;
      known = true;
    }
  }
  if (!known) return std::nullopt;
  int* const numbers[] = {&option.count, &option.param, &option.skip};
  for (size_t i = 1; i < fields.size(); ++i) {
    const std::optional<int> value = ParseCount(fields[i]);
    if (!value) return std::nullopt;
    *numbers[i - 1] = *value;
  }
  // A count of 0 would hit no reply, so "late:0" is refused.
  if (option.count < 1) return std::nullopt;
  return option;
}

const char* FaultKindName(Fault fault) {
  for (const KindName& kind : kKinds)
    if (kind.fault == fault) return kind.name;
  return "?";
}

const char* FaultKindNames() { return "silence, late, badcheck, split, garbage, disconnect, wrongid, stream"; }

}  // namespace sim
