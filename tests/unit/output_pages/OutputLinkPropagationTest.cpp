// Copying an output edit to its link group, over eight real outputs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "pages/OutputLinkPropagation.h"

namespace {

// Builds eight real outputs from a CKTV_OutRoute and points link at them, each alone in the group
// numbered by its index. All dirty flags are then cleared, so a test sees only the flags its
// propagation sets.
class OutputLinkPropagationTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The channels are built first so the pointers copied into link refer to existing outputs.
    route.BuildChannels();
    for (int j = 0; j < OUTPUT_COUNT; ++j) {
      link.outputs[static_cast<size_t>(j)] = route.GetOutput(j);
      link.groups[static_cast<size_t>(j)] = j;
    }
    // Flags are cleared last so that AnyFlag reflects only what happens after setup.
    ClearFlags();
  }
  // Resets the main, mix and limiter dirty flags of every output. It is used again after a source
  // edit so the source stays unflagged.
  void ClearFlags() {
    for (int j = 0; j < OUTPUT_COUNT; ++j) {
      CKTV_OutData* o = route.GetOutput(j);
      o->SetMainDirty(FALSE);
      o->SetMixDirty(FALSE);
      o->SetLimiterDirty(FALSE);
    }
  }
  // Only the listed outputs are moved. Because SetUp numbers groups by index, Group({0, 3}, 1)
  // also leaves output 1 in group 1.
  void Group(std::initializer_list<int> members, int group) {
    for (int j : members) link.groups[static_cast<size_t>(j)] = group;
  }
  CKTV_OutData& Out(int j) { return *route.GetOutput(j); }
  // True when any of the three dirty flags is set, which is how the tests tell a touched output
  // from an untouched one.
  bool AnyFlag(int j) { return Out(j).IsMainDirty() || Out(j).IsMixDirty() || Out(j).IsLimiterDirty(); }

  CKTV_OutRoute route;
  OutputLinkGroups link;
};

// One plain edit kind. set writes a distinctive value into an output, and get reads it back as an
// int so every case compares the same way.
struct PlainCase {
  const char* name;
  OutputLinkEdit edit;
  std::function<void(CKTV_OutData&)> set;
  std::function<int(const CKTV_OutData&)> get;
};

