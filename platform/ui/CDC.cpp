/*
 * Implements the device context over a QPainter that is built lazily on first drawing, against
 * either an image surface (a window's backing image or a memory DC's selected bitmap) or a paint
 * device that is not an image. Selecting objects and calling setters only records state: pen,
 * brush, font, colours, mix mode, origin and clip. Each drawing call pushes the parts it needs
 * onto the painter just before it draws, and Painter() applies origin and clip when it builds a
 * painter. Attaching a new target ends the current painter, so the next draw builds one for the
 * new target. Text calls report to an optional process-wide probe before painting. CPaintDC and
 * CClientDC bind a DC to a window's backing image; when destroyed they end the painter, then mark
 * the backing valid or show it.
 */
#include "platform/ui/CDC.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "platform/ui/CWnd.h"
#include "platform/ui/FocusMark.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/Mnemonics.h"
#include "platform/ui/TextProbe.h"

namespace {

// One probe for the whole process, made on first use. SetTextProbe swaps it, and ReportText and
// TextOut test whether one is set.
TextProbe& Probe() {
  static TextProbe probe;
  return probe;
}

// Built once and used whenever no CFont is selected, both for drawing and for GetTextExtent. Its
// size is in pixels, not points.
const QFont& DefaultFont() {
  static const QFont font = [] {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    return f;
  }();
  return font;
}

// Maps the blit raster codes to painter modes. Any code not listed, SRCCOPY included, replaces the
// destination with the source.
QPainter::CompositionMode ModeOf(DWORD rop) {
  switch (rop) {
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    default: return QPainter::CompositionMode_Source;
  }
}

// The mix modes as raster operations of the painter; the pen is the source.
QPainter::CompositionMode MixModeOf(int rop2) {
  // R2_NOP never reaches this switch, because BeginPenDrawing returns before calling it.
  switch (rop2) {
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;  // R2_COPYPEN, R2_BLACK, R2_WHITE
  }
}

}  // namespace

CDC::CDC() = default;

// Ends the painter explicitly. Members are destroyed in reverse order, so without this
// m_defaultBitmap, whose image the painter may be drawing on, would go before m_painter.
CDC::~CDC() { EndPainter(); }

// A QPainter is bound to one device, so switching target always discards it. The next Painter()
// call builds a new one with the current origin and clip.
void CDC::AttachSurface(CImageSurface* surface) {
  EndPainter();
  m_device = nullptr;
  m_surface = surface;
}

void CDC::AttachDevice(QPaintDevice* device) {
  EndPainter();
  m_surface = nullptr;
  m_device = device;
}

// Ends an active painter before freeing it, so its drawing is finished on the device. Does nothing
// when there is no painter.
void CDC::EndPainter() {
  if (m_painter) {
    if (m_painter->isActive()) m_painter->end();
    m_painter.reset();
  }
}

// A device takes precedence over a surface. With neither, the DC falls back to its own 1x1 bitmap,
// so drawing always has a target. The translation makes logical (origin.x, origin.y) land on pixel
// (0,0). Later changes reach the painter through SetWindowOrg and ApplyClip.
QPainter& CDC::Painter() {
  if (m_painter) return *m_painter;
  if (m_device) {
    m_painter = std::make_unique<QPainter>(m_device);
  } else {
    if (!m_surface) {
      m_defaultBitmap.CreateBitmap(1, 1, 1, 1, nullptr);
      m_surface = m_defaultBitmap.Surface();
    }
    m_painter = std::make_unique<QPainter>(&m_surface->image);
  }
  m_painter->translate(-m_origin.x, -m_origin.y);
  if (m_clipped) m_painter->setClipRect(QRect(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height()));
  return *m_painter;
}

// Ignores the DC passed in. Gives this DC a fresh 1x1 default bitmap and records it as m_bitmap,
// so the first SelectObject(CBitmap*) returns it for restoring later.
BOOL CDC::CreateCompatibleDC(CDC*) {
  m_defaultBitmap.CreateBitmap(1, 1, 1, 1, nullptr);
  AttachSurface(m_defaultBitmap.Surface());
  m_bitmap = &m_defaultBitmap;
  return TRUE;
}

// Drops the targets and the selected bitmap. Colours, objects, origin, clip and saved states stay
// as they are.
BOOL CDC::DeleteDC() {
  EndPainter();
  m_surface = nullptr;
  m_device = nullptr;
  m_bitmap = nullptr;
  return TRUE;
}

