#pragma once
// The chain of modal dialogs between the volume and limit settings dialog, the five password
// dialogs and the lock dialog, as one table: from a dialog (with its mode) and what the user did,
// what must happen and which dialog runs next. The dialogs only report events and perform the
// effect; nothing here touches a window.
//
// A password or lock change needs an open link: without one the change is refused with "Please
// open the Link", nothing changes and the dialog stays open.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Modes of the set-password dialog.
constexpr int PWMODE_SET = 0;     // a first password
constexpr int PWMODE_CHANGE = 1;  // a new password after the old one was accepted
// Modes of the password-error prompt.
constexpr int PWERR_SET = 0;      // the two entries differed while setting
constexpr int PWERR_CHANGE = 1;   // they differed while changing, or the password was too short
constexpr int PWERR_ENTRY = 2;    // the password typed in the settings dialog was wrong

enum class PasswordDialog {
  MainWindow,      // nothing further opens
  Settings,        // CSetVolDlg
  PasswordOK,      // CPasswordOKDlg
  PasswordError,   // CPasswordErrorDlg
  SetPassword,     // CSetPasswordDlg
  UnLockPassword,  // CUnLockPasswordDlg
  PasswordInfo,    // CPasswordInfo
  Lock,            // CLockDlg
};

// A dialog and what its opener hands it.
struct PasswordFlowState {
  PasswordDialog dialog = PasswordDialog::MainWindow;
  int nMode = 0;           // set-password: PWMODE_*; error prompt: PWERR_*; password-OK: PWMODE_CHANGE
  int nRetryMode = 0;      // error prompt: the set-password mode its retry opens
  BOOL bUnlocked = FALSE;  // password-info prompt: TRUE after a removal, FALSE after a change

  friend bool operator==(const PasswordFlowState&, const PasswordFlowState&) = default;
};

enum class PasswordEvent {
  // The settings dialog.
  PasswordAccepted,  // its OK with the typed password accepted
  PasswordRefused,   // its OK with the typed password refused
  NoPassword,        // "NO PASSWORD"
  SetupPassword,     // "PASSWORD SETUP"
  Apply,             // its left panel's OK
  // Buttons of the password-correct prompt.
  ChangePassword,    // 1347
  RemovePassword,    // 1348
  // The set-password dialog's OK, by what the two entries hold.
  EntriesDiffer,
  EntriesEmpty,
  EntriesTooShort,
  EntriesComplete,
  // Every dialog.
  Ok,                // OK, "Yes", retry, "Modify the lock items"
  Cancel,            // Cancel, "No", "Exit", Escape
  Close,             // the title-bar close
};

enum class PasswordEffect {
  None,
  ClearEntry,      // the settings dialog clears its password entry
  SetPassword,     // the typed password into record 0, sent, and into the engine's block
  RemovePassword,  // zeros into record 0, sent, spaces into the engine's block, pages refreshed
  ApplyLocks,      // the lock dialog's flags packed into record 0, sent, published, refreshed
  LinkNotOpen,     // "Please open the Link"; nothing changes
};

struct PasswordTransition {
  PasswordEffect effect = PasswordEffect::None;
  bool endsDialog = false;   // false: the dialog stays open and `next` is the dialog itself
  PasswordFlowState next;

  friend bool operator==(const PasswordTransition&, const PasswordTransition&) = default;
};

// An event a dialog does not have leaves it open and changes nothing.
PasswordTransition NextPasswordStep(const PasswordFlowState& from, PasswordEvent event, bool linkOpen);

// What the set-password dialog's OK means for the two entries as typed. Equal entries that are
// not six letters or digits count as too short: nothing but a complete password is ever stored.
PasswordEvent ClassifyPasswordEntries(const CString& first, const CString& second);