TEST_F(OutputLinkPropagationTest, EveryPlainValueReachesTheGroupAndNoOtherOutput) {
  // The volume-and-mute case folds both values into one number, volume times ten plus mute, so
  // volume 12 with mute on reads as 121.
  const std::vector<PlainCase> cases = {
      {"effect ratio", OutputLinkEdit::EffectRatio, [](CKTV_OutData& o) { o.SetEffectRatio(70); },
       [](const CKTV_OutData& o) { return int(o.GetEffectRatio()); }},
      {"polarity", OutputLinkEdit::Polarity, [](CKTV_OutData& o) { o.SetPolarity(1); },
       [](const CKTV_OutData& o) { return int(o.GetPolarity()); }},
      {"delay", OutputLinkEdit::Delay, [](CKTV_OutData& o) { o.SetDelay(102); },
       [](const CKTV_OutData& o) { return int(o.GetDelay()); }},
      {"mic level", OutputLinkEdit::MicLevel, [](CKTV_OutData& o) { o.SetMicLevel(33); },
       [](const CKTV_OutData& o) { return int(o.GetMicLevel()); }},
      {"effect level", OutputLinkEdit::EffectLevel, [](CKTV_OutData& o) { o.SetEffectLevel(34); },
       [](const CKTV_OutData& o) { return int(o.GetEffectLevel()); }},
      {"music level", OutputLinkEdit::MusicLevel, [](CKTV_OutData& o) { o.SetMusicLevel(35); },
       [](const CKTV_OutData& o) { return int(o.GetMusicLevel()); }},
      {"mic mute", OutputLinkEdit::MicMute, [](CKTV_OutData& o) { o.SetMicMute(TRUE); },
       [](const CKTV_OutData& o) { return int(o.IsMicMuted()); }},
      {"effect mute", OutputLinkEdit::EffectMute, [](CKTV_OutData& o) { o.SetEffectMute(TRUE); },
       [](const CKTV_OutData& o) { return int(o.IsEffectMuted()); }},
      {"music mute", OutputLinkEdit::MusicMute, [](CKTV_OutData& o) { o.SetMusicMute(TRUE); },
       [](const CKTV_OutData& o) { return int(o.IsMusicMuted()); }},
      {"mic polarity", OutputLinkEdit::MicPolarity, [](CKTV_OutData& o) { o.SetMicPolarity(1); },
       [](const CKTV_OutData& o) { return int(o.GetMicPolarity()); }},
      {"effect polarity", OutputLinkEdit::EffectPolarity, [](CKTV_OutData& o) { o.SetEffectPolarity(1); },
       [](const CKTV_OutData& o) { return int(o.GetEffectPolarity()); }},
      {"music polarity", OutputLinkEdit::MusicPolarity, [](CKTV_OutData& o) { o.SetMusicPolarity(1); },
       [](const CKTV_OutData& o) { return int(o.GetMusicPolarity()); }},
      {"volume and mute", OutputLinkEdit::VolumeAndMute, [](CKTV_OutData& o) { o.SetVolume(12); o.SetMute(TRUE); },
       [](const CKTV_OutData& o) { return int(o.GetVolume()) * 10 + int(o.IsMuted()); }},
      {"threshold", OutputLinkEdit::Threshold, [](CKTV_OutData& o) { o.SetThreshold(176); },
       [](const CKTV_OutData& o) { return int(o.GetThreshold()); }},
  };
  // Outputs 0, 1 and 5 share group 0; output 2 stays alone.
  for (const PlainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs only once per TEST_F on its own, so each case calls it again to reset the values,
    // groups and flags left by the previous case.
    SetUp();
    Group({0, 1, 5}, 0);
    // Output 2's value is read before the edit so the test can show that an output outside the
    // group keeps it.
    const int before = c.get(Out(2));
    c.set(Out(0));
    // Flags are cleared after the source is written, so the final loop can prove that propagation
    // flags only the targets and never the source.
    ClearFlags();
    link.source = 0;
    // The result lists the changed members in ascending order without the source.
    EXPECT_EQ(PropagateOutputEdit(c.edit, link), (std::vector<int>{1, 5}));
    EXPECT_EQ(c.get(Out(1)), c.get(Out(0)));
    EXPECT_EQ(c.get(Out(5)), c.get(Out(0)));
    EXPECT_EQ(c.get(Out(2)), before);
    EXPECT_TRUE(AnyFlag(1) && AnyFlag(5));
    // Outputs 3, 4, 6 and 7 each sit alone in their own groups, and 0 is the source, so none of
    // them may be flagged.
    for (int j : {0, 2, 3, 4, 6, 7}) EXPECT_FALSE(AnyFlag(j)) << j;
  }
}

// Output 2 is alone in group 2, so the result is empty and every other output keeps its delay of
// 0.
TEST_F(OutputLinkPropagationTest, AnOutputAloneInItsGroupOrNoSourceChangesNothing) {
  Out(2).SetDelay(40);
  link.source = 2;
  EXPECT_TRUE(PropagateOutputEdit(OutputLinkEdit::Delay, link).empty());
  for (int j = 0; j < OUTPUT_COUNT; ++j)
    if (j != 2) {
      EXPECT_EQ(Out(j).GetDelay(), 0) << j;
    }
  // Sources outside the output range, such as -1 and 8, give an empty result.
  for (int source : {-1, 8}) {
    link.source = source;
    EXPECT_TRUE(PropagateOutputEdit(OutputLinkEdit::Delay, link).empty());
  }
  link.source = 0;
  // With output 1's pointer null and grouped with 0, the result is empty, so a null member is not
  // counted as changed.
  link.outputs[1] = nullptr;
  Group({0, 1}, 0);
  EXPECT_TRUE(PropagateOutputEdit(OutputLinkEdit::Delay, link).empty());
}

// Group 1 here also holds output 1 from SetUp. A source music level of 0 sets the music mute on
// output 3 and leaves its mic mute alone. A nonzero level, 60, is copied and clears that mute.
TEST_F(OutputLinkPropagationTest, AMixLevelOfZeroMutesThatSourceOnTheLinkedOutput) {
  Group({0, 3}, 1);
  link.source = 0;
  Out(0).SetMusicLevel(0);
  PropagateOutputEdit(OutputLinkEdit::MusicLevel, link);
  EXPECT_TRUE(Out(3).IsMusicMuted());
  EXPECT_FALSE(Out(3).IsMicMuted());
  Out(0).SetMusicLevel(60);
  PropagateOutputEdit(OutputLinkEdit::MusicLevel, link);
  EXPECT_EQ(Out(3).GetMusicLevel(), 60);
  EXPECT_FALSE(Out(3).IsMusicMuted());
}

