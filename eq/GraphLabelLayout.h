#pragma once
// Where the response graph's texts stand: the band numbers, the pass-filter tags and the readout
// of the selected band or pass filter. Each text asks for the place the view's rules give it; a
// text whose place an earlier one holds moves to the nearest free place inside the plot, sliding
// along its row before it moves up or down, so no text covers another.
#include <vector>

#include "platform/core/CRect.h"

class GraphLabelLayout {
public:
  // Texts keep at least this many pixels apart.
  static constexpr int GAP = 1;

  // wanted: the extent of each text where the rules put it, in order of precedence (an earlier
  // text keeps its place before a later one). Returns one place per text, each the size of its
  // text and inside the plot where the text fits in it.
  static std::vector<CRect> Place(const std::vector<CRect>& wanted, const CRect& plot);
  // The same, among rectangles already standing that the texts keep off (painted over them).
  static std::vector<CRect> Place(const std::vector<CRect>& wanted, const CRect& plot, const std::vector<CRect>& taken);
};
