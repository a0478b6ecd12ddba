#pragma once
// The response graph's canvas on a device context: pens, brushes and texts through the DC, the
// curves through the antialiased painter clipped to the plot.
#include "eq/GraphCanvas.h"

class CDC;

class DcGraphCanvas : public GraphCanvas {
public:
  DcGraphCanvas(CDC& dc, const CRect& clip) : m_dc(dc), m_clip(clip) {}

  void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) override;
  void Line(CPoint from, CPoint to, COLORREF pen) override;
  void Polygon(const CPoint* points, int count, COLORREF colour) override;
  void Curve(const PointF* points, int count, ArgbColor colour) override;
  void Label(int x, int y, const CString& text, COLORREF colour, COLORREF background) override;
  void Text(const CString& text, const CRect& rect, UINT format, COLORREF colour) override;
  CSize TextExtent(const CString& text) override;

private:
  CDC& m_dc;
  CRect m_clip;
};
