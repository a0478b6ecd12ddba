/*
 * Returns a font of the given size that lists the CJK faces before the Latin ones for Chinese, and
 * the Latin ones first otherwise.
 */
#include "DocumentLook.h"

#include <QStringList>

QFont DocumentFont(double pointSize, bool chinese) {
  const QStringList latin{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  const QStringList cjk{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
  QFont font;
  font.setFamilies(chinese ? cjk + latin : latin + cjk);
  font.setPointSizeF(pointSize);
  return font;
}
