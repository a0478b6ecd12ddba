// What a band dragged on the graph gives the same band of a linked output and of the partner
// input, when the two bands differ before the drag (as after a load).
#include <gtest/gtest.h>

#include <string>

#include "eq/DraggedBandCopy.h"
#include "model/Filter.h"

namespace {

// The state a band has before the drag: a gain index and the two ways it can be held at 0 dB.
struct GainState {
  int gainIndex;
  bool flat, bypass;   // the band's own bypass button; its channel's all-bypass
};

// Flat and bypass are set only when true, so a fresh CFilter keeps its defaults in the false
// cases.
void Give(CFilter& band, const GainState& s) {
  band.SetGainIndex(s.gainIndex);
  if (s.flat) band.SetFlat(TRUE);
  if (s.bypass) band.SetBypass(TRUE);
}

// The expected follower state after the copy. Bypass is kept separately for each follower kind
// because the third case gives a different result for the output and for the input.
struct Case {
  const char* name;
  GainState dragged, linked;
  double gain;
  bool flat;
  bool outputBypass, inputBypass;
};

const Case kCases[] = {
    {"a band flat by its button gives 0 dB, not the gain it keeps", {360, true, false}, {330, false, false},
     0.0, true, false, false},
    {"a band under its channel's all-bypass gives 0 dB", {360, false, true}, {330, false, false},
     0.0, true, false, false},
    {"a flat band leaves the output's all-bypass and releases the input's", {300, false, false},
     {330, false, true}, 0.0, true, true, false},
    {"a gain brings a band held flat back", {360, false, false}, {330, true, false}, 6.0, false, false, false},
};

TEST(DraggedBandCopy, EachFollowerTakesFrequencyBandwidthAndGainAndKeepsItsOwnShape) {
  struct Copy {
    const char* name;
    void (*copy)(const CFilter&, CFilter&);
    // A member pointer that picks which expected bypass field, outputBypass or inputBypass,
    // applies to this follower.
    bool Case::*bypass;
  };
  const Copy copies[] = {{"linked output", &CopyDraggedBandToLinkedOutput, &Case::outputBypass},
                         {"partner input", &CopyDraggedBandToPartnerInput, &Case::inputBypass}};
  for (const Copy& copy : copies)
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(copy.name) + ": " + c.name);
      CFilter dragged, linked;
      dragged.SetFreq(2000);
      dragged.SetBandwidthIndex(150);
      Give(dragged, c.dragged);
      // The follower gets a type, slope and kind unlike the dragged band's, so the test can check
      // that the copy leaves them alone.
      linked.SetType(CFilter::TYPE_HIGH_SHELF);
      linked.SetSlope(1);
      linked.SetKind(CFilter::KIND_BESSEL);
      linked.SetFreq(100);
      linked.SetBandwidthIndex(40);
      Give(linked, c.linked);
      // Clears the change flag, so IsChanged afterwards shows that the copy marked the band.
      linked.SetAllChanged(FALSE);

      copy.copy(dragged, linked);
      EXPECT_EQ(linked.GetFreq(), 2000);
      EXPECT_EQ(linked.GetBandwidthIndex(), 150);
      EXPECT_DOUBLE_EQ(linked.GetGain(), c.gain);
      EXPECT_EQ(linked.IsFlat() != FALSE, c.flat);
      EXPECT_EQ(linked.IsBypass() != FALSE, c.*copy.bypass);
      EXPECT_EQ(linked.GetType(), CFilter::TYPE_HIGH_SHELF);
      EXPECT_EQ(linked.GetSlope(), 1);
      EXPECT_EQ(linked.GetKind(), CFilter::KIND_BESSEL);
      EXPECT_TRUE(linked.IsChanged());
    }
}

}  // namespace
