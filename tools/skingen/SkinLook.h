#pragma once
// The look every painter of the skin shares: dark anodised panels, light engraved lettering.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

namespace skin {

inline const QColor kPanelTop(44, 48, 54);
inline const QColor kPanelBottom(30, 33, 38);
inline const QColor kFaceColour(38, 41, 46);  // the window face the bitmaps sit on
inline const QColor kEngraving(150, 158, 170);
// Lettering of lesser weight (headings of columns, the maker's line): a shade under the engraving,
// still clear on the lightest part of the panel.
inline const QColor kDimEngraving(144, 151, 162);
inline const QColor kBrightText(222, 228, 236);
inline const QColor kEdgeDark(10, 11, 13);
inline const QColor kEdgeLight(78, 84, 94);
inline const QColor kWell(14, 15, 18);

QFont Font(double pixels, bool bold = false);
void FillPanel(QPainter& p, const QRect& r);
// A recessed area: dark inside, shadow on the upper and left edges, light on the lower and right.
void PaintWell(QPainter& p, const QRect& r);
// Shrinks the font until the text fits the width (never below 7 px).
QFont Fitted(QFont font, const QString& text, double width);

}  // namespace skin
