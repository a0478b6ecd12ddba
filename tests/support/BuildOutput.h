#pragma once
// Where a test leaves a file for a person to look at (a picture of a window, a sample preset
// file): the test program's own folder in the build, whatever folder the program is run from, so
// that a run leaves the folder it was started in as it was.
#include "platform/core/CString.h"
#include "platform/core/ProgramFolder.h"

inline CString BuildOutputFolder() { return GetProgramFolder(); }
inline CString BuildOutputPath(const char* name) { return BuildOutputFolder() + "/" + name; }
