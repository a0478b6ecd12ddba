/*
 * Pen and SolidBrush are plain value holders of a colour, and for Pen a width. Graphics keeps a DC
 * pointer it does not own and draws through that DC's painter. Its saved painter state is restored
 * once, by its destructor, which is why it cannot be copied.
 */
#pragma once
// Antialiased drawing on a DC: smooth curves and filled shapes in colours with alpha.
#include <vector>

#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/Colour.h"

class CDC;

enum class SmoothingMode { None, AntiAlias };

class Pen {
public:
  // The constructor is not explicit, so an ArgbColor converts to a one-pixel pen wherever a Pen is
  // expected.
  Pen(ArgbColor colour, float width = 1.0f) : m_colour(colour), m_width(width) {}
  ArgbColor Colour() const { return m_colour; }
  float Width() const { return m_width; }

private:
  ArgbColor m_colour;
  float m_width;
};

class SolidBrush {
public:
  explicit SolidBrush(ArgbColor colour) : m_colour(colour) {}
  ArgbColor Colour() const { return m_colour; }

private:
  ArgbColor m_colour;
};

class Graphics {
public:
  explicit Graphics(CDC* dc);
  ~Graphics();
  // A copy would restore the painter a second time, undoing a save that belongs to someone else.
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void SetSmoothingMode(SmoothingMode mode);
  void SetClip(const CRect& rect);
  void ResetClip();
  void DrawLine(const Pen& pen, PointF from, PointF to);
  void DrawLines(const Pen& pen, const PointF* points, int count);
  void DrawEllipse(const Pen& pen, float x, float y, float width, float height);
  void FillEllipse(const SolidBrush& brush, float x, float y, float width, float height);
  void FillPolygon(const SolidBrush& brush, const PointF* points, int count);
  void FillRectangle(const SolidBrush& brush, float x, float y, float width, float height);

private:
  CDC* m_dc;
  // Follows the last SetSmoothingMode call. It starts false, although construction leaves the
  // painter's own hint unchanged.
  bool m_antialias = false;
};
