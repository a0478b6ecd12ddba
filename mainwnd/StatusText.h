#pragma once
// What the main panel's three status fields show for a program, and which program slot buttons
// change their checked state when the current program changes.
#include "platform/core/CString.h"

class StatusText {
public:
  static constexpr int kFromPc = -1;   // a program loaded from a file on the PC
  static constexpr int kNone = 0;
  static constexpr int kLastProgram = 24;

  struct Display {
    CString number;   // field 1147
    CString name;     // field 1146
    CString preset;   // field 1145
    // The name the current program goes by wherever the window names it: the default name of a
    // front-panel slot, the device's name (trimmed) of another; empty for none and for a program
    // from the PC, whose name is the one its file brought.
    CString programName;
    int currentProgram;   // the new g_nCurProgram
    int slotToUncheck;    // program whose slot button goes off first, 0 for none
    int slotToCheck;      // then the program whose slot button goes on, 0 for none
  };

  // Program p with the name the caller has for it (a file title for kFromPc, the device's name
  // of a stored program otherwise), while `current` is the current program. Default program
  // names come from g_strPresetName. A number the device cannot hold (below -1 or above 24) is
  // shown as no program.
  static Display For(int program, const CString& name, int current);
};