// The subwoofer (index 7) in a group with output 1 (index 0).
TEST_F(OutputLinkPropagationTest, WithTheLimitOffTheSubwooferKeepsItsOwnFiltersApart) {
  // With the limit off, the subwoofer's copied frequency is compared with its other filter.
  // Copying a high-pass of 1000 gives it 200, its own low-pass. Copying a low-pass of 100 gives it
  // 150, its own high-pass.
  Group({0, 7}, 0);
  link.source = 0;
  link.subLpfLimitOn = false;
  Out(7).GetLPF()->SetFreq(200);
  Out(0).GetHPF()->SetFreq(1000);
  // The subwoofer is still listed as changed, though it took 200 rather than the copied 1000.
  EXPECT_EQ(PropagateOutputEdit(OutputLinkEdit::HighPassFreq, link), std::vector<int>{7});
  EXPECT_EQ(Out(7).GetHPF()->GetFreq(), 200);

  Out(7).GetHPF()->SetFreq(150);
  Out(0).GetLPF()->SetFreq(100);
  Out(0).GetHPF()->SetFreq(20);
  // The source's high-pass is lowered to 20 first, so the copied 100 is compared only with the
  // subwoofer's own high-pass of 150.
  PropagateOutputEdit(OutputLinkEdit::LowPassFreq, link);
  EXPECT_EQ(Out(7).GetLPF()->GetFreq(), 150);

  Out(0).GetLPF()->SetSlope(4);
  Out(0).GetHPF()->SetKind(CFilter::KIND_BESSEL);
  // Slope and kind edits have no such comparison and reach the subwoofer as they are.
  PropagateOutputEdit(OutputLinkEdit::LowPassSlope, link);
  PropagateOutputEdit(OutputLinkEdit::HighPassKind, link);
  EXPECT_EQ(Out(7).GetLPF()->GetSlope(), 4);
  EXPECT_EQ(Out(7).GetHPF()->GetKind(), CFilter::KIND_BESSEL);
}

// Output 4 is an ordinary member and output 7 is the subwoofer. With the limit on, each of the
// eight filter edits, typed or dragged, reaches only output 4.
TEST_F(OutputLinkPropagationTest, WithTheLimitOnEveryCrossoverEditLeavesTheSubwooferAlone) {
  Group({0, 4, 7}, 0);
  link.source = 0;
  link.subLpfLimitOn = true;
  // The subwoofer's frequencies are read before any edit, to show afterwards that none was copied.
  const int hpf = Out(7).GetHPF()->GetFreq(), lpf = Out(7).GetLPF()->GetFreq();
  Out(0).GetHPF()->SetFreq(80);
  Out(0).GetLPF()->SetFreq(9000);
  Out(0).GetHPF()->SetSlope(2);
  Out(0).GetLPF()->SetKind(CFilter::KIND_LINKWITZ_RILEY);
  for (OutputLinkEdit e : {OutputLinkEdit::HighPassFreq, OutputLinkEdit::LowPassFreq, OutputLinkEdit::HighPassSlope,
                           OutputLinkEdit::HighPassKind, OutputLinkEdit::LowPassSlope, OutputLinkEdit::LowPassKind,
                           OutputLinkEdit::HighPassDrag, OutputLinkEdit::LowPassDrag})
    EXPECT_EQ(PropagateOutputEdit(e, link), std::vector<int>{4});
  EXPECT_EQ(Out(7).GetHPF()->GetFreq(), hpf);
  EXPECT_EQ(Out(7).GetLPF()->GetFreq(), lpf);
  // The subwoofer keeps its high-pass slope of 0, though the source's slope of 2 reached output 4.
  EXPECT_EQ(Out(7).GetHPF()->GetSlope(), 0);
  EXPECT_EQ(Out(4).GetHPF()->GetFreq(), 80);
  EXPECT_EQ(Out(4).GetLPF()->GetFreq(), 9000);
  EXPECT_EQ(Out(4).GetHPF()->GetSlope(), 2);
  EXPECT_EQ(Out(4).GetLPF()->GetKind(), CFilter::KIND_LINKWITZ_RILEY);
  // Plain values still reach the subwoofer.
  Out(0).SetDelay(7);
  // With the limit on, a plain value such as delay still reaches both members.
  EXPECT_EQ(PropagateOutputEdit(OutputLinkEdit::Delay, link), (std::vector<int>{4, 7}));
}

