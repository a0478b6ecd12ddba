/*
 * Checks, reads and writes the lock password of record 0 in the main window's block and in the
 * command engine's block. It always moves exactly kLockPasswordLength bytes, because the bytes
 * carry no terminator.
 */
#include "presets/LockPassword.h"

#include <algorithm>
#include <cstring>

#include "controls/EditCharFilter.h"
#include "model/DataDefine.h"

namespace {

constexpr BYTE kBlank = ' ';

BYTE* PasswordOf(KTV_SystemBlock& block) { return block.lockRecords[0].password; }

}  // namespace

CString FilterPasswordText(const CString& text) {
  std::string kept;
  for (char c : text.str()) {
    // Stops once six characters are kept, so "ab-12cd34" filters to "ab12cd".
    if (static_cast<int>(kept.size()) == kLockPasswordLength) break;
    if (EditCharFilter::IsLetterOrDigit(static_cast<unsigned char>(c))) kept += c;
  }
  return CString(std::move(kept));
}

bool IsCompletePassword(const CString& text) {
  // A text equals its own filtered form only when every character is a letter or digit, so
  // "ab12c!" fails although it has six characters.
  return text.GetLength() == kLockPasswordLength && FilterPasswordText(text) == text;
}

CString StoredLockPassword(const KTV_LockRecord& record) {
  const char* bytes = reinterpret_cast<const char*>(record.password);
  // strnlen caps the read at six bytes because the record holds no terminator. Trimming then makes
  // six spaces read as no password, just like six zero bytes.
  CString text(bytes, static_cast<int>(strnlen(bytes, kLockPasswordLength)));
  text.Trim();
  return text;
}

bool HasLockPassword(const KTV_LockRecord& record) { return !StoredLockPassword(record).IsEmpty(); }

bool IsEnteredPasswordAccepted(const CString& typed, const KTV_LockRecord& record) {
  // An empty entry is refused even when the record has no password.
  return !typed.IsEmpty() && typed == StoredLockPassword(record);
}

bool StoreLockPassword(KTV_LockRecord& record, const CString& password) {
  if (!IsCompletePassword(password)) return false;
  std::memcpy(record.password, password.GetString(), kLockPasswordLength);
  return true;
}

void ClearLockPassword(KTV_LockRecord& record) { std::fill_n(record.password, kLockPasswordLength, 0); }

void CopyPasswordToEngine(KTV_SystemBlock& engineBlock, const KTV_LockRecord& record) {
  CSingleLock lock(&g_csLink);
  std::copy_n(record.password, kLockPasswordLength, PasswordOf(engineBlock));
}

void BlankEnginePassword(KTV_SystemBlock& engineBlock) {
  CSingleLock lock(&g_csLink);
  std::fill_n(PasswordOf(engineBlock), kLockPasswordLength, kBlank);
}
