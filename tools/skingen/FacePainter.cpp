/*
 * Paints one skin bitmap from a table row. PaintFace reads the row's kind and hands the image to
 * the painter for a fader track, a fader cap, a button, a lamp, the hand cursor or a plain panel;
 * each of these covers the whole image of the row's width and height before drawing. A button kind
 * is a list of dot-separated words that become a ButtonLook. ButtonLayout then places the LED and
 * the caption, lettered to suit every caption in fitTogether. Numbers written after the kind
 * arrive in kindArgs and are read through Arg, which supplies a default for each.
 */
#include "FacePainter.h"

#include "ButtonLayout.h"
#include "CaptionProbe.h"
#include "SkinLook.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <map>

namespace {

using skin::FillPanel;
using skin::kEngraving;
using skin::kFaceColour;

// PaintThumb never paints pixel (0, 0): both metal fills and all four edge lines stop one pixel
// short of each corner, so the corners keep this colour.
const QColor kKey(255, 0, 255);  // transparent colour of the caps, read from pixel (0, 0)
// An unlit button's caption: dimmer than a lit one, yet clear on the face, hovered or not.
const QColor kUnlitCaption(182, 188, 198);

QFont SkinFont(double pixels, bool bold = false) { return skin::Font(pixels, bold); }

// A missing argument gives fallback, but one that is present and not a number gives 0, because
// QString::toInt returns 0 on failure.
int Arg(const SkinRow& row, int index, int fallback) {
  return index < row.kindArgs.size() ? row.kindArgs[index].toInt() : fallback;
}

// ---- fader tracks ---------------------------------------------------------------------------

void PaintFader(QPainter& p, const SkinRow& row, const QString& caption, bool vertical) {
  // groove is the cross-axis position of the slot's centre line, by default half the cross size.
  // nearEnd and farEnd are the margins kept free at the start and end of travel, 10 each by
  // default. Example: a vertical track 30 wide and 200 tall gives groove 15, a slot spanning x
  // 12..18 and y 6..194, and travel from 10 to 189.
  int w = row.width, h = row.height;
  FillPanel(p, QRect(0, 0, w, h));
  int groove = Arg(row, 0, vertical ? w / 2 : h / 2);
  int nearEnd = Arg(row, 1, 10);
  int farEnd = Arg(row, 2, 10);
  int length = vertical ? h : w;
  // The slot the cap rides in.
  p.setRenderHint(QPainter::Antialiasing, true);
  // The slot is 6 px across, centred on the groove, and overhangs the travel by 4 px at each end.
  QRectF slot = vertical ? QRectF(groove - 3, nearEnd - 4, 6, length - nearEnd - farEnd + 8)
                         : QRectF(nearEnd - 4, groove - 3, length - nearEnd - farEnd + 8, 6);
  p.setPen(QPen(QColor(70, 76, 86), 1));
  p.setBrush(QColor(8, 9, 11));
  p.drawRoundedRect(slot, 3, 3);
  p.setPen(QPen(row.accent.darker(260), 1));
  if (vertical) p.drawLine(QPointF(groove, nearEnd), QPointF(groove, length - farEnd));
  else p.drawLine(QPointF(nearEnd, groove), QPointF(length - farEnd, groove));
  // The scale: labels spread evenly over the travel, with a tick beside each and minor ticks.
  QStringList labels = caption.isEmpty() ? QStringList() : caption.split('|');
  // There are at least two marks, so the (marks - 1) divisors below are never zero. With no
  // caption, the two ends still get major ticks.
  int marks = std::max(2, static_cast<int>(labels.size()));
  // last is the final pixel of travel, so the end tick lies inside the travel rather than on the
  // far margin.
  double first = nearEnd, last = length - farEnd - 1;
  p.setRenderHint(QPainter::Antialiasing, false);
  // The loop takes four minor steps per interval between labels. With 3 labels, minor runs 0..8;
  // steps 0, 4 and 8 are major and fall exactly on the label positions computed below.
  for (int minor = 0; minor <= (marks - 1) * 4; ++minor) {
    double at = first + (last - first) * minor / ((marks - 1) * 4.0);
    bool major = minor % 4 == 0;
    p.setPen(major ? kEngraving : QColor(90, 96, 106));
    int tick = major ? 7 : 4;
    // Vertical ticks end 6 px left of the groove, and horizontal ones start 6 px below it; a major
    // tick reaches 13 px from the groove.
    if (vertical) p.drawLine(QPointF(groove - 6 - tick, at), QPointF(groove - 6, at));
    else p.drawLine(QPointF(at, groove + 6), QPointF(at, groove + 6 + tick));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(SkinFont(9));
  QFontMetricsF fm(p.font());
  for (int i = 0; i < labels.size(); ++i) {
    double at = first + (last - first) * i / (marks - 1.0);
    const QString& text = labels[i];
    // The label "0" is drawn brighter than the rest of the scale.
    p.setPen(text == "0" ? QColor(230, 234, 240) : kEngraving);
    if (vertical) {
      // Vertical labels are right-aligned in a box that ends 15 px left of the groove, clear of
      // the longest tick, which reaches groove - 13.
      QRectF box(0, at - fm.height() / 2, groove - 15, fm.height());
      skin::Letter(p, box, Qt::AlignRight | Qt::AlignVCenter, text);
    } else {
      // A horizontal label is centred on its position and starts 14 px below the groove, just past
      // the major ticks, which end at groove + 13.
      double tw = fm.horizontalAdvance(text);
      skin::Letter(p, QRectF(at - tw / 2, groove + 14, tw + 1, fm.height()), Qt::AlignCenter, text);
    }
  }
}

// ---- fader caps (keyed by the colour of pixel (0, 0)) ----------------------------------------

void PaintThumb(QPainter& p, const SkinRow& row, bool vertical, bool active) {
  // The cap lies on the key colour. Its metal gradient runs along the cap's axis of travel, with
  // grip lines across it and a two-pixel index line at the centre. An active cap takes the accent
  // for its index line and for an inner frame.
  int w = row.width, h = row.height;
  p.fillRect(0, 0, w, h, kKey);
  // No antialiasing at the outline: a blended edge pixel would show the key colour.
  p.setRenderHint(QPainter::Antialiasing, false);
  QRect body(0, 0, w, h);
  QLinearGradient metal(body.topLeft(), vertical ? body.bottomLeft() : body.topRight());
  metal.setColorAt(0.0, QColor(214, 218, 224));
  metal.setColorAt(0.45, QColor(160, 166, 175));
  metal.setColorAt(0.55, QColor(120, 126, 136));
  metal.setColorAt(1.0, QColor(84, 89, 97));
  // Two fills overlap, each one pixel short on one axis, so the four corner pixels keep the key
  // colour and the outline looks cut at the corners.
  p.fillRect(body.adjusted(1, 0, -1, 0), metal);
  p.fillRect(body.adjusted(0, 1, 0, -1), metal);
  p.setPen(QColor(30, 32, 36));
  p.drawLine(1, 0, w - 2, 0);
  p.drawLine(1, h - 1, w - 2, h - 1);
  p.drawLine(0, 1, 0, h - 2);
  p.drawLine(w - 1, 1, w - 1, h - 2);
  // Grip lines and the centre index line.
  int along = vertical ? h : w;
  int centre = along / 2;
  // The grip pairs sit at 3 px steps on either side of the centre; k = 0 is skipped because the
  // index line sits there. Each pair is a dark line with a light one beside it. A pair too close
  // to either end is dropped, so a short cap gets fewer.
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) continue;
    int at = centre + k * 3;
    if (at <= 2 || at >= along - 3) continue;
    p.setPen(QColor(70, 74, 82));
    if (vertical) p.drawLine(3, at, w - 4, at);
    else p.drawLine(at, 3, at, h - 4);
    p.setPen(QColor(200, 204, 210));
    if (vertical) p.drawLine(3, at + 1, w - 4, at + 1);
    else p.drawLine(at + 1, 3, at + 1, h - 4);
  }
  QColor index = active ? row.accent.lighter(120) : QColor(245, 245, 245);
  p.setPen(index);
  if (vertical) {
    p.drawLine(2, centre - 1, w - 3, centre - 1);
    p.drawLine(2, centre, w - 3, centre);
  } else {
    p.drawLine(centre - 1, 2, centre - 1, h - 3);
    p.drawLine(centre, 2, centre, h - 3);
  }
  // drawRect(1, 1, w - 3, h - 3) covers pixels 1..w-2 and 1..h-2, which is the ring just inside
  // the dark outline.
  if (active) {
    p.setPen(row.accent);
    p.drawRect(1, 1, w - 3, h - 3);
  }
}

