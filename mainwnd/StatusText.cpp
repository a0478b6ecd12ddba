/*
 * Turns a program number and the caller's name for it into the three status texts and the slot
 * button changes, reading only g_strPresetName. Numbers outside -1..24 become kNone first, so each
 * branch below sees only -1, 0 or 1..24.
 */
#include "mainwnd/StatusText.h"

#include "model/DataDefine.h"

namespace {

constexpr const char* kNoText = "NULL";
constexpr const char* kPcText = "PC";
// Programs 1..6 are the slots the front panel recalls directly; the device numbers the others
// from 1 again.
constexpr int kDirectSlots = 6;

bool IsKnownProgram(int p) { return p >= StatusText::kFromPc && p <= StatusText::kLastProgram; }

CString NameOrNull(const CString& name) { return name.IsEmpty() ? CString(kNoText) : name; }

CString Trimmed(CString name) {
  name.Trim();
  return name;
}

}  // namespace

StatusText::Display StatusText::For(int program, const CString& name, int current) {
  const int p = IsKnownProgram(program) ? program : kNone;
  Display d{kNoText, kNoText, kNoText, CString(), current, 0, 0};
  // Only a change of program touches the slot buttons: the old slot goes off. A PC program checks
  // no slot, since it occupies none.
  if (p != current) {
    d.slotToUncheck = current;
    d.currentProgram = p == kFromPc ? kNone : p;
    d.slotToCheck = d.currentProgram;
  }
  if (p == kFromPc) {
    d.number = d.preset = kPcText;
    d.name = name;
  } else if (p > kDirectSlots) {
    // Example: p = 9 shows number "3", preset g_strPresetName[8], and the trimmed device name, or
    // "NULL" when that name is blank.
    d.number = CString::Formatted("%d", p - kDirectSlots);
    d.preset = g_strPresetName[p - 1];
    d.programName = Trimmed(name);
    d.name = NameOrNull(d.programName);
  } else if (p > kNone) {
    d.name = d.programName = g_strPresetName[p - 1];
  }
  return d;
}
