// The placing of the response graph's texts: a text keeps the place it asks for unless an earlier
// one holds it, and then takes the nearest free place in the plot, never covering another.
#include <gtest/gtest.h>

#include <vector>

#include "eq/GraphLabelLayout.h"

namespace {

const CRect kPlot(35, 10, 708, 304);

CRect At(int left, int top, int width, int height = 14) { return CRect(left, top, left + width, top + height); }

bool Apart(const CRect& a, const CRect& b) {
  constexpr int g = GraphLabelLayout::GAP;
  return a.right + g <= b.left || b.right + g <= a.left || a.bottom + g <= b.top || b.bottom + g <= a.top;
}

void ExpectNoneCoversAnother(const std::vector<CRect>& placed) {
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(placed[i].left >= kPlot.left && placed[i].right <= kPlot.right && placed[i].top >= kPlot.top &&
                placed[i].bottom <= kPlot.bottom)
        << "text " << i << " leaves the plot";
    for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_TRUE(Apart(placed[i], placed[j])) << i << " and " << j;
  }
}

TEST(GraphLabelLayout, TextsThatStandApartKeepTheirPlacesAndOneLeavingThePlotComesBackIntoIt) {
  const std::vector<CRect> wanted = {At(100, 100, 8), At(200, 100, 8), At(100, 125, 120), At(690, 50, 30),
                                     At(300, 300, 40)};
  const std::vector<CRect> placed = GraphLabelLayout::Place(wanted, kPlot);
  ASSERT_EQ(placed.size(), wanted.size());
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(placed[i], wanted[i]) << i;
  EXPECT_EQ(placed[3], At(708 - 30, 50, 30));
  EXPECT_EQ(placed[4], At(300, 304 - 14, 40));
}

// A later text gives way to an earlier one, the same size, sliding along its row when it can.
TEST(GraphLabelLayout, ALaterTextSlidesAlongItsRowPastAnEarlierOne) {
  const std::vector<CRect> placed = GraphLabelLayout::Place({At(200, 100, 8), At(196, 100, 8)}, kPlot);
  EXPECT_EQ(placed[0], At(200, 100, 8));
  EXPECT_EQ(placed[1].top, 100);
  EXPECT_EQ(placed[1].Width(), 8);
  EXPECT_EQ(placed[1].Height(), 14);
  ExpectNoneCoversAnother(placed);
}

TEST(GraphLabelLayout, CrowdedTextsNeverCoverOneAnother) {
  struct Case {
    const char* what;
    std::vector<CRect> wanted;
  };
  std::vector<Case> cases = {
      // the readout of band 1 at 55 Hz asks for the row of band 2's number
      {"readout into a number", {At(120, 100, 8), At(160, 125, 8), At(120, 125, 110)}},
      {"nine numbers on one point", {}},
      {"numbers and tags in the right corner", {At(692, 100, 16), At(692, 100, 8), At(682, 102, 18), At(682, 124, 18),
                                                At(563, 125, 120), At(648, 125, 60)}},
      {"numbers and tags in the left corner",
       {At(35, 100, 8), At(35, 100, 8), At(35, 102, 18), At(35, 112, 18), At(35, 125, 120), At(35, 125, 60)}},
      {"a readout at the bottom edge", {At(300, 290, 8), At(300, 315, 120), At(330, 290, 8)}},
      {"texts wider than the room beside them", {At(35, 10, 673), At(35, 10, 200), At(400, 10, 300)}},
  };
  for (int i = 0; i < 9; ++i) cases[1].wanted.push_back(At(300, 100, 8));
  cases[1].wanted.push_back(At(300, 125, 120));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CRect> placed = GraphLabelLayout::Place(c.wanted, kPlot);
    ASSERT_EQ(placed.size(), c.wanted.size());
    EXPECT_EQ(placed[0], c.wanted[0]) << "the first text keeps its place";
    for (size_t k = 0; k < placed.size(); ++k) EXPECT_EQ(placed[k].Size(), c.wanted[k].Size()) << k;
    ExpectNoneCoversAnother(placed);
  }
}

// Rectangles already standing (the handles painted over the texts) stay where they are, get no
// place of their own, and no text is put under one.
TEST(GraphLabelLayout, TextsKeepOffRectanglesAlreadyStanding) {
  const std::vector<CRect> taken = {At(150, 105, 8, 8), At(180, 105, 8, 8)};
  const std::vector<CRect> placed = GraphLabelLayout::Place({At(140, 104, 110), At(400, 100, 8)}, kPlot, taken);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].Size(), At(140, 104, 110).Size());
  EXPECT_EQ(placed[1], At(400, 100, 8));
  std::vector<CRect> all = taken;
  all.insert(all.end(), placed.begin(), placed.end());
  ExpectNoneCoversAnother(all);
}

TEST(GraphLabelLayout, NoTextsNoPlaces) { EXPECT_TRUE(GraphLabelLayout::Place({}, kPlot).empty()); }

}  // namespace