// ---- buttons ---------------------------------------------------------------------------------

struct ButtonLook {
  // PaintFace sets each flag when its word appears in the button kind, and it clears hover
  // whenever pressed is set.
  bool lit = false;
  bool hover = false;
  bool pressed = false;
  bool disabled = false;
  bool locked = false;
  bool plain = false;  // a command button: no LED, the caption across the whole face
};

// size is the padlock's width. The shackle arc spans the upper part, and a rounded body sits from
// just above the centre downward with a dark keyhole dot in it. Example: size 10 at (20, 12) gives
// a body spanning 15..25 by 11..17.5 and a shackle pen of max(1.5, 1.43) = 1.5.
void PaintPadlock(QPainter& p, QPointF centre, double size, const QColor& colour) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF body(centre.x() - size / 2, centre.y() - size * 0.1, size, size * 0.65);
  p.setPen(QPen(colour, std::max(1.5, size / 7)));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - size * 0.32, centre.y() - size * 0.6, size * 0.64, size * 0.9), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(body, 2, 2);
  p.setBrush(QColor(30, 32, 36));
  p.drawEllipse(QPointF(centre.x(), body.center().y()), size / 10, size / 10);
}

// The button's LED where the layout puts it: a round lens beside the caption, or a strip under it.
void PaintButtonLamp(QPainter& p, const ButtonLayout& layout, const QColor& on, const ButtonLook& look) {
  // The function returns at once when the layout places neither a round lens nor a strip.
  if (!layout.HasLamp() && !layout.HasLampStrip()) return;
  // Disabled wins over lit, so a disabled lit button shows a grey lamp and no glow. An unlit lamp
  // is the accent darkened to a little under a quarter of its brightness.
  QColor colour = look.disabled ? QColor(70, 74, 80) : look.lit ? on : on.darker(420);
  const bool glowing = look.lit && !look.disabled;
  p.setPen(Qt::NoPen);
  if (layout.HasLampStrip()) {
    QRectF strip = layout.LampStrip();
    if (glowing) {
      // A glowing strip first gets a translucent halo, 1.5 px larger on every side, drawn beneath
      // it.
      p.setBrush(QColor(on.red(), on.green(), on.blue(), 70));
      p.drawRoundedRect(strip.adjusted(-1.5, -1.5, 1.5, 1.5), 2, 2);
    }
    p.setPen(QPen(QColor(10, 11, 13), 0.5));
    p.setBrush(glowing ? colour.lighter(130) : colour);
    p.drawRoundedRect(strip, 1, 1);
    return;
  }
  double led = layout.LampDiameter();
  QPointF ledCentre = layout.LampCentre();
  if (glowing) {
    // The glow fades from alpha 120 at the lens centre to nothing at GlowRadius, and it is painted
    // before the lens so the lens stays on top.
    const double reach = layout.GlowRadius();
    QRadialGradient glow(ledCentre, reach);
    glow.setColorAt(0, QColor(on.red(), on.green(), on.blue(), 120));
    glow.setColorAt(1, QColor(on.red(), on.green(), on.blue(), 0));
    p.setBrush(glow);
    p.drawEllipse(ledCentre, reach, reach);
  }
  // The lens gradient's highlight is offset up and to the left by a quarter of the diameter. The
  // lens is outlined half a pixel beyond its radius.
  QRadialGradient lens(ledCentre - QPointF(led * 0.25, led * 0.25), led);
  lens.setColorAt(0, colour.lighter(look.lit ? 170 : 120));
  lens.setColorAt(1, colour);
  p.setPen(QPen(QColor(10, 11, 13), 1));
  p.setBrush(lens);
  p.drawEllipse(ledCentre, led / 2 + 0.5, led / 2 + 0.5);
}

