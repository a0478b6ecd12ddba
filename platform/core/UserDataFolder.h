#pragma once
// The folder where an application keeps the files its user makes: $XDG_DATA_HOME/<application>,
// else ~/.local/share/<application>. Files kept beside the program would depend on the folder
// it was started from and are lost when that folder is not writable.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Empty when neither the environment nor the home directory names one.
CString UserDataFolder(const CString& application);

// Makes `folder` with every missing parent; TRUE when it is a folder afterwards.
BOOL MakeFolder(const CString& folder);
