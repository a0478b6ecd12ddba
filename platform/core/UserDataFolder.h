#pragma once
// The folder where an application keeps the files its user makes: $XDG_DATA_HOME/<application>,
// else ~/.local/share/<application>. Files kept beside the program would depend on the folder
// it was started from and are lost when that folder is not writable.
#include <string>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// $<variable>/<application> when the variable holds an absolute path (a relative one is ignored,
// as the desktop convention has it), else $HOME/<homeSubfolder>/<application>; empty when neither
// names one.
std::string XdgFolder(const char* variable, const char* homeSubfolder, const std::string& application);

// Empty when neither the environment nor the home directory names one.
CString UserDataFolder(const CString& application);

// Makes `folder` with every missing parent; TRUE when it is a folder afterwards.
BOOL MakeFolder(const CString& folder);
