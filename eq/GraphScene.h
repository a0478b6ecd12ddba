#pragma once
// Everything one paint of a view of the response graph draws, gathered from the model before any
// pixel is touched: the painter then needs neither the model's channel classes nor the view mode.
#include <vector>

#include "eq/GraphChannel.h"
#include "model/DataDefine.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/Colour.h"

class CFilter;

enum class GraphViewKind { Input, Output, Effect };

struct GraphCurve {
  const PointF* points = nullptr;   // FREQ_POINTS of them
  ArgbColor colour;
};

struct GraphScene {
  static constexpr int FILL_POINTS = FREQ_POINTS + 2;
  static constexpr int GRID_POSITIONS = 27;

  GraphViewKind kind = GraphViewKind::Input;
  CRect graph;
  const int* gridX = nullptr;   // GRID_POSITIONS entries
  GraphChannel channel;
  // The plot and the grid only.
  bool gridOnly = false;
  // The selected band's own response, closed on the channel's 0 dB row.
  bool fill = false;
  CPoint fillPolygon[FILL_POINTS];
  // Bottom to top: the shown channel's own curve comes last.
  std::vector<GraphCurve> curves;
  int selBand = 0;
  const CFilter* selFilter = nullptr;
  COLORREF handleColour = 0;
};
