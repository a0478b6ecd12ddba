#include "eq/GraphPainter.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "eq/GraphLabelLayout.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "platform/ui/WinDefs.h"

namespace {

constexpr int kLabelLeft = 6;
constexpr int kTextDrop = 25;          // labels hang this far below their marker
constexpr int kValuesWidth = 145;
constexpr int kPassTextWidth = 60;
constexpr int kPassTextWidthAtLeftEdge = 25;
constexpr int kLowPassTextWidthAtLeftEdge = 45;
constexpr int kTagWidening = 10;
constexpr int kTagGap = 5;
constexpr int kGridRows = 12;

bool AtLeftEdge(const CFilter& filter) { return filter.GetShownFreq() == CFilter::MIN_FREQ; }
bool IsShelf(int type) { return type == CFilter::TYPE_LOW_SHELF || type == CFilter::TYPE_HIGH_SHELF; }

// The plot is painted clipped to itself, and a marker at 20 Hz stands half outside it: a band's
// number is placed in the part of its marker inside the plot, so every alignment shows it.
CRect InsidePlot(const CRect& marker) {
  return CRect(std::max(marker.left, GRAPH_PLOT_LEFT), marker.top, marker.right, marker.bottom);
}

CRect Dropped(const CRect& marker) {
  CRect r = InsidePlot(marker);
  r.OffsetRect(0, kTextDrop);
  return r;
}

// A text of the plot: what it says, and the rectangle and alignment the view's rules give it.
struct PlotText {
  CString text;
  CRect box;
  UINT format;
  bool passFilter;   // drawn with the pass filters, else with the bands
  int precedence;    // lower keeps its place first
};

// Which text keeps its place when two ask for one: a number marks its point, the chosen band's
// above all; a tag marks its filter's point; a readout can stand anywhere near its band.
enum Precedence { kChosenNumber, kNumber, kTag, kReadout };

void AddBandTexts(std::vector<PlotText>& texts, const GraphScene& scene) {
  const CRect& g = scene.graph;
  const bool input = scene.kind == GraphViewKind::Input;
  for (int i = 0; i < scene.channel.bandCount; ++i) {
    const CFilter* filter = scene.channel.eq->GetAt(i);
    if (!filter) continue;
    const CRect& m = filter->m_rcMarker;
    const bool atRight = m.right >= g.right;
    const bool atLeft = AtLeftEdge(*filter);
    UINT format = GraphPainter::TEXT_LEFT;
    if (input && !atRight) format = atLeft ? GraphPainter::TEXT_RIGHT : GraphPainter::TEXT_CENTRE;
    const bool chosen = i == scene.selBand;
    texts.push_back({CString::Formatted("%d", i + 1), InsidePlot(m), format, false, chosen ? kChosenNumber : kNumber});
    if (!chosen) continue;
    CRect r = Dropped(m);
    r.right = m.right + kValuesWidth;
    if (r.right > g.right && !atLeft) {
      r.right = g.right;
      r.left = g.right - kValuesWidth;
    }
    texts.push_back({GraphPainter::ValuesText(*filter), r, GraphPainter::TEXT_LEFT, false, kReadout});
  }
}

void AddPassFilterTexts(std::vector<PlotText>& texts, const GraphScene& scene, int index) {
  const CFilter* filter = scene.channel.eq->GetAt(index);
  if (!filter || !filter->IsShown()) return;
  const bool output = scene.kind == GraphViewKind::Output;
  const bool highPass = index == scene.channel.hpfIndex;
  const CRect& m = filter->m_rcMarker;
  const CRect& g = scene.graph;
  const int freq = filter->GetShownFreq();

  CRect r1 = Dropped(m);
  if (freq <= CFilter::MIN_FREQ) {
    r1.right = m.right + (!highPass && !output ? kLowPassTextWidthAtLeftEdge : kPassTextWidthAtLeftEdge);
  } else if (m.right + kPassTextWidth > g.right) {
    r1.right = g.right;
    r1.left = g.right - kPassTextWidth;
  } else {
    r1.right = m.right + kPassTextWidth;
  }

  CRect tag = m;
  UINT format = GraphPainter::TEXT_LEFT;
  if (freq <= CFilter::MIN_FREQ) {
    format = GraphPainter::TEXT_RIGHT;
    if (!output) tag.right += kTagWidening;
  } else if (freq >= CFilter::MAX_FREQ) {
    if (!output) tag.left -= kTagWidening;
  } else if (!output) {
    if (highPass)
      format = GraphPainter::TEXT_RIGHT;
    else
      tag.right = r1.right + kTagGap;
  }
  const char* name = output ? (highPass ? "H" : "L") : (highPass ? "LC" : "HC");
  texts.push_back({name, tag, format, true, kTag});
  if (scene.selBand == index) texts.push_back({CString::Formatted("%dHz", freq), r1, GraphPainter::TEXT_LEFT, true, kReadout});
}

// The chosen parametric band's bandwidth handles, where they are painted (over the texts).
std::vector<CRect> PaintedHandles(const GraphScene& scene) {
  const CFilter* f = scene.selFilter;
  if (scene.channel.eqLocked || !f || f->GetType() != CFilter::TYPE_PEQ) return {};
  return {f->m_rcLowHandle, f->m_rcHighHandle};
}

// Where the text's letters stand in its rectangle: top-aligned, across as its format says.
CRect LettersIn(const CRect& box, CSize size, UINT format) {
  int left = box.left;
  if (format & DT_CENTER)
    left += (box.Width() - size.cx) / 2;
  else if (format & DT_RIGHT)
    left = box.right - size.cx;
  return CRect(left, box.top, left + size.cx, box.top + size.cy);
}

// The texts the locks leave, each in the place it stands in: the letters' own extent, moved off
// any text that keeps its place before it.
std::vector<PlotText> PlacedTexts(GraphCanvas& canvas, const GraphScene& scene) {
  std::vector<PlotText> texts;
  if (!scene.channel.eqLocked) AddBandTexts(texts, scene);
  if (!scene.channel.cutLocked) {
    AddPassFilterTexts(texts, scene, scene.channel.hpfIndex);
    AddPassFilterTexts(texts, scene, scene.channel.lpfIndex);
  }
  std::stable_sort(texts.begin(), texts.end(),
                   [](const PlotText& a, const PlotText& b) { return a.precedence < b.precedence; });
  std::vector<CRect> wanted;
  for (const PlotText& t : texts) wanted.push_back(LettersIn(t.box, canvas.TextExtent(t.text), t.format));
  // Numbers and tags mark their points and stay there; a readout also keeps off the handles,
  // which would cover its letters.
  const auto firstReadout = static_cast<std::ptrdiff_t>(
      std::find_if(texts.begin(), texts.end(), [](const PlotText& t) { return t.precedence == kReadout; }) - texts.begin());
  std::vector<CRect> places =
      GraphLabelLayout::Place(std::vector<CRect>(wanted.begin(), wanted.begin() + firstReadout), scene.graph);
  std::vector<CRect> taken = places;
  for (const CRect& handle : PaintedHandles(scene)) taken.push_back(handle);
  const std::vector<CRect> readouts =
      GraphLabelLayout::Place(std::vector<CRect>(wanted.begin() + firstReadout, wanted.end()), scene.graph, taken);
  places.insert(places.end(), readouts.begin(), readouts.end());
  for (size_t i = 0; i < texts.size(); ++i) texts[i].box = places[i];
  return texts;
}

void PaintTexts(GraphCanvas& canvas, const std::vector<PlotText>& texts, bool passFilters) {
  // A box fits its letters exactly; a glyph's edge a pixel past its advance is not cut off.
  for (const PlotText& t : texts)
    if (t.passFilter == passFilters) canvas.Text(t.text, t.box, t.format | DT_NOCLIP, GraphPainter::WHITE);
}

}  // namespace

