#pragma once
// The two switches that register or unregister the application's server module: a '-' or '/'
// followed, to the very end of the command line, by "RegServer" or "UnregServer" in any letter
// case. Anything after the word, and any other '-' or '/', is no switch.
#include "platform/core/CString.h"

enum class RegistrationSwitch { None, Register, Unregister };

RegistrationSwitch FindRegistrationSwitch(const CString& commandLine);
