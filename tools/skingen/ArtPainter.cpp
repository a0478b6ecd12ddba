/*
 * Paints the skin's larger bitmaps from a skin row. PaintArt picks a painter by the row's kind:
 * banners, icons and pictures are drawn from the row alone, while masks and backgrounds are laid
 * out from the dialog template whose id is the row's first kind argument. A background is built in
 * layers, each drawn over what came before: the panel fill, brushing and bevel; then frames; then
 * wells behind edit controls; then wells, rules, labels and cut areas. On failure the result is an
 * empty image with a message in error. Captions are drawn through skin::Letter, so a caption
 * probe, when one is set, sees each of them.
 */
#include "ArtPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "CaptionProbe.h"
#include "SkinLook.h"

namespace {

using namespace skin;

const QColor kFrameLine(74, 80, 92);
// Black at low alpha, so a frame darkens whatever brushing lies under it rather than covering it.
const QColor kFrameFill(0, 0, 0, 46);
const QColor kCaptionAccent(0, 196, 235);

// The id comes from the row's first kind argument. A non-numeric argument and an unknown id fail
// with the same message, which names the kind and the argument.
const DialogGeometry* FindDialog(const SkinRow& row, const std::map<int, DialogGeometry>& dialogs,
                                 QString& error) {
  bool ok = false;
  int id = row.kindArgs.value(0).toInt(&ok);
  auto it = dialogs.find(id);
  if (!ok || it == dialogs.end()) {
    error = QStringLiteral("%1 names no dialog template: %2").arg(row.kind, row.kindArgs.value(0));
    return nullptr;
  }
  return &it->second;
}

// Fine horizontal streaks of brushed metal; seeded by the size, so every build draws the same.
void PaintBrushing(QPainter& p, const QRect& r) {
  quint32 seed = static_cast<quint32>(r.width() * 7919 + r.height());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    // Each row advances the generator once, and its top byte picks a shade from 0 to 8. Shades
    // below 5 leave the row bare; the others draw a white line at alpha 2 to 5, so shade 8 gives
    // alpha 5.
    seed = seed * 1664525u + 1013904223u;
    int shade = static_cast<int>((seed >> 24) % 9);
    if (shade < 5) continue;
    p.setPen(QColor(255, 255, 255, shade - 3));
    p.drawLine(r.left(), y, r.right(), y);
  }
}

// A light top and left edge with a dark bottom and right edge make the rectangle look raised.
void PaintBevel(QPainter& p, const QRect& r) {
  p.setPen(QColor(255, 255, 255, 28));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(0, 0, 0, 120));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

Qt::Alignment Alignment(const QStringList& options) {
  // If both LEFT and RIGHT are given, LEFT wins. With neither, the text is centred. Text is always
  // centred vertically.
  Qt::Alignment h = options.contains("LEFT") ? Qt::AlignLeft : options.contains("RIGHT") ? Qt::AlignRight : Qt::AlignHCenter;
  return h | Qt::AlignVCenter;
}

double TextPixels(const QStringList& options) {
  // SMALL wins over BIG, so options holding both give 10.
  return options.contains("SMALL") ? 10 : options.contains("BIG") ? 15 : 12;
}

// A frame: a slightly darker field with an engraved outline, its caption set into the top edge.
void PaintFrame(QPainter& p, const QRect& r, const QString& caption, const QStringList& options) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // A half-pixel inset puts the one-pixel antialiased outline on pixel centres inside r.
  QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kFrameFill);
  p.drawRoundedRect(box, 4, 4);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 20), 1));
  // The faint highlight is offset by one pixel and drawn before the dark outline, so only a light
  // line below and to the right of it shows, which gives the engraved look.
  p.drawRoundedRect(box.translated(1, 1), 4, 4);
  p.setPen(QPen(kFrameLine, 1));
  p.drawRoundedRect(box, 4, 4);
  if (caption.isEmpty()) return;
  QFont font = Font(10, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
  QFontMetricsF fm(font);
  // The tab is the caption's width plus 10 of padding, but no wider than the box less 8 on each
  // side. In a 200-wide box, a caption 50 wide gives a 60-wide tab; a caption 300 wide gives 184,
  // and Fitted shrinks the font to fit 178.
  double width = std::min(fm.horizontalAdvance(caption) + 10, box.width() - 16);
  // The tab is a pixel taller than the line each way, since Chinese letters rise above the Latin
  // line, and never rises above the bitmap.
  QRectF tab(box.left() + 8, std::max(0.0, box.top() - fm.height() / 2 - 1), width, fm.height() + 2);
  p.setPen(Qt::NoPen);
  // ACCENT changes both the tab's fill and the caption's colour.
  p.setBrush(options.contains("ACCENT") ? QColor(0, 60, 74) : QColor(52, 57, 65));
  p.drawRoundedRect(tab, 3, 3);
  p.setFont(Fitted(font, caption, width - 6));
  p.setPen(options.contains("ACCENT") ? kCaptionAccent : kBrightText);
  Letter(p, tab, Qt::AlignCenter, caption);
}

