#pragma once
// Performs the effects of the password flow on the main window's block copy, the command
// engine's block and the processor, so that each dialog only reports what the user did.
#include "presets/LockFlags.h"
#include "presets/LockFlowHost.h"
#include "presets/PasswordFlow.h"

class LockFlowActions {
public:
  static constexpr int kLockRecordItem = 52;  // SendSystemField: lock record 0 to a lock slot
  static constexpr int kLiveLockSlot = 0;

  // `systemBlock` is the main window's copy.
  LockFlowActions(CLockFlowHost& host, KTV_SystemBlock& systemBlock);

  // `password` serves SetPassword, `flags` ApplyLocks; the other effects need neither. The
  // entry-clearing effect belongs to the settings dialog and is left to it.
  void Perform(PasswordEffect effect, const CString& password, const LockFlags& flags);

  // The link check belongs to NextPasswordStep: these act on whatever they are given, except
  // that SetPassword refuses, changing nothing, anything but six letters or digits.
  bool SetPassword(const CString& password);
  void RemovePassword();
  void ApplyLocks(const LockFlags& flags);

private:
  KTV_LockRecord& LiveRecord() { return m_systemBlock.lockRecords[0]; }
  void SendLiveRecord();

  CLockFlowHost& m_host;
  KTV_SystemBlock& m_systemBlock;
};
