/*
 * Lets the skin's checks watch every caption. skin::Letter draws a single line of text and, while
 * a probe is set, first measures the text and passes the result to the probe. The probe lives in
 * one function-local static that SetCaptionProbe swaps. The measurement maps the caption's area
 * and its inked letters through the painter's transform into bitmap pixels. When the painter draws
 * into an image, it also samples the face behind the caption.
 */
#include "CaptionProbe.h"

#include <QFontMetricsF>
#include <QImage>
#include <utility>

namespace {

CaptionProbe& Probe() {
  static CaptionProbe probe;
  return probe;
}

// The mean colour of the image over the area: the face a caption is read against, gradient and
// brushing included.
QColor MeanColour(const QImage& image, const QRect& area) {
  // The area is clipped to the image. An area wholly outside it gives an invalid colour.
  const QRect inside = area & image.rect();
  if (inside.isEmpty()) return {};
  double red = 0, green = 0, blue = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      red += qRed(pixel);
      green += qGreen(pixel);
      blue += qBlue(pixel);
    }
  const double count = static_cast<double>(inside.width()) * inside.height();
  return QColor(qRound(red / count), qRound(green / count), qRound(blue / count));
}

void Report(QPainter& p, const QRectF& area, Qt::Alignment alignment, const QString& text) {
  const QFontMetricsF metrics(p.font());
  const QRectF line = metrics.boundingRect(area, alignment | Qt::TextSingleLine, text);
  // tightBoundingRect is measured from the baseline origin, so it is moved to the laid-out line's
  // left edge and baseline (top plus ascent).
  const QRectF letters = metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
  const QTransform& toBitmap = p.transform();
  const QRectF ink = toBitmap.mapRect(letters);
  const QRectF place = toBitmap.mapRect(area);
  QColor face;
  QSize bitmap;
  // The face and bitmap size are filled in only when the painter draws into a QImage. Otherwise
  // they stay invalid and empty.
  if (p.device() && p.device()->devType() == QInternal::Image) {
    const QImage& image = *static_cast<QImage*>(p.device());
    face = MeanColour(image, (ink & place).toAlignedRect());
    bitmap = image.size();
  }
  // The transform's horizontal scale is reported as the squeeze. The face is sampled before
  // drawText, so it is the colour behind the letters.
  Probe()({text, p.font(), place, ink, toBitmap.m11(), p.pen().color(), face, bitmap});
}

}  // namespace

CaptionProbe SetCaptionProbe(CaptionProbe probe) { return std::exchange(Probe(), std::move(probe)); }

namespace skin {

void Letter(QPainter& p, const QRectF& area, Qt::Alignment alignment, const QString& text) {
  // Empty text is drawn without being reported.
  if (Probe() && !text.isEmpty()) Report(p, area, alignment, text);
  p.drawText(area, static_cast<int>(alignment | Qt::TextSingleLine), text);
}

}  // namespace skin
