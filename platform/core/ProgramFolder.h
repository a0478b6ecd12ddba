#pragma once
// The folder the running program was started from, and the documents shipped with it. Documents
// are looked for there and in the share folder of an installed program, never in the current
// directory: started inside a folder of someone else's files, the program must not take one of
// theirs for its own.
#include "platform/core/CString.h"

// The folder that holds the running executable; empty when it cannot be told.
CString GetProgramFolder();
// The program's own document of that name: beside the executable, else in
// <prefix>/share/sabrel/ of an installed program. When neither holds it, the path beside the
// executable (which then opens nothing); empty when the program's folder cannot be told.
CString FindProgramDocument(const CString& name);
