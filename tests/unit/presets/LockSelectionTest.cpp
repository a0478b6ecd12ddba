/*
 * Checks LockSelection, the lock dialog's tick state, which is built from the ticked flags and the
 * fixed flags. Clicking an item toggles it and keeps its group's select-all in step. Clicking
 * select-all, directly or through its own flag, ticks or clears the whole group. Fixed flags are
 * disabled and survive a clear. The system group's select-all differs: it follows only the visible
 * items and ignores fixed flags.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "presets/LockFlagTable.h"
#include "presets/LockSelection.h"

namespace {

LockFlags FlagsSet(std::initializer_list<int> set) {
  LockFlags flags{};
  for (int n : set) flags[static_cast<size_t>(n)] = 1;
  return flags;
}

// The span runs from `first` for `count` flags and includes the group's select-all flag, so the
// microphone group lists flags 0 to 8.
std::vector<int> LockedIn(const LockSelection& selection, LockGroup group) {
  std::vector<int> locked;
  const LockGroupSpan span = SpanOf(group);
  for (int n = span.first; n < span.first + span.count; ++n)
    if (selection.IsLocked(n)) locked.push_back(n);
  return locked;
}

constexpr int kMicSelectAll = 8;
constexpr int kSystemSelectAll = 61;

}  // namespace

// Each copy starts with all nine flags ticked, so clearing any single item shows that one item
// alone drops select-all.
TEST(LockSelection, TheLastMicrophoneItemTicksSelectAllAndAnyClearedOneClearsIt) {
  LockSelection selection({}, {});
  for (int n = 0; n < kMicSelectAll; ++n) {
    EXPECT_FALSE(selection.IsLocked(kMicSelectAll)) << n;
    selection.ClickItem(n);
  }
  EXPECT_TRUE(selection.IsLocked(kMicSelectAll));
  for (int n = 0; n < kMicSelectAll; ++n) {
    LockSelection copy = selection;
    copy.ClickItem(n);
    EXPECT_FALSE(copy.IsLocked(kMicSelectAll)) << n;
  }
}

TEST(LockSelection, FixedFunctionLocksAreDisabledAndSurviveClearingTheirGroup) {
  // Fixed flags 3 and 5 (boxes 2008 and 2006); flag 4 fixed but not ticked stays as it was.
  LockFlags ticked = FlagsSet({0, 1, 2, 3, 5, 6, 7, kMicSelectAll, 40});
  LockSelection selection(ticked, FlagsSet({3, 4, 5}));
  EXPECT_FALSE(selection.IsBoxEnabled(LockFlagOfBox(2008)));
  EXPECT_FALSE(selection.IsBoxEnabled(LockFlagOfBox(2006)));
  EXPECT_TRUE(selection.IsBoxEnabled(LockFlagOfBox(2011)));

  // Select-all is ticked, so this click clears the group except the fixed flags that were ticked
  // (3 and 5). Flag 4 stays clear, and flag 40 in the output group is untouched.
  selection.ClickSelectAll(LockGroup::Mic);
  EXPECT_EQ(LockedIn(selection, LockGroup::Mic), (std::vector<int>{3, 5}));
  EXPECT_EQ(LockedIn(selection, LockGroup::Output), (std::vector<int>{40}));

  selection.ClickItem(3);  // a disabled box changes nothing
  EXPECT_TRUE(selection.IsLocked(3));

  // The next click ticks every microphone flag, including the fixed but unticked flag 4.
  selection.ClickSelectAll(LockGroup::Mic);
  EXPECT_EQ(LockedIn(selection, LockGroup::Mic), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, kMicSelectAll}));
}

// The select-all flag itself can be fixed; its disabled box ignores the click, so the effect group
// stays empty.
TEST(LockSelection, AFixedSelectAllBoxIsDisabledToo) {
  LockSelection selection({}, FlagsSet({27}));
  EXPECT_FALSE(selection.IsBoxEnabled(LockFlagOfBox(2031)));
  selection.ClickItem(27);
  EXPECT_TRUE(LockedIn(selection, LockGroup::Effect).empty());
}

// Here IsBoxEnabled takes flag numbers 52 to 61, and all stay enabled even though every flag is
// fixed. The click ticks all ten system flags, hidden ones too, and clicking select-all again
// clears them all.
TEST(LockSelection, SystemSelectAllCoversHiddenItemsAndIgnoresFixedFlags) {
  LockFlags fixed{};
  fixed.fill(1);
  LockSelection selection({}, fixed);
  for (int n = 52; n <= kSystemSelectAll; ++n) EXPECT_TRUE(selection.IsBoxEnabled(n)) << n;

  selection.ClickItem(kSystemSelectAll);  // the select-all box's own flag goes to its handler
  EXPECT_EQ(LockedIn(selection, LockGroup::System).size(), 10u);
  selection.ClickSelectAll(LockGroup::System);
  EXPECT_TRUE(LockedIn(selection, LockGroup::System).empty());
}

// kVisibleSystemItems holds offsets from flag 52. Flags 52, 54 and 56, ticked at construction, do
// not cover the visible items, so recomputing with UpdateSelectAll leaves select-all clear.
TEST(LockSelection, SystemSelectAllFollowsTheSixVisibleItemsOnly) {
  LockSelection selection({}, {});
  for (int item : kVisibleSystemItems) selection.ClickItem(52 + item);
  EXPECT_TRUE(selection.IsLocked(kSystemSelectAll));

  LockSelection withHidden(FlagsSet({52, 54, 56}), {});
  withHidden.UpdateSelectAll();
  EXPECT_FALSE(withHidden.IsLocked(kSystemSelectAll));
}

// Ticking every item below a group's select-all flag ticks that flag too, so the locked count
// equals the span's count. The microphone select-all stays clear throughout.
TEST(LockSelection, EveryGroupsSelectAllFollowsItsOwnItems) {
  for (LockGroup group : {LockGroup::Effect, LockGroup::Music, LockGroup::Output}) {
    const LockGroupSpan span = SpanOf(group);
    LockSelection selection({}, {});
    for (int n = span.first; n < span.SelectAllFlag(); ++n) selection.ClickItem(n);
    EXPECT_EQ(LockedIn(selection, group).size(), static_cast<size_t>(span.count)) << span.first;
    EXPECT_FALSE(selection.IsLocked(kMicSelectAll));
  }
}