// Returns null and changes nothing when the bitmap is null, has no surface, or the DC draws on a
// device. Otherwise it retargets the painter and returns the bitmap selected before, which may be
// null.
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* previous = m_bitmap;
  // A printer's pages take no bitmap; blit one onto them instead.
  if (!bitmap || !bitmap->Surface() || m_device) return nullptr;
  AttachSurface(bitmap->Surface());
  m_bitmap = bitmap;
  return previous;
}

// Only records the font; ApplyFont hands it to the painter at the next text call. The pen and
// brush overloads below work the same way, through ApplyPen and ApplyBrush.
CFont* CDC::SelectObject(CFont* font) {
  CFont* previous = m_font;
  m_font = font;
  return previous;
}

CPen* CDC::SelectObject(CPen* pen) {
  CPen* previous = m_pen;
  m_pen = pen;
  return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* previous = m_brush;
  m_brush = brush;
  return previous;
}

// Pushes a copy of the drawing state and returns its 1-based depth, which is the value RestoreDC
// takes. The pen position, the selected bitmap and the targets are not saved.
int CDC::SaveDC() {
  m_saved.push_back(
      {m_textColour, m_bkColour, m_bkMode, m_font, m_pen, m_brush, m_origin, m_rop2, m_polyFillMode, m_clipped, m_clip});
  return static_cast<int>(m_saved.size());
}

// A positive value names a SaveDC result; a negative one counts back from the newest. With three
// saved states, 2 and -2 both pick index 1, and 0 fails. The chosen state and every newer one are
// dropped. The origin goes through SetWindowOrg so a live painter sees it, and the clip is
// reapplied only when it changed.
BOOL CDC::RestoreDC(int saved) {
  int index = saved < 0 ? static_cast<int>(m_saved.size()) + saved : saved - 1;
  if (index < 0 || index >= static_cast<int>(m_saved.size())) return FALSE;
  const State s = m_saved[static_cast<size_t>(index)];
  m_saved.resize(static_cast<size_t>(index));
  m_textColour = s.textColour;
  m_bkColour = s.bkColour;
  m_bkMode = s.bkMode;
  m_font = s.font;
  m_pen = s.pen;
  m_brush = s.brush;
  m_rop2 = s.rop2;
  m_polyFillMode = s.polyFillMode;
  SetWindowOrg(s.origin.x, s.origin.y);
  if (m_clipped != s.clipped || !(m_clip == s.clip)) {
    m_clipped = s.clipped;
    m_clip = s.clip;
    ApplyClip();
  }
  return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_textColour, colour); }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_bkColour, colour); }
int CDC::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }
// Accepts any mode and keeps none. StretchBlt always scales with Qt's fast transformation.
int CDC::SetStretchBltMode(int mode) { return mode; }

int CDC::SetROP2(int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return std::exchange(m_rop2, mode);
}

// Any mode other than ALTERNATE or WINDING is refused with 0 and leaves the current mode
// unchanged.
int CDC::SetPolyFillMode(int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return std::exchange(m_polyFillMode, mode);
}

// Sets the painter's composition from the mix mode for one pen or brush drawing. EndPenDrawing
// must follow, so that later fills and text go back to source-over.
bool CDC::BeginPenDrawing() {
  if (m_rop2 == R2_NOP) return false;
  Painter().setCompositionMode(MixModeOf(m_rop2));
  return true;
}

void CDC::EndPenDrawing() { Painter().setCompositionMode(QPainter::CompositionMode_SourceOver); }

// Replaces the painter's whole transform with a pure translation by the new origin.
CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint previous = m_origin;
  m_origin = {x, y};
  if (m_painter) {
    m_painter->resetTransform();
    m_painter->translate(-x, -y);
  }
  return previous;
}

