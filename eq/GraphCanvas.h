#pragma once
// What the response graph's painter draws with. The window draws through a device context; the
// tests record the calls, so the layout of every view is checked without depending on fonts.
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CSize.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/core/Types.h"

class GraphCanvas {
public:
  virtual ~GraphCanvas() = default;
  // Outline in the pen colour, inside in the brush colour; right and bottom edges exclusive.
  virtual void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) = 0;
  // One pixel wide; the end point itself is not drawn.
  virtual void Line(CPoint from, CPoint to, COLORREF pen) = 0;
  // A closed figure outlined and filled in one colour.
  virtual void Polygon(const CPoint* points, int count, COLORREF colour) = 0;
  // An antialiased open curve two pixels wide.
  virtual void Curve(const PointF* points, int count, ArgbColor colour) = 0;
  // Text whose top-left corner is (x, y), on an opaque background.
  virtual void Label(int x, int y, const CString& text, COLORREF colour, COLORREF background) = 0;
  // Text placed in a rectangle by DT_ alignment flags, with a transparent background.
  virtual void Text(const CString& text, const CRect& rect, UINT format, COLORREF colour) = 0;
  // The width and height a text takes in the font Text draws with.
  virtual CSize TextExtent(const CString& text) = 0;
};
