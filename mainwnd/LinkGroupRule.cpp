/*
 * Both rules only read the group array and an output index; an index outside 0..OUTPUT_COUNT-1
 * yields the default result (kNone and FALSE, or all false).
 */
#include "mainwnd/LinkGroupRule.h"

namespace LinkGroupRule {

namespace {
bool IsOutput(int index) { return index >= 0 && index < OUTPUT_COUNT; }
}  // namespace

LinkGroupJoin Join(int group, int output, const std::array<int, OUTPUT_COUNT>& groups, BOOL connected) {
  LinkGroupJoin join;
  if (!IsOutput(output)) return join;
  for (int j = 0; j < OUTPUT_COUNT; ++j) {
    // The joiner's own entry is skipped, so an output rejoining its own group with no other member
    // gets kNone.
    if (j == output || groups[static_cast<size_t>(j)] != group) continue;
    join.source = j;
    join.queueOutputBlock = connected ? TRUE : FALSE;
    break;
  }
  return join;
}

std::array<bool, OUTPUT_COUNT> LinkedOutputs(int output, const std::array<int, OUTPUT_COUNT>& groups) {
  std::array<bool, OUTPUT_COUNT> linked{};
  if (!IsOutput(output)) return linked;
  for (int j = 0; j < OUTPUT_COUNT; ++j)
    linked[static_cast<size_t>(j)] = j != output && groups[static_cast<size_t>(j)] == groups[static_cast<size_t>(output)];
  return linked;
}

}  // namespace LinkGroupRule
