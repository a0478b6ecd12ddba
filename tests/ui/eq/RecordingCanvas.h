/*
 * Records each drawing request made through the GraphCanvas interface as a CanvasCall, appended to
 * calls in the order the requests arrive, so a test can check what was painted without looking at
 * pixels. Each override fills only the fields its kind uses and leaves the rest zero or empty. Of
 * and FindText read the record afterwards, while text measurement is passed on to a device context
 * and not recorded.
 */
#pragma once
// A canvas that writes down what the painter asked for.
#include <string>
#include <vector>

#include "eq/GraphCanvas.h"
#include "platform/ui/CDC.h"

struct CanvasCall {
  enum Kind { Rect, Line, Poly, Curve, Label, Text } kind;
  CRect rect{};
  COLORREF colour = 0;   // pen, text or polygon colour
  COLORREF fill = 0;     // brush
  ArgbColor argb{};
  std::vector<CPoint> points{};
  std::string text{};
  UINT format = 0;
};

class RecordingCanvas : public GraphCanvas {
public:
  void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) override {
    calls.push_back({.kind = CanvasCall::Rect, .rect = rect, .colour = pen, .fill = brush});
  }
  void Line(CPoint from, CPoint to, COLORREF pen) override {
    // A line keeps its endpoints in rect, from as left and top and to as right and bottom, so
    // Line(CPoint(1,2), CPoint(5,9)) records CRect(1,2,5,9).
    calls.push_back({.kind = CanvasCall::Line, .rect = CRect(from.x, from.y, to.x, to.y), .colour = pen});
  }
  void Polygon(const CPoint* points, int count, COLORREF colour) override {
    CanvasCall c{.kind = CanvasCall::Poly, .colour = colour};
    c.points.assign(points, points + count);
    calls.push_back(c);
  }
  void Curve(const PointF*, int count, ArgbColor colour) override {
    CanvasCall c{.kind = CanvasCall::Curve};
    c.argb = colour;
    // A curve keeps no points: format holds their count instead, and argb holds the colour.
    c.format = static_cast<UINT>(count);
    calls.push_back(c);
  }
  void Label(int x, int y, const CString& text, COLORREF colour, COLORREF background) override {
    // The label's anchor is stored as an empty rect at (x, y), and fill holds the background.
    CanvasCall c{.kind = CanvasCall::Label, .rect = CRect(x, y, x, y), .colour = colour, .fill = background};
    c.text = text.GetString();
    calls.push_back(c);
  }
  void Text(const CString& text, const CRect& rect, UINT format, COLORREF colour) override {
    CanvasCall c{.kind = CanvasCall::Text, .rect = rect, .colour = colour};
    c.text = text.GetString();
    c.format = format;
    calls.push_back(c);
  }

  // Measured as the window's device context measures, in its own font.
  CSize TextExtent(const CString& text) override { return CDC().GetTextExtent(text); }

  // Returns copies of the matching calls in recording order, or an empty vector when none match.
  std::vector<CanvasCall> Of(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  // Returns the first Text call whose string matches exactly, or nullptr. The pointer points into
  // calls, so it is valid only until calls next grows.
  const CanvasCall* FindText(const std::string& text) const {
    for (const CanvasCall& c : calls)
      if (c.kind == CanvasCall::Text && c.text == text) return &c;
    return nullptr;
  }
  std::vector<CanvasCall> calls;
};
