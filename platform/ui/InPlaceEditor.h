#pragma once
// What the grid needs of the window that edits one of its cells in place.
#include "platform/core/Types.h"

class CInPlaceEditor {
public:
  virtual ~CInPlaceEditor() = default;
  // Ends the edit and reports it to the grid once: keeps the text when commit is TRUE.
  virtual void EndEdit(BOOL commit, UINT lastKey = 0) = 0;
};
