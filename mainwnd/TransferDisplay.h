#pragma once
// What the link transfers need of the main window itself: the range and position of its transfer
// progress bar, and its enabled state, which a program read holds off until the program has
// arrived. While frames go out the link's worker posts the bar's position to the window; these
// calls come from the user-interface thread only.
#include "platform/core/Types.h"

class TransferDisplay {
public:
  virtual ~TransferDisplay() = default;
  virtual void SetProgressRange(int lower, int upper) = 0;
  virtual void SetProgressPos(int pos) = 0;
  virtual void EnableMainWindow(BOOL enable) = 0;
};
