#pragma once
// What the processor's system locks "1.Load Data", "2.Save Data" and "3.Delete Data" make of the
// program manager's controls. Only the controls a lock changes are listed; every other control,
// and every field left empty, keeps what it had.
#include <map>
#include <optional>

struct ProgramControlChange {
  std::optional<bool> checked;
  std::optional<bool> enabled;
  std::optional<bool> readOnly;
  std::optional<int> textEntry;   // the g_strText entry the control then reads
};

struct ProgramLockStates {
  std::optional<int> operation;       // the four operation fields: 0 load, 1 save
  std::optional<bool> gridsEditable;
  std::map<int, ProgramControlChange> controls;   // by control id
};

namespace ProgramLockText {
constexpr int kLock = 0;
constexpr int kDelete = 155;
constexpr int kLoad = 164;
constexpr int kSave = 165;
}  // namespace ProgramLockText

ProgramLockStates ProgramLockStatesFor(bool loadLocked, bool saveLocked, bool deleteLocked);
