// Joining an output to a link group: from which output it takes its settings, and when its block
// goes to the processor.
#include <gtest/gtest.h>

#include "mainwnd/LinkGroupRule.h"

namespace {

using Groups = std::array<int, OUTPUT_COUNT>;

// Indices are 0-based, so "output 4" is index 3. The expected source is the lowest index other
// than the joining output whose group equals the one joined, else kNone. For example, with groups
// {4,4,4,4,4,2,4,2}, index 0 joining group 2 gets source 5. A block is queued only when a source
// exists and the link is connected.
TEST(LinkGroupRule, TheJoiningOutputCopiesTheFirstOtherMemberAndSendsOnlyWhileConnected) {
  struct Case {
    const char* what;
    Groups groups;
    int group, output;
    BOOL connected;
    int source;
    BOOL queue;
  };
  const Case cases[] = {
      {"output 4 joins outputs 1 and 2", {0, 0, 2, 3, 4, 5, 6, 7}, 0, 3, TRUE, 0, TRUE},
      {"the same while disconnected", {0, 0, 2, 3, 4, 5, 6, 7}, 0, 3, FALSE, 0, FALSE},
      {"a group no other output has", {0, 0, 2, 3, 4, 5, 6, 7}, 6, 3, TRUE, 6, TRUE},
      {"a group nobody has", {0, 0, 0, 0, 0, 0, 0, 0}, 5, 3, TRUE, LinkGroupJoin::kNone, FALSE},
      {"the output's own number, taken by nobody", {1, 1, 1, 0, 1, 1, 1, 1}, 3, 3, TRUE, LinkGroupJoin::kNone, FALSE},
      {"the first member wins, even after the output", {4, 4, 4, 4, 4, 2, 4, 2}, 2, 0, TRUE, 5, TRUE},
      {"its own current group leaves it alone", {0, 1, 2, 3, 4, 5, 6, 7}, 2, 2, TRUE, LinkGroupJoin::kNone, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LinkGroupJoin join = LinkGroupRule::Join(c.group, c.output, c.groups, c.connected);
    EXPECT_EQ(join.source, c.source);
    EXPECT_EQ(join.queueOutputBlock, c.queue);
  }
}

// Every output here is in group 0, so the kNone results for 8 and -1, and the all-false
// LinkedOutputs(8), can only come from the range check.
TEST(LinkGroupRule, AnOutputOutsideTheEightJoinsNothing) {
  const Groups groups{0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(LinkGroupRule::Join(0, 8, groups, TRUE).source, LinkGroupJoin::kNone);
  EXPECT_EQ(LinkGroupRule::Join(0, -1, groups, TRUE).source, LinkGroupJoin::kNone);
  EXPECT_EQ(LinkGroupRule::LinkedOutputs(8, groups), (std::array<bool, OUTPUT_COUNT>{}));
}

// LinkedOutputs marks the other outputs in the given output's group, never the output itself.
// Index 2 (group 2) yields indices 4 and 5. Index 0, alone in group 0, yields none.
TEST(LinkGroupRule, AMuteIsCopiedToTheOtherMembersOfTheGroupOnly) {
  // Outputs 3, 5 and 6 (indices 2, 4, 5) share a group.
  const Groups groups{0, 1, 2, 3, 2, 2, 6, 7};
  EXPECT_EQ(LinkGroupRule::LinkedOutputs(2, groups), (std::array<bool, OUTPUT_COUNT>{false, false, false, false, true, true, false, false}));
  EXPECT_EQ(LinkGroupRule::LinkedOutputs(0, groups), (std::array<bool, OUTPUT_COUNT>{}));
}

}  // namespace
