#pragma once
// One laid-out page of a printout: every text with the rectangle it is drawn in, in the printer's
// device units. The window code only draws them; what goes where is decided before.
#include <vector>

#include "platform/core/CRect.h"
#include "platform/core/CString.h"

struct PrintPage {
  enum class Kind { Header, PageNumber, ColumnTitle, Cell, Footer };
  enum class Align { Left, Centre, Right };

  struct Text {
    Kind kind;
    Align align;
    CRect rect;
    CString text;
  };

  int number = 0;   // from 1
  std::vector<Text> texts;
};