// Normalises rect, then intersects it with any current clip. With clip (0,0,10,10) and rect
// (20,0,30,10): left is max(20,0)=20, and right is max(min(30,10),20)=20. That gives (20,0,20,10),
// which is empty, so the call returns NULLREGION.
int CDC::IntersectClipRect(const CRect& rect) {
  CRect area = rect;
  area.NormalizeRect();
  if (m_clipped)
    area = CRect(std::max(area.left, m_clip.left), std::max(area.top, m_clip.top),
                 std::max(std::min(area.right, m_clip.right), area.left),
                 std::max(std::min(area.bottom, m_clip.bottom), area.top));
  m_clipped = true;
  m_clip = area;
  ApplyClip();
  return m_clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

void CDC::ApplyClip() {
  if (!m_painter) return;   // a painter made later takes the area as it starts
  if (m_clipped)
    m_painter->setClipRect(QRect(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height()));
  else
    m_painter->setClipping(false);
}

// Reports the target's full size, placed at the window origin in logical coordinates. With neither
// a device nor a surface, the size is 1x1.
int CDC::GetClipBox(CRect* rect) const {
  if (!rect) return 0;
  int w = m_device ? m_device->width() : m_surface ? m_surface->Width() : 1;
  int h = m_device ? m_device->height() : m_surface ? m_surface->Height() : 1;
  *rect = CRect(m_origin.x, m_origin.y, m_origin.x + w, m_origin.y + h);
  return 1;
}

// BLACKNESS and WHITENESS need no source, so they become a FillSolidRect, which also sets the
// background colour. Every other code is an unscaled StretchBlt.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop) {
  if (rop == BLACKNESS || rop == WHITENESS) {
    FillSolidRect(CRect(x, y, x + width, y + height), rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255));
    return TRUE;
  }
  return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop) {
  // Fails unless the source DC has a surface and every size is positive. A DC drawing on a device
  // has no pixels to read.
  if (!src || !src->m_surface || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return FALSE;
  // Two monochrome targets, or two colour ones, need no conversion. A destination with no surface
  // counts as colour.
  const bool sameKind = src->m_surface->monochrome == (m_surface && m_surface->monochrome);
  const QRect from(xSrc - src->m_origin.x, ySrc - src->m_origin.y, srcWidth, srcHeight);
  // The in-place path needs matching kinds, unscaled sizes, a source rect wholly inside the source
  // image, and distinct surfaces. A source that is the destination image goes through the copy
  // below instead, which takes a snapshot before drawing.
  if (sameKind && src->m_surface != m_surface && srcWidth == width && srcHeight == height &&
      src->m_surface->image.rect().contains(from)) {
    // A plain copy reads the source in place.
    QPainter& p = Painter();
    p.save();
    p.setCompositionMode(ModeOf(rop));
    p.drawImage(QPoint(x, y), src->m_surface->image, from);
    p.restore();
    return TRUE;
  }
  // The source rect is turned into source pixels by subtracting the source DC's origin. The copy
  // is converted and scaled before it is drawn.
  QImage piece = src->m_surface->image.copy(xSrc - src->m_origin.x, ySrc - src->m_origin.y, srcWidth, srcHeight);
  bool srcMono = src->m_surface->monochrome;
  // Builds the painter now, so a DC with no target gets its default 1x1 bitmap before dstMono is
  // read.
  Painter();
  bool dstMono = m_surface && m_surface->monochrome;
  // Alpha is ignored in the test. Converted pixels take the full QRgb, alpha included, of the text
  // or background colour.
  if (srcMono && !dstMono) {
    const QRgb fg = ToQColor(m_textColour).rgb(), bg = ToQColor(m_bkColour).rgb();
    for (int py = 0; py < piece.height(); ++py) {
      auto* line = reinterpret_cast<QRgb*>(piece.scanLine(py));
      for (int px = 0; px < piece.width(); ++px) line[px] = (line[px] & 0xFFFFFF) ? bg : fg;
    }
  } else if (!srcMono && dstMono) {
    const QRgb key = ToQColor(src->m_bkColour).rgb() & 0xFFFFFF;
    for (int py = 0; py < piece.height(); ++py) {
      auto* line = reinterpret_cast<QRgb*>(piece.scanLine(py));
      for (int px = 0; px < piece.width(); ++px) line[px] = (line[px] & 0xFFFFFF) == key ? 0xFFFFFFFF : 0xFF000000;
    }
  }
  // Scaling comes after the conversion and samples without smoothing, so a mask stays
  // two-coloured.
  if (srcWidth != width || srcHeight != height)
    piece = piece.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QPainter& p = Painter();
  p.save();
  p.setCompositionMode(ModeOf(rop));
  p.drawImage(x, y, piece);
  p.restore();
  return TRUE;
}

// Fills through the current origin and clip, ignoring the selected brush and the mix mode.
void CDC::FillSolidRect(const CRect& rect, COLORREF colour) {
  QPainter& p = Painter();
  p.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
  m_bkColour = colour;  // as the classic call does, it leaves the background colour set
}

// Returns 0 and fills nothing for a null rect, a null brush or a hollow brush.
int CDC::FillRect(const CRect* rect, CBrush* brush) {
  if (!rect || !brush || brush->IsHollow()) return 0;
  Painter().fillRect(QRect(rect->left, rect->top, rect->Width(), rect->Height()), ToQColor(brush->Colour()));
  return 1;
}

// Draws one-pixel edges inside r. For (0,0,4,3): the top row covers x 0..2 and the left column y
// 0..1, both in topLeft. The right column covers x=3, y 0..2, and the bottom row y=2, x 0..3, both
// in bottomRight. So bottomRight owns the top-right and bottom-left corners.
void CDC::Draw3dRect(const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
  QPainter& p = Painter();
  p.fillRect(QRect(r.left, r.top, r.Width() - 1, 1), ToQColor(topLeft));
  p.fillRect(QRect(r.left, r.top, 1, r.Height() - 1), ToQColor(topLeft));
  p.fillRect(QRect(r.right - 1, r.top, 1, r.Height()), ToQColor(bottomRight));
  p.fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), ToQColor(bottomRight));
}