void PaintLabel(QPainter& p, const QRect& r, const QString& text, const QStringList& options) {
  p.setRenderHint(QPainter::Antialiasing, true);
  // BIG also makes the lettering bold.
  QFont font = Font(TextPixels(options), options.contains("BOLD") || options.contains("BIG"));
  p.setFont(Fitted(font, text, r.width()));
  p.setPen(options.contains("ACCENT") ? kCaptionAccent : options.contains("DIM") ? kDimEngraving : kEngraving);
  Letter(p, r, Alignment(options), text);
}

void PaintRule(QPainter& p, const QRect& r) {
  // Antialiasing is turned off so the one-pixel lines stay sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  // The rule's direction follows the rectangle's shape, and a square counts as across. A dark line
  // is paired with a faint light line one pixel beside it, so the rule reads as a groove.
  bool across = r.width() >= r.height();
  p.setPen(kEdgeDark);
  if (across) p.drawLine(r.left(), r.top(), r.right(), r.top());
  else p.drawLine(r.left(), r.top(), r.left(), r.bottom());
  p.setPen(QColor(255, 255, 255, 24));
  if (across) p.drawLine(r.left(), r.top() + 1, r.right(), r.top() + 1);
  else p.drawLine(r.left() + 1, r.top(), r.left() + 1, r.bottom());
}

// IF=<word> draws a line only on the backgrounds whose kind names the word (background/135/mic),
// UNLESS=<word> only on the others: one template serves the variants of a page.
bool DrawnIn(const TemplateArt& art, const SkinRow& row) {
  // A line is drawn only if every IF= and UNLESS= option passes. Each word is matched against the
  // row's kind arguments as whole words, so background/135/mic satisfies IF=mic. A line with
  // neither option is drawn on every variant.
  for (const QString& option : art.options) {
    if (option.startsWith("IF=") && !row.kindArgs.contains(option.mid(3))) return false;
    if (option.startsWith("UNLESS=") && row.kindArgs.contains(option.mid(7))) return false;
  }
  return true;
}

// An empty face is the page while its controls give way (background/135/music/empty): the frames
// stand bare and no well waits for a control; of the other lines only those its variant names
// (IF=) are drawn, so no caption tells of a control that is not there.
bool DrawnOnEmptyFace(const TemplateArt& art) {
  // Cut areas are painted on the empty face too, so they stay black as on the other variants.
  if (art.what == "CUT") return true;
  return std::any_of(art.options.begin(), art.options.end(), [](const QString& o) { return o.startsWith("IF="); });
}

QImage PaintBackground(const SkinRow& row, bool english, const DialogGeometry& dialog) {
  QImage image(row.width, row.height, QImage::Format_RGB32);
  QPainter p(&image);
  QRect all(0, 0, row.width, row.height);
  FillPanel(p, all);
  PaintBrushing(p, all);
  PaintBevel(p, all);
  // A plain background stops after the panel, brushing and bevel.
  if (row.kindArgs.contains("plain")) return image;
  const bool empty = row.kindArgs.contains("empty");
  // Frames first, so wells, rules and lettering sit on them.
  for (const TemplateArt& art : dialog.art)
    if (art.what == "FRAME" && DrawnIn(art, row))
      PaintFrame(p, ToPixels(art.dlu), empty ? QString() : art.Text(english), art.options);
  // Each visible edit control gets a well one pixel larger on every side, so the edit sits inside
  // the well's border.
  if (!empty)
    for (const TemplateControl& c : dialog.controls)
      if (c.className == "EDIT" && !c.Hidden()) PaintWell(p, ToPixels(c.dlu).adjusted(-1, -1, 1, 1));
  // This second pass has no branch for FRAME, so frames, already drawn, are skipped here.
  for (const TemplateArt& art : dialog.art) {
    if (!DrawnIn(art, row) || (empty && !DrawnOnEmptyFace(art))) continue;
    QRect r = ToPixels(art.dlu);
    if (art.what == "WELL") PaintWell(p, r);
    else if (art.what == "RULE") PaintRule(p, r);
    else if (art.what == "LABEL") PaintLabel(p, r, art.Text(english), art.options);
    else if (art.what == "CUT") p.fillRect(r, Qt::black);
  }
  return image;
}

