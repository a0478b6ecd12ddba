#pragma once
// Every caption the skin letters, reported just before it is drawn: the checks of the skin measure
// with it whether each caption fits the place it is drawn in, how far it is squeezed across, and
// how it stands out from the face behind it. Nothing is reported while no probe is set.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

struct LetteredCaption {
  QString text;
  QFont font;       // the font it is drawn with
  QRectF place;     // bitmap pixels: where it must stay
  QRectF ink;       // bitmap pixels: what its letters cover, drawn there
  double squeeze;   // 1, or the horizontal scale below 1 it is drawn at
  QColor colour;
  QColor face;      // the mean colour of the bitmap behind it, before it is drawn
  QSize bitmap;     // the size of the bitmap it is drawn into
};

using CaptionProbe = std::function<void(const LetteredCaption&)>;

// Sets the probe and returns the one set before.
CaptionProbe SetCaptionProbe(CaptionProbe probe);

namespace skin {

// Draws a single line of text in the area, with the painter's font, pen and transform (a squeeze
// across included), telling the probe first.
void Letter(QPainter& p, const QRectF& area, Qt::Alignment alignment, const QString& text);

}  // namespace skin
