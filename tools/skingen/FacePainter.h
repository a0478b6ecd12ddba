#pragma once
// Draws one face of the skin: fader tracks and caps, buttons in their states, lamps, the hand
// cursor. The look: dark anodised panels, light engraved scales, coloured LEDs.
#include <QImage>
#include <QString>
#include <QStringList>

#include "SkinTable.h"

// The bitmap of a row with the caption of one language; a null image and the reason on error. A
// button's caption is lettered so that every caption of fitTogether would fit its place as well,
// so buttons that stand in a row look alike.
QImage PaintFace(const SkinRow& row, const QString& caption, const QStringList& fitTogether, QString& error);