QImage PaintMask(const SkinRow& row, const DialogGeometry& dialog) {
  QImage image(row.width, row.height, QImage::Format_RGB32);
  // Unlike the background, the mask ignores IF= and UNLESS=: every CUT area of the dialog turns
  // black, whatever the variant.
  image.fill(Qt::white);
  QPainter p(&image);
  for (const TemplateArt& art : dialog.art)
    if (art.what == "CUT") p.fillRect(ToPixels(art.dlu), Qt::black);
  p.end();
  // The painter is ended before the conversion so the painting is finished when the image is
  // converted to one bit per pixel.
  return image.convertToFormat(QImage::Format_Mono);
}

QImage PaintBanner(const SkinRow& row, const QString& caption) {
  QImage image(row.width, row.height, QImage::Format_RGB32);
  QPainter p(&image);
  QRect all(0, 0, row.width, row.height);
  QLinearGradient g(all.topLeft(), all.bottomLeft());
  g.setColorAt(0, QColor(24, 26, 30));
  g.setColorAt(1, QColor(12, 13, 16));
  p.fillRect(all, g);
  PaintBevel(p, all);
  // The accent bar is one eighth of the height, but at least 3 pixels wide: a height of 40 gives
  // 5, and a height of 16 gives 3. It is inset 3 pixels from the top and bottom.
  int bar = std::max(3, row.height / 8);
  p.fillRect(QRect(2, 3, bar, row.height - 6), row.accent);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF text = QRectF(all).adjusted(bar + 6, 0, -4, 0);
  // The size is 60 percent of the height, capped at 18: a height of 24 gives 14.4, and a height of
  // 40 gives 18. Fitted then fits the caption to the text area's width.
  p.setFont(Fitted(Font(std::min(row.height * 0.6, 18.0), true), caption, text.width()));
  p.setPen(kBrightText);
  Letter(p, text, Qt::AlignCenter, caption);
  return image;
}

QImage PaintIcon(const SkinRow& row) {
  QImage image(row.width, row.height, QImage::Format_ARGB32);
  // The icon is the only piece drawn with alpha, so it starts fully transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF body(1, 1, row.width - 2, row.height - 2);
  double radius = row.width / 6.0;
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  g.setColorAt(0, QColor(66, 72, 82));
  g.setColorAt(1, QColor(22, 24, 28));
  p.setPen(QPen(kEdgeDark, 1));
  p.setBrush(g);
  p.drawRoundedRect(body, radius, radius);
  // Three fader caps at different heights over their slots: a mixing desk at a glance.
  const double heights[] = {0.62, 0.34, 0.5};
  for (int k = 0; k < 3; ++k) {
    // The slots stand at 25, 50 and 75 percent of the body's width. Each is at least 1.5 thick, or
    // a twentieth of the width if that is more.
    double x = body.left() + body.width() * (0.25 + 0.25 * k);
    p.setPen(QPen(QColor(6, 7, 9), std::max(1.5, row.width / 20.0), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, body.top() + body.height() * 0.18), QPointF(x, body.bottom() - body.height() * 0.18));
    double y = body.top() + body.height() * heights[k];
    double capW = body.width() * 0.16, capH = body.height() * 0.1;
    p.setPen(Qt::NoPen);
    // The middle cap is painted in the row's accent and the other two in light grey.
    p.setBrush(k == 1 ? row.accent : QColor(214, 218, 224));
    p.drawRoundedRect(QRectF(x - capW / 2, y - capH / 2, capW, capH), 1.5, 1.5);
  }
  return image;
}

