/*
 * Holds the helpers every skin painter shares: a font that falls back across several families, the
 * panel gradient, a recessed well, and a font shrunk to fit a width.
 */
#include "SkinLook.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <algorithm>

namespace skin {

QFont Font(double pixels, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
  // Any fraction of a pixel is dropped and sizes below 6 px are raised to 6, so 9.7 becomes 9 and
  // 4 becomes 6.
  font.setPixelSize(std::max(6, static_cast<int>(pixels)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void FillPanel(QPainter& p, const QRect& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, kPanelTop);
  g.setColorAt(1, kPanelBottom);
  p.fillRect(r, g);
}

void PaintWell(QPainter& p, const QRect& r) {
  // The painter's state is saved and restored, so the caller keeps its pen and render hints. The
  // edges are drawn without antialiasing so each lands on one pixel row or column.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(r, kWell);
  p.setPen(kEdgeDark);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(kEdgeLight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.restore();
}

QFont Fitted(QFont font, const QString& text, double width) {
  // The font steps down one pixel at a time and stops at 7 px even when the text still overflows.
  // A font already at 7 px or below comes back unchanged.
  while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pixelSize() > 7)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace skin
