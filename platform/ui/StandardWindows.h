#pragma once
// The C++ object of the standard class a template control names (CEdit for "EDIT", ...).
#include <memory>

#include "platform/core/CString.h"

class CWnd;

std::unique_ptr<CWnd> MakeStandardWindowObject(const CString& className);