// Outputs that differ before the edit, as after a load: output 2 (index 1) is an ordinary member,
// the subwoofer (index 7) is sub-limited with the limit off. Both hold the other filter of the
// edited one beyond the copied frequency.
TEST_F(OutputLinkPropagationTest, OnlyTheSubwooferComparesACopiedFrequencyWithItsOtherFilter) {
  // copied is the source's edited frequency and targetsOtherFilter is the targets' opposite
  // filter. The last two fields are what the ordinary output and the subwoofer end up with.
  struct Case {
    const char* name;
    OutputLinkEdit edit;
    int copied, targetsOtherFilter;
    int ordinaryTakes, subwooferTakes;
  };
  const Case cases[] = {
      {"high-pass typed", OutputLinkEdit::HighPassFreq, 1000, 500, 1000, 500},
      {"high-pass dragged", OutputLinkEdit::HighPassDrag, 1000, 500, 1000, 500},
      {"low-pass typed", OutputLinkEdit::LowPassFreq, 100, 300, 100, 300},
      {"low-pass dragged", OutputLinkEdit::LowPassDrag, 100, 300, 100, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh outputs and groups, so an earlier case's filters do not remain.
    SetUp();
    Group({0, 1, 7}, 0);
    link.source = 0;
    link.subLpfLimitOn = false;
    // highPass selects which filter the edit writes. edited returns that filter of an output and
    // other returns the opposite one.
    const bool highPass = c.edit == OutputLinkEdit::HighPassFreq || c.edit == OutputLinkEdit::HighPassDrag;
    auto edited = [highPass](CKTV_OutData& o) { return highPass ? o.GetHPF() : o.GetLPF(); };
    auto other = [highPass](CKTV_OutData& o) { return highPass ? o.GetLPF() : o.GetHPF(); };
    // Both targets hold their opposite filter beyond the copied value: a low-pass of 500 under a
    // copied high-pass of 1000, or a high-pass of 300 over a copied low-pass of 100.
    for (int j : {1, 7}) other(Out(j))->SetFreq(c.targetsOtherFilter);
    edited(Out(0))->SetFreq(c.copied);
    // The ordinary target's changed mark is cleared first, so the final check shows that
    // propagation set it.
    edited(Out(1))->SetAllChanged(FALSE);
    EXPECT_EQ(PropagateOutputEdit(c.edit, link), (std::vector<int>{1, 7}));
    // The ordinary output takes the copied frequency even across its other filter. Only the
    // subwoofer takes its other filter's frequency instead.
    EXPECT_EQ(edited(Out(1))->GetFreq(), c.ordinaryTakes);
    EXPECT_EQ(edited(Out(7))->GetFreq(), c.subwooferTakes);
    // The crossed filter of the ordinary output keeps its own frequency.
    EXPECT_EQ(other(Out(1))->GetFreq(), c.targetsOtherFilter);
    EXPECT_TRUE(edited(Out(1))->IsChanged());
  }
}

TEST_F(OutputLinkPropagationTest, ADragCopiesFrequencySlopeAndKindTogether) {
  // Output 3 is already in group 3 from SetUp; output 6 joins it.
  Group({3, 6}, 3);
  link.source = 3;
  CFilter& lpf = *Out(3).GetLPF();
  lpf.SetFreq(4000);
  lpf.SetSlope(6);
  lpf.SetKind(CFilter::KIND_BESSEL);
  // The target's high-pass slope is read beforehand to show that a low-pass drag leaves the other
  // filter alone.
  const int hpfSlope = Out(6).GetHPF()->GetSlope();
  EXPECT_EQ(PropagateOutputEdit(OutputLinkEdit::LowPassDrag, link), std::vector<int>{6});
  EXPECT_EQ(Out(6).GetLPF()->GetFreq(), 4000);
  EXPECT_EQ(Out(6).GetLPF()->GetSlope(), 6);
  EXPECT_EQ(Out(6).GetLPF()->GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(Out(6).GetHPF()->GetSlope(), hpfSlope);
  // A typed frequency copies the frequency alone.
  lpf.SetFreq(3000);
  lpf.SetSlope(1);
  // A typed low-pass frequency copies 3000 but leaves the target's slope at 6 from the drag, not
  // the source's 1.
  PropagateOutputEdit(OutputLinkEdit::LowPassFreq, link);
  EXPECT_EQ(Out(6).GetLPF()->GetFreq(), 3000);
  EXPECT_EQ(Out(6).GetLPF()->GetSlope(), 6);
}

}  // namespace
