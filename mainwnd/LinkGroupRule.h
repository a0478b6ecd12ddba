#pragma once
// What joining an output to a link group does: the output always takes the group, and when
// another output already belongs to it, the joining output takes over the settings of the first
// such output (lowest index), so the whole group sounds alike. Only then, and only while a link is
// open, does the output's whole block go to the processor. No window here.
#include <array>

#include "model/DataDefine.h"

struct LinkGroupJoin {
  static constexpr int kNone = -1;
  int source = kNone;              // the output whose settings the joining output takes, or kNone
  BOOL queueOutputBlock = FALSE;   // send the joining output's whole block for the live program
};

namespace LinkGroupRule {

// `groups` holds each output's link group as it stands before the join.
LinkGroupJoin Join(int group, int output, const std::array<int, OUTPUT_COUNT>& groups, BOOL connected);

// The other outputs that share `output`'s group: those a mute or a level of it is copied to.
std::array<bool, OUTPUT_COUNT> LinkedOutputs(int output, const std::array<int, OUTPUT_COUNT>& groups);

}  // namespace LinkGroupRule