void GraphPainter::PaintFrame(GraphCanvas& canvas, const CRect& client, const CRect& graph) {
  canvas.Rectangle(client, FRAME_GREY, BLACK);
  const int h = graph.Height(), w = graph.Width();
  const int row = h / 12, third = w / 3;
  struct Place {
    const char* text;
    int x, y;
  };
  const Place labels[] = {
      {"+20", kLabelLeft, client.top + 5}, {"+10", kLabelLeft, row * 2 + 3}, {"0dB", kLabelLeft, row * 4 + 3},
      {"-10", kLabelLeft, row * 6 + 5},    {"-20", kLabelLeft, row * 8 + 9}, {"-30", kLabelLeft, row * 10 + 9},
      {"-40", kLabelLeft, h},              {"20", 30, graph.bottom},         {"50", third - 100, graph.bottom},
      {"100", third - 39, graph.bottom},   {"200", third + 22, graph.bottom}, {"500", third * 2 - 104, graph.bottom},
      {"1K", third * 2 - 35, graph.bottom}, {"2K", third * 2 + 27, graph.bottom}, {"5K", w - 104, graph.bottom},
      {"10K", w - 42, graph.bottom},       {"20K", w + 15, graph.bottom},
  };
  for (const Place& p : labels) canvas.Label(p.x, p.y, p.text, FRAME_GREY, BLACK);
}

