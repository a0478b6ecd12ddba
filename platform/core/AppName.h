#pragma once
// The application's title: the caption of its message boxes.
#include "platform/core/CString.h"

CString AfxGetAppName();
void AfxSetAppName(const CString& name);
