/*
 * Turns the three system locks into the control changes the program manager applies.
 * ProgramLockStatesFor runs one of three fills according to the load and save locks, or none when
 * both are free. It then always sets the delete buttons, from the delete lock alone.
 */
#include "presets/ProgramLockStates.h"

#include <initializer_list>

namespace {

// The controls of the two device panels and the two PC panels, side by side.
constexpr int kLoadRadios[] = {1337, 1339};
constexpr int kStoreRadios[] = {1338, 1340};
constexpr int kDeviceButtons[] = {1343, 1344};
constexpr int kNameLabels[] = {1576, 1577, 1347, 1578, 1579, 1348};
constexpr int kNameEdits[] = {1346, 1330};
constexpr int kLoadOneFromPc[] = {2100, 1541};
constexpr int kSaveOneToPc[] = {2101, 1542};
constexpr int kLoadAllFromPc[] = {2102, 1543};
constexpr int kSaveAllToPc[] = {2103, 1544};
constexpr int kPcButtons[] = {1355, 1138};
constexpr int kDeleteButtons[] = {1447, 1448};

// Replaces, rather than merges, any change these ids already had.
template <size_t N> void Set(ProgramLockStates& states, const int (&ids)[N], const ProgramControlChange& change) {
  for (int id : ids) states.controls[id] = change;
}

ProgramControlChange Radio(bool checked, bool enabled) { return {checked, enabled, {}, {}}; }
ProgramControlChange Enabled(bool enabled) { return {{}, enabled, {}, {}}; }
ProgramControlChange Button(bool enabled, int text) { return {{}, enabled, {}, text}; }

// Load locked alone: store is forced, so the recall and load-from-PC choices are unchecked and
// disabled and the device buttons read Save. Grid editability is left as it was.
void LoadLockedOnly(ProgramLockStates& s) {
  s.operation = 1;
  Set(s, kLoadRadios, Radio(false, false));
  Set(s, kStoreRadios, Radio(true, true));
  Set(s, kDeviceButtons, Button(true, ProgramLockText::kSave));
  Set(s, kNameLabels, Enabled(true));
  Set(s, kNameEdits, Enabled(true));
  Set(s, kLoadOneFromPc, Radio(false, false));
  Set(s, kSaveOneToPc, Radio(true, true));
  Set(s, kLoadAllFromPc, Enabled(false));
  Set(s, kSaveAllToPc, Enabled(true));
}

// Save locked alone: recall is forced, and the name entries stay enabled but become read-only.
void SaveLockedOnly(ProgramLockStates& s) {
  s.operation = 0;
  s.gridsEditable = false;
  Set(s, kLoadRadios, Radio(true, true));
  Set(s, kStoreRadios, Radio(false, false));
  Set(s, kDeviceButtons, Button(true, ProgramLockText::kLoad));
  Set(s, kNameLabels, Enabled(true));
  Set(s, kNameEdits, ProgramControlChange{{}, true, true, {}});
  Set(s, kLoadOneFromPc, Radio(true, true));
  Set(s, kSaveOneToPc, Radio(false, false));
  Set(s, kLoadAllFromPc, Enabled(true));
  Set(s, kSaveAllToPc, Enabled(false));
}

// Both locked: no operation is written and the load choices stay checked but disabled. This is the
// only case that disables the PC buttons.
void BothLocked(ProgramLockStates& s) {
  s.gridsEditable = false;
  Set(s, kLoadRadios, Radio(true, false));
  Set(s, kStoreRadios, Radio(false, false));
  Set(s, kDeviceButtons, Button(false, ProgramLockText::kLock));
  Set(s, kNameLabels, Enabled(false));
  Set(s, kNameEdits, Enabled(false));
  Set(s, kLoadOneFromPc, Radio(true, false));
  Set(s, kSaveOneToPc, Radio(false, false));
  Set(s, kLoadAllFromPc, Enabled(false));
  Set(s, kSaveAllToPc, Enabled(false));
  Set(s, kPcButtons, Enabled(false));
}

}  // namespace

ProgramLockStates ProgramLockStatesFor(bool loadLocked, bool saveLocked, bool deleteLocked) {
  ProgramLockStates states;
  if (loadLocked && saveLocked)
    BothLocked(states);
  else if (loadLocked)
    LoadLockedOnly(states);
  else if (saveLocked)
    SaveLockedOnly(states);
  // Example: with the delete lock set, the delete buttons are disabled and read text entry 0.
  Set(states, kDeleteButtons,
      deleteLocked ? Button(false, ProgramLockText::kLock) : Button(true, ProgramLockText::kDelete));
  return states;
}
