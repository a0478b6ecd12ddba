/*
 * Draws on a DC's QPainter with floating-point coordinates. The constructor saves the painter's
 * state and the destructor restores it, so the pen, brush, clip and antialiasing hint set through
 * a Graphics last only as long as the object does. Stroke calls set a pen and no brush. Fill calls
 * set a brush and no pen, or fill directly. Each call sets up its own pen or brush, so no call
 * depends on an earlier one beyond construction.
 */
#include "platform/ui/Graphics.h"

#include <QPainter>
#include <QPolygonF>

#include "platform/ui/CDC.h"

namespace {

// Each ArgbColor channel maps onto the matching QColor channel, alpha included, so translucent
// colours blend when drawn.
QColor ToQ(ArgbColor c) { return QColor(c.r, c.g, c.b, c.a); }

// A pen as the antialiased drawing layer makes one by default: flat ends, mitred corners.
QPen StrokePen(const Pen& pen) { return QPen(ToQ(pen.Colour()), pen.Width(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// Points keep their order. A null array or a count of zero or less gives an empty polygon.
QPolygonF Polygon(const PointF* points, int count) {
  QPolygonF polygon;
  for (int i = 0; points && i < count; ++i) polygon << QPointF(points[i].X, points[i].Y);
  return polygon;
}

}  // namespace

// The DC must be non-null and must outlive this object, because the destructor uses its painter to
// undo this save.
Graphics::Graphics(CDC* dc) : m_dc(dc) { m_dc->Painter().save(); }

Graphics::~Graphics() { m_dc->Painter().restore(); }

void Graphics::SetSmoothingMode(SmoothingMode mode) {
  // The hint stays on the painter until it is set again or the destructor restores the saved
  // state.
  m_antialias = mode == SmoothingMode::AntiAlias;
  m_dc->Painter().setRenderHint(QPainter::Antialiasing, m_antialias);
}

// CRect's right and bottom become a width and a height: CRect(10, 20, 50, 60) gives QRect(10, 20,
// 40, 40).
void Graphics::SetClip(const CRect& r) { m_dc->Painter().setClipRect(QRect(r.left, r.top, r.Width(), r.Height())); }

// This also turns off any clip the painter had when this object was made, until the destructor
// restores it.
void Graphics::ResetClip() { m_dc->Painter().setClipping(false); }

void Graphics::DrawLine(const Pen& pen, PointF from, PointF to) {
  QPainter& p = m_dc->Painter();
  p.setPen(StrokePen(pen));
  p.drawLine(QPointF(from.X, from.Y), QPointF(to.X, to.Y));
}

void Graphics::DrawLines(const Pen& pen, const PointF* points, int count) {
  // A line needs two points, so a count of zero or one draws nothing.
  if (count < 2) return;
  QPainter& p = m_dc->Painter();
  p.setPen(StrokePen(pen));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(Polygon(points, count));
}

void Graphics::DrawEllipse(const Pen& pen, float x, float y, float width, float height) {
  QPainter& p = m_dc->Painter();
  p.setPen(QPen(ToQ(pen.Colour()), pen.Width()));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(x, y, width, height));
}

void Graphics::FillEllipse(const SolidBrush& brush, float x, float y, float width, float height) {
  QPainter& p = m_dc->Painter();
  // Without NoPen the fill's edge would be outlined with whatever pen an earlier call left set.
  p.setPen(Qt::NoPen);
  p.setBrush(ToQ(brush.Colour()));
  p.drawEllipse(QRectF(x, y, width, height));
}

void Graphics::FillPolygon(const SolidBrush& brush, const PointF* points, int count) {
  QPainter& p = m_dc->Painter();
  p.setPen(Qt::NoPen);
  p.setBrush(ToQ(brush.Colour()));
  p.drawPolygon(Polygon(points, count));
}

void Graphics::FillRectangle(const SolidBrush& brush, float x, float y, float width, float height) {
  // fillRect takes its colour directly, so neither the painter's pen nor its brush is changed.
  m_dc->Painter().fillRect(QRectF(x, y, width, height), ToQ(brush.Colour()));
}