void PaintUsb(QPainter& p, const QRectF& r, const QColor& ink, const QColor& accent) {
  double w = r.width(), h = r.height();
  // The plug outline spans 12 to 42 percent of the height and holds two contact holes. A solid
  // body sits below it, and an accent line runs down the lower part of the square.
  QRectF plug(r.left() + w * 0.3, r.top() + h * 0.12, w * 0.4, h * 0.3);
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(plug);
  p.fillRect(QRectF(plug.left() + plug.width() * 0.2, plug.top() + plug.height() * 0.3, plug.width() * 0.2, plug.height() * 0.25), ink);
  p.fillRect(QRectF(plug.left() + plug.width() * 0.6, plug.top() + plug.height() * 0.3, plug.width() * 0.2, plug.height() * 0.25), ink);
  p.setBrush(ink);
  p.drawRoundedRect(QRectF(r.left() + w * 0.25, plug.bottom(), w * 0.5, h * 0.32), 3, 3);
  p.setPen(QPen(accent, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(r.center().x(), r.top() + h * 0.74), QPointF(r.center().x(), r.bottom() - h * 0.04));
}

void PaintNetwork(QPainter& p, const QRectF& r, const QColor& ink, const QColor& accent) {
  QPointF c(r.center().x(), r.top() + r.height() * 0.78);
  p.setBrush(Qt::NoBrush);
  for (int k = 1; k <= 3; ++k) {
    double radius = r.width() * 0.14 * k;
    p.setPen(QPen(k == 3 ? accent : ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes angles in sixteenths of a degree, so each arc starts at 45 degrees and spans
    // 90, opening upward above the dot. The radii are 14, 28 and 42 percent of the width, and the
    // outermost arc is in the accent colour.
    p.drawArc(QRectF(c.x() - radius, c.y() - radius, radius * 2, radius * 2), 45 * 16, 90 * 16);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(c, r.width() * 0.05, r.width() * 0.05);
}

void PaintSerial(QPainter& p, const QRectF& r, const QColor& ink, const QColor& accent) {
  // A nine-pin connector shell seen from the front.
  double w = r.width(), h = r.height();
  QPainterPath shell;
  shell.moveTo(r.left() + w * 0.1, r.top() + h * 0.3);
  shell.lineTo(r.right() - w * 0.1, r.top() + h * 0.3);
  shell.lineTo(r.right() - w * 0.2, r.bottom() - h * 0.3);
  shell.lineTo(r.left() + w * 0.2, r.bottom() - h * 0.3);
  shell.closeSubpath();
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shell);
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  // Five pins sit in the upper row, at 26 to 74 percent of the width. Four sit in the lower row,
  // at 32 to 68 percent, shifted half a pitch.
  for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(r.left() + w * (0.26 + 0.12 * k), r.top() + h * 0.41), w * 0.03, w * 0.03);
  for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(r.left() + w * (0.32 + 0.12 * k), r.top() + h * 0.57), w * 0.03, w * 0.03);
}

QImage PaintPicture(const SkinRow& row, QString& error) {
  QImage image(row.width, row.height, QImage::Format_RGB32);
  image.fill(kFaceColour);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  QRectF area(0, 0, row.width, row.height);
  // This is the largest square centred in the area: a 64 by 48 row gives a 48 by 48 square at x 8.
  QRectF square(area.center().x() - std::min(row.width, row.height) / 2.0, area.center().y() - std::min(row.width, row.height) / 2.0,
                std::min(row.width, row.height), std::min(row.width, row.height));
  const QString what = row.kindArgs.value(0);
  if (what == "usb") PaintUsb(p, square, kEngraving, row.accent);
  else if (what == "network") PaintNetwork(p, square, kEngraving, row.accent);
  else if (what == "serial") PaintSerial(p, square, kEngraving, row.accent);
  else {
    // An unknown picture name yields an empty image and a message naming it.
    error = QStringLiteral("unknown picture: ") + what;
    return {};
  }
  return image;
}

}  // namespace

bool IsArtKind(const QString& kind) {
  return kind == "background" || kind == "banner" || kind == "mask" || kind == "icon" || kind == "picture";
}

QImage PaintArt(const SkinRow& row, const QString& caption, bool english,
                const std::map<int, DialogGeometry>& dialogs, QString& error) {
  // Banner, icon and picture need no dialog, so they return before the lookup. Every other kind
  // needs the dialog, and any kind besides mask is painted as a background.
  if (row.kind == "banner") return PaintBanner(row, caption);
  if (row.kind == "icon") return PaintIcon(row);
  if (row.kind == "picture") return PaintPicture(row, error);
  const DialogGeometry* dialog = FindDialog(row, dialogs, error);
  if (!dialog) return {};
  if (row.kind == "mask") return PaintMask(row, *dialog);
  return PaintBackground(row, english, *dialog);
}
