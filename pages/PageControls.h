#pragma once
// Small helpers the channel pages share for putting model values into their controls.
#include "platform/core/CString.h"

class CComboBox;
class CNumSpin;

namespace PageControls {

// Puts a model value into a spin and its edit. A value outside the spin's range (from the device
// or a file) shows as the nearest limit, without a message box in the middle of a refresh and
// without leaving the previous channel's value in the control; the model keeps its value.
void ShowInSpin(CNumSpin& spin, int value);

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