void GraphPainter::PaintView(GraphCanvas& canvas, const GraphScene& scene) {
  canvas.Rectangle(scene.graph, PLOT_GREEN, BLACK);
  if (scene.fill) canvas.Polygon(scene.fillPolygon, GraphScene::FILL_POINTS, FILL_BLUE_GREY);
  PaintGrid(canvas, scene);
  if (scene.gridOnly) return;
  for (const GraphCurve& curve : scene.curves) canvas.Curve(curve.points, FREQ_POINTS, curve.colour);
  if (!scene.channel.eq) return;
  const std::vector<PlotText> texts = PlacedTexts(canvas, scene);
  const bool handlesLast = scene.kind == GraphViewKind::Effect;
  if (!scene.channel.eqLocked) {
    PaintTexts(canvas, texts, false);
    if (!handlesLast) PaintHandles(canvas, scene);
  }
  if (!scene.channel.cutLocked) PaintTexts(canvas, texts, true);
  if (!scene.channel.eqLocked && handlesLast) PaintHandles(canvas, scene);
}

void GraphPainter::PaintGrid(GraphCanvas& canvas, const GraphScene& scene) {
  const CRect& g = scene.graph;
  // The 20 Hz position is the plot's own frame.
  if (scene.gridX)
    for (int i = 1; i < GraphScene::GRID_POSITIONS; ++i)
      canvas.Line(CPoint(scene.gridX[i], g.top), CPoint(scene.gridX[i], g.bottom), GRID_GREEN);
  const double rowHeight = g.Height() / static_cast<double>(kGridRows);
  for (int j = 1; j <= kGridRows; ++j) {
    const int y = g.top + static_cast<int>(rowHeight * j);
    canvas.Line(CPoint(g.left, y), CPoint(g.right, y), GRID_GREEN);
  }
}

CString GraphPainter::ValuesText(const CFilter& filter) {
  const int freq = filter.GetShownFreq();
  const double gain = filter.GetShownGain();
  if (IsShelf(filter.GetType())) return CString::Formatted("%dHz %.1fdB", freq, gain);
  return CString::Formatted("%dHz %.1fdB %0.2f", freq, gain, filter.GetShownBandwidth());
}

void GraphPainter::PaintHandles(GraphCanvas& canvas, const GraphScene& scene) {
  const CFilter* f = scene.selFilter;
  if (!f || f->GetType() != CFilter::TYPE_PEQ) return;
  canvas.Rectangle(f->m_rcLowHandle, scene.handleColour, FILL_BLUE_GREY);
  canvas.Rectangle(f->m_rcHighHandle, scene.handleColour, FILL_BLUE_GREY);
}
