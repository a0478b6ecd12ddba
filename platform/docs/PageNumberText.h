#pragma once
// The page-number line of a printout from its pattern: the first "%d" takes the page, the second
// the page count, "%%" is a percent sign. Nothing else in the pattern is interpreted, so a pattern
// never reads arguments it was not given.
#include "platform/core/CString.h"

CString PageNumberText(const CString& pattern, int page, int pageCount);
