#pragma once
// Sizes a grid so that it shows whole rows and every column: its width takes in all columns and the
// vertical scroll bar, and its height ends at the last row that fits above a given bottom. A grid
// of a fixed size would otherwise cut its last visible row in half and leave the space below empty.
#include "platform/ui/GridCtrl.h"

// bottom: the lowest pixel row of the parent's client area the grid may reach.
void FitGridToWholeRows(CGridCtrl& grid, int bottom);
