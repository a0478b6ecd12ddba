// The program manager's lock table and the effect-group name rules, without a window.
#include <gtest/gtest.h>

#include "presets/EffectGroupName.h"
#include "presets/ProgramLockStates.h"

namespace {

// The fields are optionals compared whole, so a field left empty demands that the table leave that
// property unset on the control, not merely that it go unchecked; text is compared with the
// entry's textEntry.
struct Expect {
  std::optional<bool> checked{}, enabled{}, readOnly{};
  std::optional<int> text{};
};

// ASSERT_NE leaves only this helper on a missing id, so the caller's loop still checks the other
// rows and columns.
void ExpectControl(const ProgramLockStates& states, int id, const Expect& e, const char* what) {
  SCOPED_TRACE(::testing::Message() << what << " control " << id);
  auto found = states.controls.find(id);
  ASSERT_NE(found, states.controls.end());
  EXPECT_EQ(found->second.checked, e.checked);
  EXPECT_EQ(found->second.enabled, e.enabled);
  EXPECT_EQ(found->second.readOnly, e.readOnly);
  EXPECT_EQ(found->second.textEntry, e.text);
}

TEST(ProgramLockTable, EachCombinationOfLoadAndSaveLocksSetsItsColumn) {
  struct Row {
    int id;
    Expect loadOnly, saveOnly, both;
  };
  // Each Expect is filled in field order checked, enabled, readOnly, text: {false, false} sets
  // checked and enabled, and {{}, true, {}, 165} sets enabled true and text 165 with checked and
  // readOnly unset.
  const Row rows[] = {
      {1337, {false, false}, {true, true}, {true, false}},
      {1339, {false, false}, {true, true}, {true, false}},
      {1338, {true, true}, {false, false}, {false, false}},
      {1340, {true, true}, {false, false}, {false, false}},
      {1343, {{}, true, {}, 165}, {{}, true, {}, 164}, {{}, false, {}, 0}},
      {1344, {{}, true, {}, 165}, {{}, true, {}, 164}, {{}, false, {}, 0}},
      {1576, {{}, true}, {{}, true}, {{}, false}},
      {1348, {{}, true}, {{}, true}, {{}, false}},
      {1346, {{}, true}, {{}, true, true}, {{}, false}},
      {1330, {{}, true}, {{}, true, true}, {{}, false}},
      {2100, {false, false}, {true, true}, {true, false}},
      {1541, {false, false}, {true, true}, {true, false}},
      {2101, {true, true}, {false, false}, {false, false}},
      {1542, {true, true}, {false, false}, {false, false}},
      {2102, {{}, false}, {{}, true}, {{}, false}},
      {1543, {{}, false}, {{}, true}, {{}, false}},
      {2103, {{}, true}, {{}, false}, {{}, false}},
      {1544, {{}, true}, {{}, false}, {{}, false}},
  };
  // The flags are read here as load lock, save lock and delete lock, in the order the trace labels
  // below name them.
  const ProgramLockStates loadOnly = ProgramLockStatesFor(true, false, false);
  const ProgramLockStates saveOnly = ProgramLockStatesFor(false, true, false);
  const ProgramLockStates both = ProgramLockStatesFor(true, true, false);
  for (const Row& row : rows) {
    ExpectControl(loadOnly, row.id, row.loadOnly, "load locked");
    ExpectControl(saveOnly, row.id, row.saveOnly, "save locked");
    ExpectControl(both, row.id, row.both, "both locked");
  }
  // Operation is 1 with only loads locked and 0 with only saves locked, and stays unset when both
  // are locked.
  EXPECT_EQ(loadOnly.operation, 1);
  EXPECT_EQ(saveOnly.operation, 0);
  EXPECT_EQ(both.operation, std::nullopt);
  EXPECT_EQ(loadOnly.gridsEditable, std::nullopt);
  EXPECT_EQ(saveOnly.gridsEditable, false);
  EXPECT_EQ(both.gridsEditable, false);
  // Controls 1355 and 1138 enter the table only when both locks are set, and then as disabled.
  EXPECT_FALSE(loadOnly.controls.contains(1355));
  EXPECT_FALSE(saveOnly.controls.contains(1138));
  ExpectControl(both, 1355, {{}, false}, "both locked");
  ExpectControl(both, 1138, {{}, false}, "both locked");
}

TEST(ProgramLockTable, WithoutLocksOnlyTheDeleteButtonsAreSetAndTheDeleteLockLocksThem) {
  const ProgramLockStates free = ProgramLockStatesFor(false, false, false);
  // With no lock at all, the two delete buttons are the table's only entries; setting every lock
  // disables them and moves their text from 155 to 0.
  EXPECT_EQ(free.controls.size(), 2u);
  EXPECT_EQ(free.operation, std::nullopt);
  EXPECT_EQ(free.gridsEditable, std::nullopt);
  for (int id : {1447, 1448}) {
    ExpectControl(free, id, {{}, true, {}, 155}, "free");
    ExpectControl(ProgramLockStatesFor(true, true, true), id, {{}, false, {}, 0}, "delete locked");
  }
}

TEST(EffectGroupNameRules, EveryCharacterThatIsNoAsciiLetterOrDigitBecomesOneSpace) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The rule counts characters, not bytes: "厅A" keeps one space for the two-byte character, giving
  // " A", and an empty name stays empty.
  for (const Case& c : {Case{"Bar-1", "Bar 1"}, Case{"Hall 9", "Hall 9"}, Case{"厅A", " A"}, Case{"a_b.c!", "a b c "},
                        Case{"", ""}})
    EXPECT_EQ(EffectGroupName::Filtered(c.typed), c.kept) << c.typed;
  // The list entry is the group number plus 20, written in decimal: 1 gives "21", 10 gives "30".
  EXPECT_EQ(EffectGroupName::ListEntry(1), "21");
  EXPECT_EQ(EffectGroupName::ListEntry(10), "30");
}

}  // namespace
