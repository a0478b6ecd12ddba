/*
 * A rectangle kept as four edges, with size, center and hit tests derived from them; the setters
 * move or resize edges in place.
 */
#pragma once
#include <algorithm>

#include "platform/core/CPoint.h"
#include "platform/core/CSize.h"

// A rectangle whose right and bottom edges lie outside it, as window rectangles do.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(CPoint topLeft, CSize size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // Integer division truncates toward zero: (0+5)/2 gives 2, and (-5+0)/2 gives -2.
  constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // A rectangle whose edges are swapped counts as empty, since its width or height is negative.
  constexpr bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
  // Right and bottom are excluded: in CRect(0,0,10,10) the point (10,5) lies outside.
  constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  constexpr void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
  // Both sides move, so the width grows by 2*dx: inflating (0,0,10,10) by 1,1 gives (-1,-1,11,11).
  constexpr void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  constexpr void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
