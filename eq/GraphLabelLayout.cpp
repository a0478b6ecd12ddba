#include "eq/GraphLabelLayout.h"

#include <cstddef>
#include <limits>

namespace {

// A move up or down costs this many times a move across: a readout reads as its band's while it
// stays on its row, and a number beside its neighbour still reads as its point's.
constexpr long long kUpDownCost = 2;

bool TooClose(const CRect& a, const CRect& b) {
  constexpr int g = GraphLabelLayout::GAP;
  return a.left < b.right + g && b.left < a.right + g && a.top < b.bottom + g && b.top < a.bottom + g;
}

bool IsFree(const CRect& r, const std::vector<CRect>& placed) {
  for (const CRect& p : placed)
    if (TooClose(r, p)) return false;
  return true;
}

// The rectangle moved, not resized, into the plot as far as it fits.
CRect InsidePlot(CRect r, const CRect& plot) {
  if (r.right > plot.right) r.OffsetRect(plot.right - r.right, 0);
  if (r.left < plot.left) r.OffsetRect(plot.left - r.left, 0);
  if (r.bottom > plot.bottom) r.OffsetRect(0, plot.bottom - r.bottom);
  if (r.top < plot.top) r.OffsetRect(0, plot.top - r.top);
  return r;
}

long long Cost(const CRect& from, const CRect& to) {
  const long long dx = to.left - from.left, dy = (to.top - from.top) * kUpDownCost;
  return dx * dx + dy * dy;
}

// Every free place touches, across and up or down, a placed text, the plot's edge or its own
// wanted line: slid left and then up as far as it goes, a free place ends at such a corner. So
// the nearest free place is among these.
CRect NearestFreePlace(const CRect& wanted, const std::vector<CRect>& placed, const CRect& plot) {
  constexpr int g = GraphLabelLayout::GAP;
  const int w = wanted.Width(), h = wanted.Height();
  std::vector<int> lefts = {wanted.left, plot.left, plot.right - w};
  std::vector<int> tops = {wanted.top, plot.top, plot.bottom - h};
  for (const CRect& p : placed) {
    lefts.insert(lefts.end(), {p.right + g, p.left - g - w});
    tops.insert(tops.end(), {p.bottom + g, p.top - g - h});
  }
  CRect best = InsidePlot(wanted, plot);
  long long bestCost = std::numeric_limits<long long>::max();
  for (int top : tops)
    for (int left : lefts) {
      const CRect candidate = InsidePlot(CRect(left, top, left + w, top + h), plot);
      const long long cost = Cost(wanted, candidate);
      if (cost < bestCost && IsFree(candidate, placed)) {
        best = candidate;
        bestCost = cost;
      }
    }
  return best;
}

}  // namespace

std::vector<CRect> GraphLabelLayout::Place(const std::vector<CRect>& wanted, const CRect& plot) {
  return Place(wanted, plot, {});
}

std::vector<CRect> GraphLabelLayout::Place(const std::vector<CRect>& wanted, const CRect& plot,
                                           const std::vector<CRect>& taken) {
  std::vector<CRect> placed = taken;
  placed.reserve(taken.size() + wanted.size());
  for (const CRect& text : wanted) {
    const CRect inside = InsidePlot(text, plot);
    placed.push_back(IsFree(inside, placed) ? inside : NearestFreePlace(text, placed, plot));
  }
  return std::vector<CRect>(placed.begin() + static_cast<std::ptrdiff_t>(taken.size()), placed.end());
}
