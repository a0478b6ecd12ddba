// A band's settings, setters and their side effects, the change flag and the octave stepping of a
// pass filter's sent frequency.
#include "model/Filter.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// A high-pass or low-pass as the band set builds it: stepped mode, frequency given, not changed.
void MakePassFilter(CFilter& f, int type, int hz) {
  f.SetDirectMode(FALSE);
  f.SetType(type);
  f.SetFreqNow(hz);
}

}  // namespace

TEST(Filter, NewBandIsA1kHzFlatPeq) {
  const CFilter f;
  EXPECT_EQ(f.GetType(), CFilter::TYPE_PEQ);
  EXPECT_EQ(f.GetFreq(), 1000);
  EXPECT_EQ(f.GetFrequency(), 1000);
  EXPECT_EQ(f.GetSentFreq(), 20);
  EXPECT_EQ(f.GetGain(), 0.0);
  EXPECT_TRUE(f.IsFlat());
  EXPECT_EQ(f.GetBandwidth(), 0.3);
  EXPECT_EQ(f.GetBandwidthIndex(), 25);
  EXPECT_EQ(f.QText(), "4.800");
  EXPECT_EQ(f.GetKind(), CFilter::KIND_BUTTERWORTH);
  EXPECT_EQ(f.GetSlope(), 0);
  EXPECT_EQ(f.GetSlot(), 0);
  EXPECT_TRUE(f.GetDirectMode());
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(f.IsChanged());
  EXPECT_FALSE(f.IsSubLimited());
  EXPECT_EQ(f.GetGainIndex(), 300);
  for (int i = 0; i < FREQ_POINTS; ++i) EXPECT_EQ(f.GetResponse()[i], 0.0);
}

TEST(Filter, GainIndexSetsAndClearsFlatAndBypass) {
  CFilter f;
  f.SetGainIndex(360);
  EXPECT_DOUBLE_EQ(f.GetGain(), 6.0);
  EXPECT_FALSE(f.IsFlat());
  f.SetBypass(TRUE);
  EXPECT_TRUE(f.IsFlat());
  EXPECT_EQ(f.GetGainIndex(), 300);   // a bypassed band at +6 dB sends 0 dB
  f.SetGainIndex(301);
  EXPECT_NEAR(f.GetGain(), 0.1, 1e-12);
  EXPECT_FALSE(f.IsFlat());
  EXPECT_FALSE(f.IsBypass());
  EXPECT_EQ(f.GetGainIndex(), 301);
  f.SetGainIndex(300);
  EXPECT_EQ(f.GetGain(), 0.0);
  EXPECT_TRUE(f.IsFlat());
  EXPECT_TRUE(f.IsChanged());
}

