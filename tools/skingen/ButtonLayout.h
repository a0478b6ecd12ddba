#pragma once
// Where a button face puts its lamp and its caption. The painter draws through it and the checks of
// the skin measure through it, so a caption that would not fit is caught where it is laid out.
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class ButtonLayout {
 public:
  // Narrower than this and the letters of a caption run together ("Multimedia" reads "Multimeda").
  static constexpr double kLeastLegibleSqueeze = 0.85;
  // The smallest size a caption reads at: below it the strokes of bold lettering run together,
  // and an ideograph, with more strokes in the same square, needs a pixel more than a letter.
  static int SmallestLegiblePixels(const QString& caption);

  // pressed: the lamp and the caption sit one pixel lower and to the right. captions: the captions
  // lettered alike with this face; when one of them would not read beside the lamp, the lamp
  // becomes a strip under the caption, which then takes the whole face.
  ButtonLayout(QSize face, bool withLamp, bool pressed, const QStringList& captions);

  bool HasLamp() const { return hasLamp_; }
  // The lamp drawn as a strip along the bottom of the face, below the caption.
  bool HasLampStrip() const { return !lampStrip_.isEmpty(); }
  QRectF LampStrip() const { return lampStrip_; }
  QPointF LampCentre() const { return lampCentre_; }
  double LampDiameter() const { return lampDiameter_; }
  // The rightmost pixel column the lamp's lens covers (its outline included).
  double LampRight() const;
  // How far from its centre a lit lamp glows, and the rightmost column the glow reaches: the
  // caption starts beyond it, so no state of the lamp lies on the first letter.
  double GlowRadius() const;
  double LampReach() const;
  // The part of the face the caption is centred in: right of the lamp, or the whole face.
  QRectF CaptionArea() const { return captionArea_; }

  // The largest font, down to the smallest that still reads, at which every caption of the set fits
  // the caption area, so captions drawn side by side share one size.
  QFont Lettering(const QStringList& captions) const;
  // 1, or the horizontal squeeze below 1 a caption needs that is too wide even in that font: a
  // caption is narrowed rather than cut.
  double Squeeze(const QFont& font, const QString& caption) const;
  // The width the caption takes as drawn, squeeze included.
  double DrawnWidth(const QFont& font, const QString& caption) const;
  void DrawCaption(QPainter& p, const QFont& font, const QString& caption) const;

 private:
  QSize face_;
  bool hasLamp_;
  double lampDiameter_;
  QPointF lampCentre_;
  QRectF captionArea_;
  QRectF lampStrip_;
};