QColor CDC::MixColour(COLORREF colour) const {
  if (m_rop2 == R2_BLACK) return Qt::black;
  if (m_rop2 == R2_WHITE) return Qt::white;
  return ToQColor(colour);
}

// With no pen selected it draws 1-pixel black. PS_NULL draws no outline. Other pens get a width of
// at least 1; only dash and dot map to Qt styles, and any other style stays solid.
void CDC::ApplyPen() {
  QPainter& p = Painter();
  if (!m_pen) {
    p.setPen(QPen(MixColour(RGB(0, 0, 0)), 1));
  } else if (m_pen->Style() == PS_NULL) {
    p.setPen(Qt::NoPen);
  } else {
    QPen pen(MixColour(m_pen->Colour()), std::max(1, m_pen->Width()));
    if (m_pen->Style() == PS_DASH) pen.setStyle(Qt::DashLine);
    if (m_pen->Style() == PS_DOT) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
  }
}

// With no brush selected it fills white; a hollow brush leaves shapes unfilled. Both colours pass
// through the mix mode.
void CDC::ApplyBrush() {
  QPainter& p = Painter();
  if (!m_brush) p.setBrush(MixColour(RGB(255, 255, 255)));
  else if (m_brush->IsHollow()) p.setBrush(Qt::NoBrush);
  else p.setBrush(MixColour(m_brush->Colour()));
}

void CDC::ApplyFont() { Painter().setFont(m_font ? m_font->GetQFont() : DefaultFont()); }

// Right and bottom are exclusive. A 1-pixel stroked drawRect covers width+1 pixels, so the -1
// makes (0,0,10,10) cover pixels 0..9. Under R2_NOP it draws nothing and still returns TRUE.
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!BeginPenDrawing()) return TRUE;
  ApplyPen();
  ApplyBrush();
  Painter().drawRect(left, top, right - left - 1, bottom - top - 1);
  EndPenDrawing();
  return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  if (!BeginPenDrawing()) return TRUE;
  ApplyPen();
  ApplyBrush();
  Painter().drawEllipse(left, top, right - left - 1, bottom - top - 1);
  EndPenDrawing();
  return TRUE;
}

// Only moves the current position and returns the old one; nothing is drawn.
CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_penPos, CPoint(x, y)); }

// Reads m_painter directly, so a painter must already exist, as it does inside LineTo after
// ApplyPen.
bool CDC::DrawsPlainRuns() const {
  const bool solid = !m_pen || (m_pen->Style() == PS_SOLID && m_pen->Width() <= 1);
  return solid && !m_painter->testRenderHint(QPainter::Antialiasing);
}

