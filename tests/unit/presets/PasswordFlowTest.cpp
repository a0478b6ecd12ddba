/*
 * Pins the password dialogs' state machine as one table. NextPasswordStep takes a dialog state, an
 * event and whether the link is open. It returns the effect to perform, whether the current dialog
 * ends and the next state. The test walks all 13 states, 14 events and both link states against
 * the table, so a missing or extra transition fails. ClassifyPasswordEntries, which turns the two
 * entry fields into an event, is checked separately.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "presets/PasswordFlow.h"

namespace {

using D = PasswordDialog;
using E = PasswordEvent;
using X = PasswordEffect;

// Fields in order are dialog, mode, retry mode and unlocked. For the error dialog, `mode` holds
// the error kind and `retryMode` names which set-password mode its Ok returns to.
PasswordFlowState S(PasswordDialog dialog, int mode = 0, int retryMode = 0, BOOL unlocked = FALSE) {
  return {dialog, mode, retryMode, unlocked};
}

// Any rows match both link states; Open and Closed rows split a transition whose outcome depends
// on the link.
enum class Link { Any, Open, Closed };

struct Row {
  PasswordFlowState from;
  PasswordEvent event;
  Link link;
  PasswordEffect effect;
  std::optional<PasswordFlowState> next;  // none: the dialog stays open
};

const PasswordFlowState kMain = S(D::MainWindow);
const PasswordFlowState kSettings = S(D::Settings);
const PasswordFlowState kPasswordOK = S(D::PasswordOK, PWMODE_CHANGE);
const PasswordFlowState kErrorSet = S(D::PasswordError, PWERR_SET, PWMODE_SET);
const PasswordFlowState kErrorChange = S(D::PasswordError, PWERR_CHANGE, PWMODE_CHANGE);
// Shares PWERR_CHANGE with kErrorChange but returns to the first-password dialog. A too-short
// entry in either set-password mode therefore goes back to kSetFirst.
const PasswordFlowState kErrorTooShort = S(D::PasswordError, PWERR_CHANGE, PWMODE_SET);
const PasswordFlowState kErrorEntry = S(D::PasswordError, PWERR_ENTRY);
const PasswordFlowState kSetFirst = S(D::SetPassword, PWMODE_SET);
const PasswordFlowState kSetNew = S(D::SetPassword, PWMODE_CHANGE);
const PasswordFlowState kUnLock = S(D::UnLockPassword);
// The unlocked field tells the info prompt after a change (FALSE) from the one after a removal
// (TRUE).
const PasswordFlowState kInfoChanged = S(D::PasswordInfo, 0, 0, FALSE);
const PasswordFlowState kInfoRemoved = S(D::PasswordInfo, 0, 0, TRUE);
const PasswordFlowState kLock = S(D::Lock);

// kMain has no rows in kTable, so every event in the main window leaves it as it is.
const std::vector<PasswordFlowState> kStates = {kMain,     kSettings,       kPasswordOK, kErrorSet, kErrorChange,
                                                kErrorTooShort, kErrorEntry, kSetFirst, kSetNew,      kUnLock,
                                                kInfoChanged, kInfoRemoved, kLock};

const std::vector<PasswordEvent> kEvents = {
    E::PasswordAccepted, E::PasswordRefused, E::NoPassword, E::SetupPassword, E::Apply,
    E::ChangePassword,   E::RemovePassword,  E::EntriesDiffer, E::EntriesEmpty, E::EntriesTooShort,
    E::EntriesComplete,  E::Ok,              E::Cancel,      E::Close};

// Every transition there is; any other event leaves its dialog open and does nothing.
const std::vector<Row> kTable = {
    {kSettings, E::PasswordAccepted, Link::Any, X::None, kPasswordOK},
    {kSettings, E::PasswordRefused, Link::Any, X::ClearEntry, kErrorEntry},
    {kSettings, E::NoPassword, Link::Any, X::None, kLock},
    {kSettings, E::SetupPassword, Link::Any, X::None, kSetFirst},
    {kSettings, E::Apply, Link::Any, X::None, kMain},
    {kSettings, E::Cancel, Link::Any, X::None, kMain},
    {kSettings, E::Close, Link::Any, X::None, kMain},

    {kPasswordOK, E::ChangePassword, Link::Any, X::None, kSetNew},
    {kPasswordOK, E::RemovePassword, Link::Any, X::None, kUnLock},
    {kPasswordOK, E::Ok, Link::Any, X::None, kLock},
    {kPasswordOK, E::Cancel, Link::Any, X::None, kMain},
    {kPasswordOK, E::Close, Link::Any, X::None, kMain},

    {kErrorSet, E::Ok, Link::Any, X::None, kSetFirst},
    {kErrorChange, E::Ok, Link::Any, X::None, kSetNew},
    {kErrorTooShort, E::Ok, Link::Any, X::None, kSetFirst},
    {kErrorEntry, E::Ok, Link::Any, X::None, kSettings},
    {kErrorSet, E::Cancel, Link::Any, X::None, kMain},
    {kErrorChange, E::Cancel, Link::Any, X::None, kMain},
    {kErrorTooShort, E::Cancel, Link::Any, X::None, kMain},
    {kErrorEntry, E::Cancel, Link::Any, X::None, kMain},
    {kErrorSet, E::Close, Link::Any, X::None, kMain},
    {kErrorChange, E::Close, Link::Any, X::None, kMain},
    {kErrorTooShort, E::Close, Link::Any, X::None, kMain},
    {kErrorEntry, E::Close, Link::Any, X::None, kMain},

    {kSetFirst, E::EntriesDiffer, Link::Any, X::None, kErrorSet},
    {kSetNew, E::EntriesDiffer, Link::Any, X::None, kErrorChange},
    {kSetFirst, E::EntriesEmpty, Link::Any, X::None, std::nullopt},
    {kSetNew, E::EntriesEmpty, Link::Any, X::None, std::nullopt},
    {kSetFirst, E::EntriesTooShort, Link::Any, X::None, kErrorTooShort},
    {kSetNew, E::EntriesTooShort, Link::Any, X::None, kErrorTooShort},
    {kSetFirst, E::EntriesComplete, Link::Open, X::SetPassword, kLock},
    {kSetNew, E::EntriesComplete, Link::Open, X::SetPassword, kInfoChanged},
    {kSetFirst, E::EntriesComplete, Link::Closed, X::LinkNotOpen, std::nullopt},
    {kSetNew, E::EntriesComplete, Link::Closed, X::LinkNotOpen, std::nullopt},
    {kSetFirst, E::Cancel, Link::Any, X::None, kSettings},
    {kSetNew, E::Cancel, Link::Any, X::None, kPasswordOK},
    {kSetFirst, E::Close, Link::Any, X::None, kMain},
    {kSetNew, E::Close, Link::Any, X::None, kMain},

    {kUnLock, E::Ok, Link::Open, X::RemovePassword, kInfoRemoved},
    {kUnLock, E::Ok, Link::Closed, X::LinkNotOpen, std::nullopt},
    {kUnLock, E::Cancel, Link::Any, X::None, kPasswordOK},
    {kUnLock, E::Close, Link::Any, X::None, kPasswordOK},

    {kInfoChanged, E::Ok, Link::Any, X::None, kLock},
    {kInfoRemoved, E::Ok, Link::Any, X::None, kLock},
    {kInfoChanged, E::Cancel, Link::Any, X::None, kMain},
    {kInfoRemoved, E::Cancel, Link::Any, X::None, kMain},
    {kInfoChanged, E::Close, Link::Any, X::None, kMain},
    {kInfoRemoved, E::Close, Link::Any, X::None, kMain},

    {kLock, E::Ok, Link::Open, X::ApplyLocks, kMain},
    {kLock, E::Ok, Link::Closed, X::LinkNotOpen, std::nullopt},
    {kLock, E::Cancel, Link::Any, X::None, kMain},
    {kLock, E::Close, Link::Any, X::None, kMain},
};

// Returns the first row whose state, event and link all match, or null. Link::Open matches only
// when linkOpen is true, and Link::Closed only when it is false.
const Row* RowFor(const PasswordFlowState& from, PasswordEvent event, bool linkOpen) {
  for (const Row& row : kTable) {
    const bool linkMatches = row.link == Link::Any || (row.link == Link::Open) == linkOpen;
    if (row.from == from && row.event == event && linkMatches) return &row;
  }
  return nullptr;
}

}  // namespace

// Runs 13 × 14 × 2 = 364 checks. With no row, the expected step has no effect, keeps the dialog
// open and leaves the state unchanged. A row whose next is empty also keeps the state but still
// carries its effect, such as LinkNotOpen.
TEST(PasswordFlow, EveryDialogModeAndEventLeadsWhereTheTableSays) {
  for (size_t s = 0; s < kStates.size(); ++s) {
    for (PasswordEvent event : kEvents) {
      for (bool linkOpen : {true, false}) {
        const PasswordFlowState& from = kStates[s];
        SCOPED_TRACE(::testing::Message() << "state " << s << ", event " << static_cast<int>(event)
                                          << ", link " << linkOpen);
        const Row* row = RowFor(from, event, linkOpen);
        const PasswordTransition expected =
            row == nullptr ? PasswordTransition{X::None, false, from}
                           : PasswordTransition{row->effect, row->next.has_value(), row->next.value_or(from)};
        EXPECT_EQ(NextPasswordStep(from, event, linkOpen), expected);
      }
    }
  }
}

// Entries are compared before their length is checked. Differing entries give EntriesDiffer even
// when one is empty, and two empty ones give EntriesEmpty. Equal entries that are not six letters
// or digits give EntriesTooShort, seven characters included.
TEST(PasswordFlow, TheSetPasswordDialogsOkReadsTheTwoEntries) {
  struct Case {
    const char* first;
    const char* second;
    PasswordEvent event;
  } cases[] = {
      {"Ab12cd", "Ab12cd", E::EntriesComplete},
      {"Ab12cd", "Ab12ce", E::EntriesDiffer},
      {"Ab12cd", "ab12cd", E::EntriesDiffer},  // case counts
      {"", "Ab12cd", E::EntriesDiffer},
      {"", "", E::EntriesEmpty},
      {"Ab12c", "Ab12c", E::EntriesTooShort},
      {"Ab 12c", "Ab 12c", E::EntriesTooShort},  // never stored: not six letters or digits
      {"Ab12cd7", "Ab12cd7", E::EntriesTooShort},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyPasswordEntries(c.first, c.second), c.event) << c.first << " / " << c.second;
}
