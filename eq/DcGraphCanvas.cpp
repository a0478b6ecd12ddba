/*
 * Implements the graph canvas on a borrowed DC. Each shape call makes a temporary one-pixel pen
 * and, where needed, a solid brush, selects them for one draw and then selects the previous
 * objects again, so every call leaves the DC's pen and brush as they were. Curves go through an
 * antialiased painter clipped to m_clip. The label and text calls set colours and the background
 * mode on the DC and leave them set.
 */
#include "eq/DcGraphCanvas.h"

#include "platform/ui/CDC.h"
#include "platform/ui/Graphics.h"

namespace {
constexpr float kCurveWidth = 2.0f;
}  // namespace

void DcGraphCanvas::Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) {
  // The rectangle is outlined with this pen and filled with the brush below.
  CPen p(PS_SOLID, 1, pen);
  CBrush b(brush);
  CPen* oldPen = m_dc.SelectObject(&p);
  CBrush* oldBrush = m_dc.SelectObject(&b);
  m_dc.Rectangle(rect);
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

void DcGraphCanvas::Line(CPoint from, CPoint to, COLORREF pen) {
  CPen p(PS_SOLID, 1, pen);
  CPen* old = m_dc.SelectObject(&p);
  m_dc.MoveTo(from.x, from.y);
  m_dc.LineTo(to.x, to.y);
  m_dc.SelectObject(old);
}

void DcGraphCanvas::Polygon(const CPoint* points, int count, COLORREF colour) {
  CPen p(PS_SOLID, 1, colour);
  // Pen and brush share the colour, so the polygon's border is indistinguishable from its fill.
  CBrush b(colour);
  CPen* oldPen = m_dc.SelectObject(&p);
  CBrush* oldBrush = m_dc.SelectObject(&b);
  m_dc.Polygon(points, count);
  m_dc.SelectObject(oldPen);
  m_dc.SelectObject(oldBrush);
}

void DcGraphCanvas::Curve(const PointF* points, int count, ArgbColor colour) {
  // The mix mode is forced to plain copy for the painter and restored afterwards only if the old
  // mode was read as non-zero.
  const int oldMode = m_dc.SetROP2(R2_COPYPEN);
  {
    // The painter lives in its own block so it is gone before the mix mode is restored.
    Graphics graphics(&m_dc);
    graphics.SetSmoothingMode(SmoothingMode::AntiAlias);
    graphics.SetClip(m_clip);
    graphics.DrawLines(Pen(colour, kCurveWidth), points, count);
  }
  if (oldMode) m_dc.SetROP2(oldMode);
}

void DcGraphCanvas::Label(int x, int y, const CString& text, COLORREF colour, COLORREF background) {
  // Opaque mode paints the text's cell in the background colour behind the label.
  m_dc.SetBkMode(OPAQUE);
  m_dc.SetBkColor(background);
  m_dc.SetTextColor(colour);
  m_dc.TextOut(x, y, text);
}

void DcGraphCanvas::Text(const CString& text, const CRect& rect, UINT format, COLORREF colour) {
  m_dc.SetBkColor(RGB(0, 0, 0));
  m_dc.SetTextColor(colour);
  // Transparent mode means the black background colour set above never shows.
  m_dc.SetBkMode(TRANSPARENT);
  CRect r = rect;
  m_dc.DrawText(text, &r, format);
}

CSize DcGraphCanvas::TextExtent(const CString& text) { return m_dc.GetTextExtent(text); }
