#pragma once
// The lock password: six ASCII letters or digits in bytes 12..17 of lock record 0, one byte each,
// no terminator. A record whose bytes read as an empty text (a zero byte ends it, blanks are
// trimmed) has none: the main window's copy and the processor hold six zero bytes then, the
// command engine's copy six spaces.
//
// Nothing here logs or formats a password; callers must not either.
#include "link/KTV_SystemBlock.h"
#include "platform/core/CString.h"

constexpr int kLockPasswordLength = KTV_LockRecord::kPasswordBytes;

// What a password entry may hold: its ASCII letters and digits, at most six.
CString FilterPasswordText(const CString& text);
// Six letters or digits: the only text that can become a password.
bool IsCompletePassword(const CString& text);

// The record's password as the settings dialog compares it with what was typed.
CString StoredLockPassword(const KTV_LockRecord& record);
bool HasLockPassword(const KTV_LockRecord& record);
// The settings dialog's check of the device's own password: exact and case-sensitive; an empty
// entry never opens a record, even one without a password. (The service code is the settings
// dialog's own second way in.)
bool IsEnteredPasswordAccepted(const CString& typed, const KTV_LockRecord& record);

// Writes exactly the six password bytes; refuses (and writes nothing) unless the text is a
// complete password.
bool StoreLockPassword(KTV_LockRecord& record, const CString& password);
void ClearLockPassword(KTV_LockRecord& record);

// The command engine's block, shared with the link's worker: both take g_csLink.
// The six password bytes of `record` into the engine's record 0.
void CopyPasswordToEngine(KTV_SystemBlock& engineBlock, const KTV_LockRecord& record);
// Six spaces into the engine's record 0: "no password" as the engine's copy says it.
void BlankEnginePassword(KTV_SystemBlock& engineBlock);