// For an axis-aligned line, dx and dy are the -1/0/1 step toward the end. From (2,5) to (6,5) the
// run covers x 2..5. A plain pen fills that run in the pen colour; other pens draw a line to the
// shortened end; a zero-length line draws nothing. Diagonal lines go to (x, y) without shortening.
// The position moves to (x, y) even under R2_NOP.
BOOL CDC::LineTo(int x, int y) {
  if (BeginPenDrawing()) {
    ApplyPen();
    // The end point itself is not drawn, as with the classic line.
    QPainter& p = Painter();
    if (m_penPos.x == x || m_penPos.y == y) {
      int dx = (x > m_penPos.x) - (x < m_penPos.x), dy = (y > m_penPos.y) - (y < m_penPos.y);
      if ((dx || dy) && DrawsPlainRuns()) {
        const int endX = x - dx, endY = y - dy;
        const QRect run(QPoint(std::min(m_penPos.x, endX), std::min(m_penPos.y, endY)),
                        QPoint(std::max(m_penPos.x, endX), std::max(m_penPos.y, endY)));
        p.fillRect(run, p.pen().color());
      } else if (dx || dy) {
        p.drawLine(m_penPos.x, m_penPos.y, x - dx, y - dy);
      }
    } else {
      p.drawLine(m_penPos.x, m_penPos.y, x, y);
    }
    EndPenDrawing();
  }
  m_penPos = {x, y};
  return TRUE;
}

// Needs at least two points. Each segment is a LineTo, so segments follow its rules and the
// current position ends at the last point.
BOOL CDC::Polyline(const CPoint* points, int count) {
  if (!points || count < 2) return FALSE;
  MoveTo(points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) LineTo(points[i].x, points[i].y);
  return TRUE;
}

// Fewer than two points fails; under R2_NOP the call succeeds and draws nothing. WINDING fills
// every enclosed part, while ALTERNATE leaves holes where the outline's parts overlap an even
// number of times.
BOOL CDC::Polygon(const CPoint* points, int count) {
  if (!points || count < 2) return FALSE;
  if (!BeginPenDrawing()) return TRUE;
  ApplyPen();
  ApplyBrush();
  QPolygon polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  Painter().drawPolygon(polygon, m_polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  EndPenDrawing();
  return TRUE;
}

// Returns 0 without a rect. The result is the height of the measured text bounds.
int CDC::DrawText(const CString& text, CRect* rect, UINT format) {
  if (!rect) return 0;
  ApplyFont();
  QPainter& p = Painter();
  QString s = QString::fromUtf8(text.GetString());
  QFontMetrics metrics(p.font());
  QRect box(rect->left, rect->top, rect->Width(), rect->Height());
  bool elided = false;
  // Path ellipsis cuts the middle of the text and the other two cut its end, both to the box
  // width. elided tells the probe whether anything was cut.
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) {
    const QString whole = s;
    s = metrics.elidedText(s, (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight, box.width());
    elided = s != whole;
  }
  int flags = 0;
  flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  // DT_VCENTER and DT_BOTTOM take effect only with DT_SINGLELINE; multi-line text is always
  // top-aligned.
  if (format & DT_SINGLELINE) {
    flags |= Qt::TextSingleLine;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  // Qt then reads & as a mnemonic marker, after KeepLiteralAmpersands has rewritten the string.
  if (!(format & DT_NOPREFIX)) {
    flags |= Qt::TextShowMnemonic;
    s = KeepLiteralAmpersands(s);
  }
  if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
  QRect bounds = metrics.boundingRect(box, flags, s);
  // Only measures: it sets rect's right and bottom from its top-left corner to the text bounds,
  // and skips both the probe and the drawing.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + bounds.width();
    rect->bottom = rect->top + bounds.height();
    return bounds.height();
  }
  ReportText(text, elided, (format & DT_NOCLIP) != 0, box, bounds);
  // An opaque background fills only the measured text bounds, not the whole box.
  if (m_bkMode == OPAQUE) p.fillRect(bounds, ToQColor(m_bkColour));
  p.setPen(ToQColor(m_textColour));
  p.drawText(box, flags, s);
  return bounds.height();
}

// y is the top of the text. The report passes one rect as both box and need, marked unclipped and
// not elided.
BOOL CDC::TextOut(int x, int y, const CString& text) {
  ApplyFont();
  QPainter& p = Painter();
  QString s = QString::fromUtf8(text.GetString());
  QFontMetrics metrics(p.font());
  // The text's width only where something uses it: the graph draws its labels here at every paint.
  if (m_bkMode == OPAQUE || Probe()) {
    const QRect bounds(x, y, metrics.horizontalAdvance(s), metrics.height());
    ReportText(text, false, true, bounds, bounds);
    if (m_bkMode == OPAQUE) p.fillRect(bounds, ToQColor(m_bkColour));
  }
  p.setPen(ToQColor(m_textColour));
  // Qt places text by its baseline, so y plus the font's ascent puts the text's top at y.
  p.drawText(x, y + metrics.ascent(), s);
  return TRUE;
}

// Installs a probe and returns the previous one, so a caller can put it back afterwards.
TextProbe SetTextProbe(TextProbe probe) { return std::exchange(Probe(), std::move(probe)); }

// Maps box and needed through the painter's transform into device pixels; the +1 turns Qt's
// inclusive right and bottom into exclusive edges. under is the image beneath the text only when
// the DC draws on an image surface, and null otherwise.
void CDC::ReportText(const CString& text, bool elided, bool unclipped, const QRect& box, const QRect& needed) {
  if (!Probe()) return;
  QPainter& p = Painter();
  auto device = [&p](const QRect& r) {
    QRect mapped = p.transform().mapRect(r);
    return CRect(mapped.left(), mapped.top(), mapped.right() + 1, mapped.bottom() + 1);
  };
  const QImage* under = m_surface && !m_device ? &m_surface->image : nullptr;
  Probe()({text, elided, &p.font(), device(box), unclipped, device(needed), m_textColour, m_bkMode == OPAQUE, m_bkColour, under});
}

// Measures with the selected font or the default one without touching the painter, so it works on
// a DC with no target. The height is the font's line height.
CSize CDC::GetTextExtent(const CString& text) const {
  QFont font = m_font ? m_font->GetQFont() : DefaultFont();
  QFontMetrics metrics(font);
  QString s = QString::fromUtf8(text.GetString());
  return {metrics.horizontalAdvance(s), metrics.height()};
}

// Reads the surface directly, in pixels found by subtracting the origin. With no surface, or
// outside the image, it returns 0xFFFFFFFF.
COLORREF CDC::GetPixel(int x, int y) const {
  if (!m_surface) return 0xFFFFFFFF;
  int dx = x - m_origin.x, dy = y - m_origin.y;
  if (!m_surface->image.valid(dx, dy)) return 0xFFFFFFFF;
  return FromQRgb(m_surface->image.pixel(dx, dy));
}

// Goes through the painter, so origin, clip and the current composition apply. Returns the colour
// passed in.
COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
  QPainter& p = Painter();
  p.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
  return colour;
}

