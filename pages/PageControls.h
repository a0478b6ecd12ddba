#pragma once
// Small helpers the channel pages share for putting model values into their pass-filter combos.
#include "platform/core/CString.h"

class CComboBox;

namespace PageControls {

// A pass-filter combo: its items, and the model's index selected (none for an index it lacks).
void FillCombo(CComboBox& combo, const CString* items, int count, int selected);
// A locked combo: the lock word as its only item, selected, and the combo disabled.
void LockCombo(CComboBox& combo);

// The filter kind names of the current language and the seven slopes, as the combos list them.
const CString* KindNames();
const CString* SlopeNames();
constexpr int kKindCount = 3;
constexpr int kSlopeCount = 7;

}  // namespace PageControls
