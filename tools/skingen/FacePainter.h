#pragma once
// Draws one face of the skin: fader tracks and caps, buttons in their states, lamps, the hand
// cursor. The look: dark anodised panels, light engraved scales, coloured LEDs.
#include <QImage>
#include <QString>

#include "SkinTable.h"

// The bitmap of a row with the caption of one language; a null image and the reason on error.
QImage PaintFace(const SkinRow& row, const QString& caption, QString& error);