// ---------------------------------------------------------------------------------------------

// A window's DC starts with the skin's face colour as its background colour.
CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd) {
  // Makes sure the window has a backing image before attaching to it. The DC starts with the
  // window's font selected when the window has one.
  SetBkColor(GetSysColor(COLOR_BTNFACE));
  wnd->EnsureBacking();
  AttachSurface(wnd->m_backing.get());
  if (wnd->GetFont()) SelectObject(wnd->GetFont());
}

// Ends the painter first, so all drawing is in the backing image before MarkOwnerDrawnFocus works
// on it and the backing is marked valid.
CPaintDC::~CPaintDC() {
  EndPainter();
  MarkOwnerDrawnFocus(m_wnd, m_wnd->m_backing.get());
  m_wnd->m_backingValid = true;
}

CClientDC::CClientDC(CWnd* wnd) : m_wnd(wnd) {
  SetBkColor(GetSysColor(COLOR_BTNFACE));
  wnd->EnsureBacking();
  AttachSurface(wnd->m_backing.get());
  if (wnd->GetFont()) SelectObject(wnd->GetFont());
}

// Same teardown as CPaintDC, except that it calls ShowBacking instead of marking the backing
// valid.
CClientDC::~CClientDC() {
  EndPainter();
  MarkOwnerDrawnFocus(m_wnd, m_wnd->m_backing.get());
  m_wnd->ShowBacking();
}

// A temporary memory DC selects the bitmap, copies it at full size, then selects back its default
// bitmap. Fails when GetBitmap fails or the width is not positive.
BOOL DrawBitmap(CDC& dc, CBitmap& bitmap, int x, int y) {
  BITMAP info{};
  if (!bitmap.GetBitmap(&info) || info.bmWidth <= 0) return FALSE;
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
  return TRUE;
}
