#pragma once
// The rules of an effect group's name as the effect-group save dialog takes it.
#include "platform/core/CString.h"

namespace EffectGroupName {
constexpr int kMaxChars = 8;
// Every character that is not an ASCII digit or letter becomes a space.
CString Filtered(const CString& name);
// The list entry of group g (1..10): its number plus 20.
CString ListEntry(int group);
}  // namespace EffectGroupName
