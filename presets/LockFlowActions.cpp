/*
 * Carries out each password-flow effect in a fixed order. It changes lock record 0 of the main
 * window's block copy, sends it to the processor's live slot, then mirrors the change in the
 * command engine's block or the global lock arrays and refreshes the windows.
 */
#include "presets/LockFlowActions.h"

#include "presets/LockPassword.h"
#include "presets/LockRecordWrites.h"

LockFlowActions::LockFlowActions(CLockFlowHost& host, KTV_SystemBlock& systemBlock)
    : m_host(host), m_systemBlock(systemBlock) {}

void LockFlowActions::Perform(PasswordEffect effect, const CString& password, const LockFlags& flags) {
  switch (effect) {
    case PasswordEffect::SetPassword: SetPassword(password); break;
    case PasswordEffect::RemovePassword: RemovePassword(); break;
    case PasswordEffect::ApplyLocks: ApplyLocks(flags); break;
    case PasswordEffect::LinkNotOpen: m_host.ShowLinkNotOpenMessage(); break;
    case PasswordEffect::None:
    case PasswordEffect::ClearEntry: break;
  }
}

// Item 52 with extra 0 sends record 0 of the main window's copy to slot 0. The frame is built from
// that copy, so every caller writes the record before sending.
void LockFlowActions::SendLiveRecord() { m_host.SendSystemField(kLockRecordItem, kLiveLockSlot, 0); }

bool LockFlowActions::SetPassword(const CString& password) {
  // A refused password leaves the record unsent and the engine's block untouched; Perform ignores
  // this result.
  if (!StoreLockPassword(LiveRecord(), password)) return false;
  SendLiveRecord();
  CopyPasswordToEngine(m_host.GetEngineSystemBlock(), LiveRecord());
  return true;
}

void LockFlowActions::RemovePassword() {
  ClearLockPassword(LiveRecord());
  SendLiveRecord();
  BlankEnginePassword(m_host.GetEngineSystemBlock());
  m_host.RefreshPages();
}

void LockFlowActions::ApplyLocks(const LockFlags& flags) {
  StoreLockFlags(LiveRecord(), flags);
  SendLiveRecord();
  PublishLockFlags(flags);
  m_host.RefreshLinkCombos();
  m_host.RefreshPages();
}