void PaintButton(QPainter& p, const SkinRow& row, const QString& caption, const QStringList& fitTogether,
                 const ButtonLook& look) {
  int w = row.width, h = row.height;
  p.fillRect(0, 0, w, h, kFaceColour);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF face(0.5, 0.5, w - 1.0, h - 1.0);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  // Pressed wins over hover for both ends of the face gradient.
  QColor top = look.pressed ? QColor(30, 33, 38) : look.hover ? QColor(78, 84, 94) : QColor(64, 69, 78);
  QColor bottom = look.pressed ? QColor(44, 48, 55) : look.hover ? QColor(50, 54, 62) : QColor(40, 44, 50);
  // A disabled or locked button replaces both gradient colours with one flat dark pair, whatever
  // its other states.
  if (look.disabled || look.locked) {
    top = QColor(46, 49, 55);
    bottom = QColor(36, 39, 44);
  }
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(QColor(10, 11, 13), 1));
  p.setBrush(g);
  p.drawRoundedRect(face, 3, 3);
  // A faint top highlight is drawn, weaker when pressed so the face reads as pushed in.
  p.setPen(QPen(QColor(255, 255, 255, look.pressed ? 10 : 36), 1));
  p.drawLine(QPointF(3, 1.5), QPointF(w - 3, 1.5));
  // A locked button shows only the padlock, sized to half the shorter side, with no lamp and no
  // caption.
  if (look.locked) {
    PaintPadlock(p, QPointF(w / 2.0, h / 2.0 + 1), std::min(w, h) * 0.5, QColor(150, 156, 166));
    return;
  }
  // The LED on the left, the caption beside it; or the LED as a strip under the caption.
  ButtonLayout layout(QSize(w, h), !look.plain, look.pressed, fitTogether);
  PaintButtonLamp(p, layout, row.accent, look);
  // The ink is grey when disabled, bright when lit, and otherwise kUnlitCaption. A plain button
  // that is not disabled instead turns bright on hover or press.
  QColor ink = look.disabled ? QColor(96, 100, 108) : look.lit ? QColor(236, 240, 244) : kUnlitCaption;
  if (look.plain && !look.disabled) ink = look.hover || look.pressed ? QColor(236, 240, 244) : QColor(196, 202, 212);
  p.setPen(ink);
  // The lettering is computed from all of fitTogether, so every button in a group gets the same
  // size of letters whatever its own caption.
  layout.DrawCaption(p, layout.Lettering(fitTogether), caption);
}

