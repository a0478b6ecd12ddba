#pragma once
// Paints the response graph onto a canvas: the frame and axis labels of the whole control, and
// one view of the plot from its scene. One painter serves the input, output and effect views;
// the few places where they differ (label alignment, tag texts, the order of the handles) are
// decided by the scene's kind. The plot's texts ask for the places the view's rules give them and
// stand where GraphLabelLayout puts them, so none covers another.
#include "eq/GraphCanvas.h"
#include "eq/GraphScene.h"
#include "platform/ui/WinDefs.h"

class CFilter;

class GraphPainter {
public:
  static constexpr COLORREF BLACK = RGB(0, 0, 0);
  static constexpr COLORREF FRAME_GREY = RGB(100, 100, 100);
  static constexpr COLORREF PLOT_GREEN = RGB(0, 180, 0);
  static constexpr COLORREF GRID_GREEN = RGB(21, 100, 21);
  static constexpr COLORREF FILL_BLUE_GREY = RGB(68, 86, 98);
  static constexpr COLORREF WHITE = RGB(255, 255, 255);
  // Texts drawn into a marker's rectangle or below it.
  static constexpr UINT TEXT_LEFT = DT_LEFT | DT_SINGLELINE;  // top-aligned
  static constexpr UINT TEXT_CENTRE = DT_CENTER | DT_SINGLELINE;  // top-aligned
  static constexpr UINT TEXT_RIGHT = DT_RIGHT | DT_SINGLELINE;  // top-aligned

  // Frame and axis labels over the whole client area.
  static void PaintFrame(GraphCanvas& canvas, const CRect& client, const CRect& graph);
  // The plot of one view, inside scene.graph.
  static void PaintView(GraphCanvas& canvas, const GraphScene& scene);

  // The selected band's label: "1000Hz 6.0dB 1.00", a shelf without its bandwidth.
  static CString ValuesText(const CFilter& filter);

private:
  static void PaintGrid(GraphCanvas& canvas, const GraphScene& scene);
  static void PaintHandles(GraphCanvas& canvas, const GraphScene& scene);
};