TEST(Filter, GainAndBandwidthIndicesStayInsideTheirTables) {
  const struct { double gain; int index; } gains[] = {
      {-30.0, 0}, {15.0, 450}, {-0.5, 295}, {0.04, 300}, {0.05, 301}, {-40.0, 0}, {99.0, 450},
      {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : gains) {
    CFilter f;
    f.SetGainIndex(301);
    f.SetGain(c.gain);
    EXPECT_EQ(f.GetGainIndex(), c.index) << c.gain;
  }
  const struct { double octaves; int index; } widths[] = {
      {0.05, 0}, {0.09, 4}, {0.3, 25}, {1.0, 95}, {3.0, 295}, {0.0, 0}, {-2.0, 0}, {7.0, 295},
      {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : widths) {
    CFilter f;
    f.SetBandwidth(c.octaves);
    EXPECT_EQ(f.GetBandwidthIndex(), c.index) << c.octaves;
    EXPECT_FALSE(f.QText().IsEmpty());
  }
  for (int i = 0; i < BANDWIDTH_STEPS; ++i) {
    CFilter f;
    f.SetBandwidthIndex(i);
    EXPECT_EQ(f.GetBandwidthIndex(), i);
  }
  for (int i = 0; i < CFilter::GAIN_STEPS; ++i) {
    CFilter f;
    f.SetGainIndex(i);
    EXPECT_EQ(f.GetGainIndex(), i);
  }
}

TEST(Filter, SettersRaiseTheChangeFlag) {
  const std::vector<void (*)(CFilter&)> setters = {
      [](CFilter& f) { f.SetFreq(1000); },       [](CFilter& f) { f.SetGainIndex(310); },
      [](CFilter& f) { f.SetGain(1.5); },        [](CFilter& f) { f.SetBandwidthIndex(30); },
      [](CFilter& f) { f.SetBandwidth(0.5); },   [](CFilter& f) { f.SetSlope(1); },
      [](CFilter& f) { f.SetKind(0); },          [](CFilter& f) { f.SetType(1); },
  };
  for (auto set : setters) {
    CFilter f;
    set(f);
    EXPECT_TRUE(f.IsChanged());
    f.StepSentFreq(FALSE);
    EXPECT_FALSE(f.IsChanged());
  }
  CFilter f;
  f.SetFreq(500);
  f.SetFreqNow(600);
  EXPECT_FALSE(f.IsChanged());
  EXPECT_EQ(f.GetSentFreq(), 600);
  f.SetDirectMode(FALSE);
  f.SetSlot(7);
  f.SetSubLimited(TRUE);
  f.SetShown(FALSE);
  EXPECT_FALSE(f.IsChanged());
  EXPECT_EQ(f.GetSlotByte(), 7);
}

TEST(Filter, SetFlat) {
  {  // a band at 0 dB stays flat and nothing changes
    CFilter f;
    f.SetFlat(TRUE);
    f.SetFlat(FALSE);
    EXPECT_TRUE(f.IsFlat());
    EXPECT_FALSE(f.IsChanged());
  }
  {  // a bypassed band at +3 dB: bypass cleared, flat set
    CFilter f;
    f.SetGainIndex(330);
    f.SetBypass(TRUE);
    f.StepSentFreq(FALSE);
    f.SetFlat(TRUE);
    EXPECT_FALSE(f.IsBypass());
    EXPECT_TRUE(f.IsFlat());
    EXPECT_TRUE(f.IsChanged());
    for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(f.GetResponse()[i], 0.0);
    f.SetFlat(FALSE);
    EXPECT_FALSE(f.IsFlat());
    EXPECT_NEAR(f.GetResponse()[FREQ_INDEX_1K], 3.0, 1e-9);
  }
  {  // a bypassed band at 0 dB: bypass cleared, nothing else
    CFilter f;
    f.SetBypass(TRUE);
    f.SetFlat(FALSE);
    EXPECT_FALSE(f.IsBypass());
    EXPECT_TRUE(f.IsFlat());
    EXPECT_FALSE(f.IsChanged());
  }
  {  // the same state again does nothing
    CFilter f;
    f.SetGainIndex(330);
    f.StepSentFreq(FALSE);
    f.SetFlat(FALSE);
    EXPECT_FALSE(f.IsChanged());
  }
}

TEST(Filter, BypassRestoresTheSavedStateAndLeavesFlatBandsAlone) {
  CFilter f;
  f.SetGainIndex(330);
  f.StepSentFreq(FALSE);
  f.SetBypass(TRUE);
  EXPECT_TRUE(f.IsChanged());
  EXPECT_TRUE(f.IsFlat());
  EXPECT_EQ(f.GetResponse()[FREQ_INDEX_1K], 0.0);
  f.SetBypass(TRUE);   // a second bypass while the first still holds the band...
  f.SetBypass(FALSE);  // ...keeps the state from before the first: one release frees the band
  EXPECT_FALSE(f.IsBypass());
  EXPECT_NEAR(f.GetResponse()[FREQ_INDEX_1K], 3.0, 1e-9);

  CFilter g;
  g.SetGainIndex(330);
  g.SetBypass(TRUE);
  g.SetBypass(FALSE);
  EXPECT_FALSE(g.IsBypass());
  EXPECT_NEAR(g.GetResponse()[FREQ_INDEX_1K], 3.0, 1e-9);

  CFilter flat;
  flat.SetBypass(TRUE);
  EXPECT_FALSE(flat.IsChanged());
  flat.SetBypass(FALSE);
  EXPECT_FALSE(flat.IsChanged());
  EXPECT_FALSE(flat.IsBypass());
}

TEST(Filter, HighPassStepsUpwardsOneOctaveAFrame) {
  CFilter f;
  MakePassFilter(f, CFilter::TYPE_HPF, 100);
  f.SetFreq(1000);
  EXPECT_EQ(f.GetSentFreq(), 100);
  EXPECT_TRUE(f.IsChanged());
  for (int expected : {200, 400, 800, 1000}) {
    f.StepSentFreq(FALSE);
    EXPECT_EQ(f.GetSentFreq(), expected);
    EXPECT_TRUE(f.IsChanged());
  }
  f.StepSentFreq(FALSE);
  EXPECT_EQ(f.GetSentFreq(), 1000);
  EXPECT_FALSE(f.IsChanged());
  f.SetFreq(100);   // downwards at once
  EXPECT_EQ(f.GetSentFreq(), 100);
  f.SetFreq(150);   // less than an octave up, at once
  EXPECT_EQ(f.GetSentFreq(), 150);
}

TEST(Filter, LowPassTypedAfterItsFrequencyComesDownFromTheTop) {
  CFilter f;
  f.SetDirectMode(FALSE);
  f.SetFreq(500);
  f.SetType(CFilter::TYPE_LPF);
  EXPECT_EQ(f.GetSentFreq(), 20000);
  for (int expected : {10000, 5000, 2500, 1250, 625, 500}) {
    f.StepSentFreq(FALSE);
    EXPECT_EQ(f.GetSentFreq(), expected);
  }
  EXPECT_TRUE(f.IsChanged());
  f.StepSentFreq(FALSE);
  EXPECT_FALSE(f.IsChanged());
}

TEST(Filter, StepSentFreqKeepsTheFlagAsToldWhenNothingIsToStep) {
  CFilter f;   // direct mode
  f.StepSentFreq(TRUE);
  EXPECT_TRUE(f.IsChanged());
  f.StepSentFreq(FALSE);
  EXPECT_FALSE(f.IsChanged());
  f.SetFreq(5000);   // direct mode: the processor takes the frequency as it is
  EXPECT_EQ(f.GetSentFreq(), 5000);
}

// A link that opens reads the processor's program over the model: nothing of a band may go out
// after that read, a pass filter's way to its frequency neither. Sending everything again steps it.
TEST(Filter, AllChangedSettlesABandOnItsWayOrSendsItAgain) {
  CFilter f;
  MakePassFilter(f, CFilter::TYPE_HPF, 20);
  f.SetFreq(2000);
  f.SetAllChanged(TRUE);
  EXPECT_EQ(f.GetSentFreq(), 40);
  EXPECT_TRUE(f.IsChanged());
  f.SetAllChanged(FALSE);
  EXPECT_EQ(f.GetFreq(), 2000);
  EXPECT_EQ(f.GetSentFreq(), 2000);
  EXPECT_FALSE(f.IsChanged());
  f.SetAllChanged(TRUE);
  EXPECT_TRUE(f.IsChanged());
  f.StepSentFreq(FALSE);
  EXPECT_FALSE(f.IsChanged());
}

TEST(Filter, AssignmentCopiesSettingsButNotIdentity) {
  CFilter src;
  src.SetDirectMode(FALSE);
  src.SetType(CFilter::TYPE_HPF);
  src.SetFreq(4000);
  src.SetGain(2.0);
  src.SetBandwidth(1.0);
  src.SetKind(CFilter::KIND_BESSEL);
  src.SetSlope(3);
  src.SetSlot(9);
  CFilter dst;
  dst.SetSlot(4);
  dst = src;
  EXPECT_EQ(dst.GetType(), CFilter::TYPE_HPF);
  EXPECT_EQ(dst.GetFreq(), 4000);
  EXPECT_EQ(dst.GetSentFreq(), 4000);
  EXPECT_EQ(dst.GetGain(), 2.0);
  EXPECT_EQ(dst.GetBandwidth(), 1.0);
  EXPECT_EQ(dst.GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(dst.GetSlope(), 3);
  EXPECT_EQ(dst.GetSlot(), 4);
  EXPECT_TRUE(dst.GetDirectMode());
  EXPECT_FALSE(dst.IsChanged());
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(dst.GetResponse()[i], src.GetResponse()[i]);
}

TEST(Filter, TextsInBothLanguages) {
  const BOOL saved = g_bChinese;
  CFilter f;
  EXPECT_EQ(f.FreqText(), "1000");
  EXPECT_EQ(f.GainText(), "0.0");
  f.SetGainIndex(245);
  EXPECT_EQ(f.GainText(), "-5.5");
  f.SetBypass(TRUE);
  EXPECT_EQ(f.GainText(), "0.0");
  f.SetBandwidth(0.09);
  EXPECT_EQ(f.BandwidthText(), "0.09");
  EXPECT_EQ(f.QText(), "16.027");

  const struct { int kind; const char* en; const char* zh; } kinds[] = {
      {0, "Link_Ril", "宁克"}, {1, "Bessel", "贝塞尔"}, {2, "BTWorth", "巴特沃斯"}, {3, "", ""}, {-1, "", ""}};
  const struct { int type; const char* en; const char* zh; } types[] = {
      {0, "PEQ", "参量均衡"}, {1, "Lo_Shf", "低调"}, {2, "Hi_Shf", "高调"}, {3, "", ""}, {4, "", ""}};
  for (BOOL chinese : {FALSE, TRUE}) {
    g_bChinese = chinese;
    for (const auto& k : kinds) {
      f.SetKind(k.kind);
      EXPECT_EQ(f.KindText(), chinese ? k.zh : k.en) << k.kind;
    }
    for (const auto& t : types) {
      f.SetType(t.type);
      EXPECT_EQ(f.TypeText(), chinese ? t.zh : t.en) << t.type;
    }
  }
  g_bChinese = saved;

  const char* slopes[] = {"12dB/oct", "18dB/oct", "24dB/oct", "30dB/oct", "36dB/oct", "42dB/oct", "48dB/oct"};
  for (int s = 0; s < 7; ++s) {
    f.SetSlope(s);
    EXPECT_EQ(f.SlopeText(), slopes[s]);
  }
  f.SetSlope(7);
  EXPECT_EQ(f.SlopeText(), "");

  const struct { int type; int slope; const char* q; const char* width; } shelves[] = {
      {1, 0, "6dB", ""}, {1, 1, "12dB", ""}, {2, 0, "6dB", ""}, {2, 2, "12dB", ""}, {3, 0, "", ""}, {4, 1, "", ""}};
  for (const auto& s : shelves) {
    f.SetType(s.type);
    f.SetSlope(s.slope);
    EXPECT_EQ(f.QText(), s.q) << s.type << "/" << s.slope;
    EXPECT_EQ(f.BandwidthText(), s.width);
  }
  f.SetSlope(0);
  EXPECT_EQ(f.ShelfSlopeText(), "6dB");
  f.SetSlope(1);
  EXPECT_EQ(f.ShelfSlopeText(), "12dB");
  f.SetSlope(2);   // a pass-filter slope the processor sent: the shelf's combo shows "12dB"
  EXPECT_EQ(f.ShelfSlopeText(), "12dB");
}

// A value from the processor or a file beyond its control's range has one face: the limit, in
// the texts of the data view, the graph's marker and the curve alike.
TEST(Filter, ValuesBeyondTheirRangeShowAsTheLimitEverywhere) {
  const struct { int hz; double db; double octaves; int shownHz; double shownDb; double shownOctaves; const char* texts; } cases[] = {
      {26464, 3.0, 0.3, 20000, 3.0, 0.3, "20000 3.0 0.30"},
      {5, 3.0, 0.3, 20, 3.0, 0.3, "20 3.0 0.30"},
      {1000, 40.0, 0.3, 1000, 15.0, 0.3, "1000 15.0 0.30"},
      {1000, -64.0, 0.3, 1000, -30.0, 0.3, "1000 -30.0 0.30"},
      {1000, 6.0, 655.35, 1000, 6.0, 3.0, "1000 6.0 3.00"},
      {1000, 6.0, 0.0, 1000, 6.0, 0.05, "1000 6.0 0.05"},
  };
  for (const auto& c : cases) {
    CFilter raw, shown;
    for (CFilter* band : {&raw, &shown}) band->SetGraphSize(CRect(0, 0, 673, 294));
    raw.SetFreq(c.hz);
    raw.SetGain(c.db);
    raw.SetFlat(FALSE);
    raw.SetBandwidth(c.octaves);
    shown.SetFreq(c.shownHz);
    shown.SetGain(c.shownDb);
    shown.SetFlat(FALSE);
    shown.SetBandwidth(c.shownOctaves);
    EXPECT_EQ(raw.FreqText() + " " + raw.GainText() + " " + raw.BandwidthText(), c.texts) << c.texts;
    EXPECT_EQ(raw.GetShownFreq(), c.shownHz);
    EXPECT_EQ(raw.GetShownGain(), c.shownDb);
    EXPECT_EQ(raw.GetShownBandwidth(), c.shownOctaves);
    EXPECT_EQ(raw.QText(), shown.QText()) << c.texts;
    EXPECT_EQ(raw.m_rcMarker, shown.m_rcMarker) << c.texts;
    EXPECT_EQ(raw.m_rcHighHandle, shown.m_rcHighHandle) << c.texts;
    for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(raw.GetResponse()[i], shown.GetResponse()[i]) << c.texts << " at " << i;
  }
}

// The user-interface thread edits while a link worker steps and reads, as a live link does. Run
// under ThreadSanitizer this shows the hand-off is race-free; under any build it shows that no
// edit is lost: once the edits stop, the worker ends on the last values with the flag clear.
TEST(Filter, EditsDuringSendsAreNeverLost) {
  CFilter f;
  MakePassFilter(f, CFilter::TYPE_HPF, 100);
  std::atomic<bool> editing{true};
  std::atomic<long> frames{0};
  std::thread worker([&] {
    auto pass = [&] {
      if (!f.IsChanged()) return false;
      f.StepSentFreq(FALSE);
      volatile int sent = f.GetSentFreq();
      volatile int slope = f.GetSlope();
      volatile double gain = f.GetGain();
      (void)sent, (void)slope, (void)gain;
      ++frames;
      return true;
    };
    while (editing) pass();
    while (pass()) {
    }
  });
  for (int i = 0; i < 2000; ++i) {
    f.SetFreq(20 + (i * 7919) % 19980);
    f.SetSlope(i % 7);
  }
  f.SetFreq(16000);
  editing = false;
  worker.join();
  EXPECT_EQ(f.GetSentFreq(), 16000);
  EXPECT_FALSE(f.IsChanged());
  EXPECT_GT(frames, 0);
}