// ---- lamps and the cursor --------------------------------------------------------------------

void PaintLamp(QPainter& p, const SkinRow& row, bool on) {
  // The radius is half the shorter side less 1, so the 1 px outline stays inside the image. For
  // example, 12 by 12 gives a centre at (6, 6) and r = 5. An off lamp is grey whatever the accent.
  int w = row.width, h = row.height;
  p.fillRect(0, 0, w, h, kFaceColour);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPointF c(w / 2.0, h / 2.0);
  double r = std::min(w, h) / 2.0 - 1;
  QColor colour = on ? row.accent : QColor(62, 66, 72);
  QRadialGradient lens(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  lens.setColorAt(0, colour.lighter(on ? 160 : 130));
  lens.setColorAt(1, on ? colour : colour.darker(140));
  p.setPen(QPen(QColor(10, 11, 13), 1));
  p.setBrush(lens);
  p.drawEllipse(c, r, r);
}

// Five rounded rectangles form the shape: the finger, the palm and three knuckles. Winding fill
// and simplified() merge their overlaps, so the black outline runs only around their union.
void PaintHandCursor(QPainter& p, const SkinRow& row) {
  p.fillRect(0, 0, row.width, row.height, Qt::transparent);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPainterPath hand;
  // A pointing finger from the hot spot (5, 0) down to a fist.
  hand.addRoundedRect(QRectF(3, 0, 5, 14), 2.5, 2.5);
  hand.addRoundedRect(QRectF(3, 10, 16, 13), 4, 4);
  hand.addRoundedRect(QRectF(8, 8, 4, 8), 2, 2);
  hand.addRoundedRect(QRectF(12, 9, 4, 8), 2, 2);
  hand.addRoundedRect(QRectF(16, 10, 4, 8), 2, 2);
  hand.setFillRule(Qt::WindingFill);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(hand.simplified());
}

}  // namespace

