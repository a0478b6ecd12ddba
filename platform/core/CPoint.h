/*
 * Integer points for pixel positions with componentwise sum and difference, and a float point for
 * antialiased curves; both compare memberwise.
 */
#pragma once

struct CPoint {
  int x = 0;
  int y = 0;
  constexpr CPoint() = default;
  constexpr CPoint(int px, int py) : x(px), y(py) {}
  friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
  constexpr CPoint operator+(const CPoint& o) const { return {x + o.x, y + o.y}; }
  constexpr CPoint operator-(const CPoint& o) const { return {x - o.x, y - o.y}; }
};

// A point with fractional coordinates, for antialiased curves.
struct PointF {
  float X = 0.0f;
  float Y = 0.0f;
  constexpr PointF() = default;
  constexpr PointF(float px, float py) : X(px), Y(py) {}
  friend constexpr bool operator==(const PointF&, const PointF&) = default;
};
