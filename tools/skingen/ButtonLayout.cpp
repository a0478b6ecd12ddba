#include "ButtonLayout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "CaptionProbe.h"
#include "SkinLook.h"

namespace {

// A face must be this much wider than high before a lamp leaves room for a caption beside it.
constexpr double kLampFaceRatio = 1.4;
constexpr double kLampHeightShare = 0.28;
constexpr double kSmallestLamp = 4.0;
constexpr double kLargestLamp = 8.0;
constexpr double kLampLeftMargin = 4.0;
constexpr double kLampOutline = 0.5;
// A lit lamp glows this far past its lens; the caption keeps clear of the glow, not just the lens.
constexpr double kGlowWidth = 3.0;
constexpr double kGapAfterLamp = 1.0;
constexpr double kRightMargin = 3.0;
// A face without a lamp keeps its caption off the outline on both sides, pressed or not.
constexpr double kPlainMargin = 2.0;
constexpr double kCaptionHeightShare = 0.42;
constexpr double kLargestCaption = 13.0;
constexpr int kSmallestLetters = 7;
constexpr int kSmallestIdeographs = 8;

// The lamp as a strip: this thick, this far above the bottom edge and in from the sides.
constexpr double kStripThickness = 2.0;
constexpr double kStripBottomMargin = 3.0;
constexpr double kStripSideMargin = 5.0;

double WidestOf(const QFont& font, const QStringList& captions) {
  QFontMetricsF metrics(font);
  double widest = 0;
  for (const QString& caption : captions) widest = std::max(widest, metrics.horizontalAdvance(caption));
  return widest;
}

// The size below which some caption of the set would no longer read.
int SmallestLegibleOf(const QStringList& captions) {
  int smallest = kSmallestLetters;
  for (const QString& caption : captions) smallest = std::max(smallest, ButtonLayout::SmallestLegiblePixels(caption));
  return smallest;
}

// Whether every caption, at the smallest size it reads at and squeezed as far as it still reads,
// fits the width.
bool ReadableIn(const QStringList& captions, double width) {
  for (const QString& caption : captions) {
    QFont smallest = skin::Font(ButtonLayout::SmallestLegiblePixels(caption), true);
    if (QFontMetricsF(smallest).horizontalAdvance(caption) * ButtonLayout::kLeastLegibleSqueeze > width) return false;
  }
  return true;
}

}  // namespace

ButtonLayout::ButtonLayout(QSize face, bool withLamp, bool pressed, const QStringList& captions)
    : face_(face),
      hasLamp_(withLamp && face.width() >= face.height() * kLampFaceRatio),
      lampDiameter_(std::max(kSmallestLamp, std::min(face.height() * kLampHeightShare, kLargestLamp))) {
  double shift = pressed ? 1 : 0;
  lampCentre_ = QPointF(lampDiameter_ + kLampLeftMargin + shift, face.height() / 2.0 + shift);
  if (hasLamp_) {
    double left = LampReach() + kGapAfterLamp;
    captionArea_ = QRectF(left, shift, face.width() - left - kRightMargin, face.height());
    if (ReadableIn(captions, captionArea_.width())) return;
    hasLamp_ = false;
    lampStrip_ = QRectF(kStripSideMargin + shift, face.height() - kStripBottomMargin - kStripThickness + shift,
                        face.width() - 2 * kStripSideMargin, kStripThickness);
    captionArea_ = QRectF(kPlainMargin + shift, shift, face.width() - 2 * kPlainMargin, lampStrip_.top() - shift);
    return;
  }
  captionArea_ = QRectF(kPlainMargin + shift, shift, face.width() - 2 * kPlainMargin, face.height());
}

int ButtonLayout::SmallestLegiblePixels(const QString& caption) {
  for (QChar c : caption)
    if (c.script() == QChar::Script_Han) return kSmallestIdeographs;
  return kSmallestLetters;
}

double ButtonLayout::LampRight() const { return lampCentre_.x() + lampDiameter_ / 2 + kLampOutline; }

double ButtonLayout::GlowRadius() const { return lampDiameter_ / 2 + kLampOutline + kGlowWidth; }

double ButtonLayout::LampReach() const { return lampCentre_.x() + GlowRadius(); }

QFont ButtonLayout::Lettering(const QStringList& captions) const {
  QFont font = skin::Font(std::min(face_.height() * kCaptionHeightShare, kLargestCaption), true);
  // Narrower lettering reads better than smaller.
  const int smallest = SmallestLegibleOf(captions);
  while (WidestOf(font, captions) > captionArea_.width() && font.pixelSize() > smallest)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

double ButtonLayout::Squeeze(const QFont& font, const QString& caption) const {
  double width = QFontMetricsF(font).horizontalAdvance(caption);
  return width > captionArea_.width() ? captionArea_.width() / width : 1.0;
}

double ButtonLayout::DrawnWidth(const QFont& font, const QString& caption) const {
  return QFontMetricsF(font).horizontalAdvance(caption) * Squeeze(font, caption);
}

void ButtonLayout::DrawCaption(QPainter& p, const QFont& font, const QString& caption) const {
  double squeeze = Squeeze(font, caption);
  p.save();
  QFont drawn = font;
  // Glyphs snapped to whole pixels across would run together once squeezed.
  if (squeeze < 1) drawn.setHintingPreference(QFont::PreferVerticalHinting);
  p.setFont(drawn);
  // Squeezing about the area's centre keeps the caption centred where it is drawn.
  p.translate(captionArea_.center());
  p.scale(squeeze, 1);
  QRectF area(-captionArea_.width() / 2 / squeeze, -captionArea_.height() / 2, captionArea_.width() / squeeze,
              captionArea_.height());
  skin::Letter(p, area, Qt::AlignCenter, caption);
  p.restore();
}
