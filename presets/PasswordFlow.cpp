/*
 * Computes the password-dialog chain as a pure function. NextPasswordStep dispatches on the
 * current dialog to a handler for that dialog, which maps the event to an effect and a next state.
 * Go ends the current dialog; Stay keeps it open with its state unchanged. Change makes every
 * effect that reaches the processor depend on the link being open.
 */
#include "presets/PasswordFlow.h"

#include "presets/LockPassword.h"

namespace {

using D = PasswordDialog;
using E = PasswordEvent;
using X = PasswordEffect;

PasswordFlowState Open(PasswordDialog dialog, int mode = 0, int retryMode = 0, BOOL unlocked = FALSE) {
  return {dialog, mode, retryMode, unlocked};
}

PasswordTransition Go(PasswordFlowState next, PasswordEffect effect = X::None) { return {effect, true, next}; }

PasswordTransition Stay(const PasswordFlowState& from, PasswordEffect effect = X::None) {
  return {effect, false, from};
}

// A change that reaches the processor, or the refusal when it cannot.
PasswordTransition Change(const PasswordFlowState& from, PasswordEffect change, PasswordFlowState next,
                          bool linkOpen) {
  // With the link closed the dialog stays open and only LinkNotOpen is reported, so no record is
  // changed or sent.
  return linkOpen ? Go(next, change) : Stay(from, X::LinkNotOpen);
}

const PasswordFlowState kMainWindow = Open(D::MainWindow);

PasswordTransition FromSettings(const PasswordFlowState& from, PasswordEvent event) {
  switch (event) {
    case E::PasswordAccepted: return Go(Open(D::PasswordOK, PWMODE_CHANGE));
    // A wrong password leads back to the settings dialog only through the error prompt's retry,
    // and the entry is cleared on the way.
    case E::PasswordRefused: return Go(Open(D::PasswordError, PWERR_ENTRY), X::ClearEntry);
    case E::NoPassword: return Go(Open(D::Lock));
    case E::SetupPassword: return Go(Open(D::SetPassword, PWMODE_SET));
    case E::Apply:
    case E::Cancel:
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

PasswordTransition FromPasswordOK(const PasswordFlowState& from, PasswordEvent event) {
  switch (event) {
    // Passes on its own mode, which the settings dialog set to PWMODE_CHANGE.
    case E::ChangePassword: return Go(Open(D::SetPassword, from.nMode));
    case E::RemovePassword: return Go(Open(D::UnLockPassword));
    case E::Ok: return Go(Open(D::Lock));
    case E::Cancel:
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

PasswordTransition FromPasswordError(const PasswordFlowState& from, PasswordEvent event) {
  switch (event) {
    case E::Ok:
      // Only a wrong-entry error retries in the settings dialog. Set and change errors reopen
      // set-password in the mode the prompt was handed.
      return from.nMode == PWERR_ENTRY ? Go(Open(D::Settings)) : Go(Open(D::SetPassword, from.nRetryMode));
    case E::Cancel:
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

PasswordTransition FromSetPassword(const PasswordFlowState& from, PasswordEvent event, bool linkOpen) {
  const bool changing = from.nMode == PWMODE_CHANGE;
  switch (event) {
    // The retry mode is the set-password dialog's own mode, so a retry returns to the same kind of
    // entry.
    case E::EntriesDiffer: return Go(Open(D::PasswordError, changing ? PWERR_CHANGE : PWERR_SET, from.nMode));
    case E::EntriesEmpty: return Stay(from);
    // A too-short password uses the change-error texts whatever the mode.
    case E::EntriesTooShort: return Go(Open(D::PasswordError, PWERR_CHANGE, PWMODE_SET));
    case E::EntriesComplete:
      // A new password after a change ends in the info prompt with bUnlocked FALSE. A first
      // password goes straight to the lock dialog.
      return Change(from, X::SetPassword, changing ? Open(D::PasswordInfo, 0, 0, FALSE) : Open(D::Lock), linkOpen);
    // Cancel goes back to whichever dialog opened this one: the password-OK prompt when changing,
    // the settings dialog otherwise.
    case E::Cancel: return Go(changing ? Open(D::PasswordOK, PWMODE_CHANGE) : Open(D::Settings));
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

PasswordTransition FromUnLockPassword(const PasswordFlowState& from, PasswordEvent event, bool linkOpen) {
  switch (event) {
    // The info prompt opens with bUnlocked TRUE to report a removal.
    case E::Ok: return Change(from, X::RemovePassword, Open(D::PasswordInfo, 0, 0, TRUE), linkOpen);
    case E::Cancel:
    case E::Close: return Go(Open(D::PasswordOK, PWMODE_CHANGE));
    default: return Stay(from);
  }
}

PasswordTransition FromPasswordInfo(const PasswordFlowState& from, PasswordEvent event) {
  switch (event) {
    case E::Ok: return Go(Open(D::Lock));
    case E::Cancel:
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

PasswordTransition FromLock(const PasswordFlowState& from, PasswordEvent event, bool linkOpen) {
  switch (event) {
    // Only OK carries ApplyLocks; cancel and close end the dialog with no effect, so the working
    // copy is dropped.
    case E::Ok: return Change(from, X::ApplyLocks, kMainWindow, linkOpen);
    case E::Cancel:
    case E::Close: return Go(kMainWindow);
    default: return Stay(from);
  }
}

}  // namespace

PasswordTransition NextPasswordStep(const PasswordFlowState& from, PasswordEvent event, bool linkOpen) {
  switch (from.dialog) {
    case D::Settings: return FromSettings(from, event);
    case D::PasswordOK: return FromPasswordOK(from, event);
    case D::PasswordError: return FromPasswordError(from, event);
    case D::SetPassword: return FromSetPassword(from, event, linkOpen);
    case D::UnLockPassword: return FromUnLockPassword(from, event, linkOpen);
    case D::PasswordInfo: return FromPasswordInfo(from, event);
    case D::Lock: return FromLock(from, event, linkOpen);
    case D::MainWindow: break;
  }
  // The main window has no dialog to leave, so every event stays.
  return Stay(from);
}

PasswordEvent ClassifyPasswordEntries(const CString& first, const CString& second) {
  // Difference is checked first, so "abc" against an empty second entry is EntriesDiffer, not
  // EntriesEmpty. Equal entries "abc" or "abc12!" are EntriesTooShort.
  if (first != second) return E::EntriesDiffer;
  if (first.IsEmpty()) return E::EntriesEmpty;
  if (!IsCompletePassword(first)) return E::EntriesTooShort;
  return E::EntriesComplete;
}
