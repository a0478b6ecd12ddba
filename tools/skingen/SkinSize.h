#pragma once
// The pixel size of a row that takes it from a dialog or one of its controls.
#include <QString>
#include <map>

#include "DialogGeometry.h"
#include "SkinTable.h"

// "@136" takes the pixel size of dialog 136, "@102:3640" that of control 3640 in dialog 102; a
// row with its own size is left as it is. False with the reason when the place does not exist.
bool ResolveSize(SkinRow& row, const std::map<int, DialogGeometry>& dialogs, QString& error);
