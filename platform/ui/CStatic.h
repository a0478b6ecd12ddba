#pragma once
// The standard static control (text).
#include "platform/ui/CWnd.h"

class CStatic : public CWnd {};
