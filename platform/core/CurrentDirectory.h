#pragma once
// The process's current directory, where the program keeps its preset folder and documents.
#include "platform/core/CString.h"

// "." when the directory cannot be read (it was removed, or its path is too long).
CString GetCurrentDirectory();
