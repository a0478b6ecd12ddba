#pragma once
// Draws the bitmap of one row of the skin table in one language, whatever its kind.
#include <QImage>
#include <map>
#include <vector>

#include "DialogGeometry.h"
#include "SkinTable.h"

// rows: the whole table, whose rows of one lettering group share a size of lettering. A null image
// and the reason in error when the row cannot be drawn.
QImage PaintRow(const std::vector<SkinRow>& rows, const SkinRow& row, bool english,
                const std::map<int, DialogGeometry>& dialogs, QString& error);