QImage PaintFace(const SkinRow& row, const QString& caption, const QStringList& fitTogether, QString& error) {
  // Cursors need an alpha channel and start fully transparent; every other face is opaque and
  // starts in the face colour.
  bool cursor = row.kind.startsWith(QStringLiteral("cursor"));
  QImage image(row.width, row.height, cursor ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.fill(cursor ? Qt::transparent : kFaceColour);
  QPainter p(&image);
  const QString& k = row.kind;
  if (k == "fader.v" || k == "fader.h") {
    PaintFader(p, row, caption, k == "fader.v");
  } else if (k.startsWith("thumb.")) {
    // A kind starting "thumb.v" is vertical and any other thumb is horizontal; a trailing
    // ".active" selects the accent look.
    PaintThumb(p, row, k.startsWith("thumb.v"), k.endsWith(".active"));
  } else if (k.startsWith("button.")) {
    ButtonLook look;
    // The words of the kind are matched whole and in any order, so "button.lit.hover" and
    // "button.hover.lit" give the same look.
    QStringList parts = k.split('.');
    look.lit = parts.contains("lit");
    look.hover = parts.contains("hover");
    look.pressed = parts.contains("pressed");
    look.disabled = parts.contains("disabled");
    look.locked = parts.contains("locked");
    look.plain = parts.contains("plain");
    // A button must name at least one state word. "dark" sets no flag and only passes this check,
    // which yields an unlit button.
    if (!look.lit && !parts.contains("dark") && !look.disabled && !look.locked && !look.plain) {
      error = QStringLiteral("button kind needs lit, dark, plain, disabled or locked: ") + k;
      return {};
    }
    // Pressed wins over hover, matching the gradient choice in PaintButton.
    look.hover = look.hover && !look.pressed;
    look.pressed = look.pressed;
    PaintButton(p, row, caption, fitTogether, look);
  } else if (k == "lamp.on" || k == "lamp.off") {
    PaintLamp(p, row, k == "lamp.on");
  } else if (k == "cursor.hand") {
    PaintHandCursor(p, row);
    p.end();
    // The hot spot is stored as image text "HotSpot" in the form "x,y". It comes from the first
    // two kind arguments and defaults to (5, 0), the tip of the drawn finger.
    image.setText(QStringLiteral("HotSpot"), QStringLiteral("%1,%2").arg(Arg(row, 0, 5)).arg(Arg(row, 1, 0)));
  } else if (k == "panel") {
    // A panel is a plain gradient with its caption centred in bold 12 px engraving.
    FillPanel(p, QRect(0, 0, row.width, row.height));
    p.setPen(kEngraving);
    p.setFont(SkinFont(12, true));
    skin::Letter(p, QRect(0, 0, row.width, row.height), Qt::AlignCenter, caption);
  } else {
    // An unrecognised kind returns a null image and the reason in error.
    error = QStringLiteral("unknown kind of face: ") + k;
    return {};
  }
  return image;
}
