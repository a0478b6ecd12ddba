// The 241-point response of every design, at the values worked out from the processor's filter
// formulas, and its guards against values no real band holds.
#include "model/Filter.h"

#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Grid indices into the 241-point response, used as the 500 Hz, 1 kHz and 2 kHz points. The 500 Hz
// and 2 kHz points sit 24 steps either side of 112 + 24, so the checks below read one octave off
// the 1 kHz design frequency.
constexpr int k500 = 112, k1k = FREQ_INDEX_1K, k2k = 160;
// The tabled values are given to four decimals, so 0.005 dB covers their rounding and nothing
// more.
constexpr double kTolerance = 0.005;

// Builds the filter in stepped mode, as the band set builds it. The frequency comes last through
// SetFreqNow, so the sent frequency is already the design frequency. Setting the type after the
// frequency would instead start a low-pass from the top of the range.
void MakePass(CFilter& f, int type, int kind, int slope, int hz) {
  f.SetDirectMode(FALSE);
  f.SetType(type);
  f.SetKind(kind);
  f.SetSlope(slope);
  f.SetFreqNow(hz);
}

// Uses exact comparison, so an off or flat response must be written as true zeros, not as merely
// tiny values.
bool AllZero(const CFilter& f) {
  for (int i = 0; i < FREQ_POINTS; ++i)
    if (f.GetResponse()[i] != 0.0) return false;
  return true;
}

// std::isfinite rejects NaN and both infinities in one test.
bool AllFinite(const CFilter& f) {
  for (int i = 0; i < FREQ_POINTS; ++i)
    if (!std::isfinite(f.GetResponse()[i])) return false;
  return true;
}

}  // namespace

// Every kind and slope of both pass filters at its design frequency, 1000 Hz.
TEST(FilterResponse, PassFiltersAtTheirDesignFrequency) {
  // Kinds 0 to 2 are Linkwitz-Riley, Bessel and Butterworth, as KindText names them. Slopes 0 to 6
  // run from 12 to 48 dB/oct. Only the Bessel rows differ between the high-pass and the low-pass.
  const struct { int kind; int slope; double highPass; double lowPass; } rows[] = {
      {0, 0, -6.0206, -6.0206},
      {0, 1, -5.9851, -5.9851},
      {0, 2, -5.9497, -5.9497},
      {0, 3, -6.7472, -6.7472},
      {0, 4, -6.0206, -6.0206},
      {0, 5, -6.6527, -6.6527},
      {0, 6, -5.6201, -5.6201},
      {1, 0, -1.3866, -3.0113},
      {1, 1, -2.8331, -3.0119},
      {1, 2, -2.8402, -2.9616},
      {1, 3, -2.9350, -3.0107},
      {1, 4, -3.1905, -3.0106},
      {1, 5, -2.5424, -3.0098},
      {1, 6, -3.0261, -3.0123},
      {2, 0, -2.9748, -2.9748},
      {2, 1, -3.0103, -3.0103},
      {2, 2, -3.0067, -3.0067},
      {2, 3, -2.9723, -2.9723},
      {2, 4, -2.9436, -2.9436},
      {2, 5, -3.0976, -3.0976},
      {2, 6, -3.0359, -3.0359},
  };
  for (const auto& r : rows) {
    CFilter hp, lp;
    MakePass(hp, CFilter::TYPE_HPF, r.kind, r.slope, 1000);
    MakePass(lp, CFilter::TYPE_LPF, r.kind, r.slope, 1000);
    EXPECT_NEAR(hp.GetResponse()[k1k], r.highPass, kTolerance) << "kind " << r.kind << " slope " << r.slope;
    EXPECT_NEAR(lp.GetResponse()[k1k], r.lowPass, kTolerance) << "kind " << r.kind << " slope " << r.slope;
  }
}

// Slope 2 is 24 dB/oct, so one octave below the corner the high-pass is down about 24 dB, while
// the far end of the grid is pass band at 0 dB. The low-pass mirrors this.
TEST(FilterResponse, PassFilterSkirtsFallTheRightWay) {
  CFilter hp, lp;
  MakePass(hp, CFilter::TYPE_HPF, CFilter::KIND_BUTTERWORTH, 2, 1000);
  MakePass(lp, CFilter::TYPE_LPF, CFilter::KIND_BUTTERWORTH, 2, 1000);
  EXPECT_NEAR(hp.GetResponse()[k500], -24.12, 0.01);
  EXPECT_NEAR(hp.GetResponse()[FREQ_POINTS - 1], 0.0, 0.01);
  EXPECT_LT(lp.GetResponse()[k2k], -20.0);
  EXPECT_NEAR(lp.GetResponse()[0], 0.0, 0.01);
}

// The end values switch a pass filter off for every kind and slope: a high-pass at 20 Hz and a
// low-pass at 20000 Hz give all zeros. One hertz inside the range, the low-pass still cuts its top
// point by more than 1 dB.
TEST(FilterResponse, PassFiltersAreOffOnlyAtTheirEndFrequency) {
  for (int kind = 0; kind < CFilter::KINDS; ++kind) {
    for (int slope = 0; slope < CFilter::PASS_SLOPES; ++slope) {
      CFilter hp, lp, nearEnd;
      MakePass(hp, CFilter::TYPE_HPF, kind, slope, 20);
      MakePass(lp, CFilter::TYPE_LPF, kind, slope, 20000);
      MakePass(nearEnd, CFilter::TYPE_LPF, kind, slope, 19999);
      EXPECT_TRUE(AllZero(hp)) << kind << "/" << slope;
      EXPECT_TRUE(AllZero(lp)) << kind << "/" << slope;
      EXPECT_LT(nearEnd.GetResponse()[FREQ_POINTS - 1], -1.0) << kind << "/" << slope;
    }
  }
}

TEST(FilterResponse, PeakingBand) {
  CFilter f;
  // Gain index 360 is +6 dB, since 300 is 0 dB and each step is 0.1 dB.
  f.SetGainIndex(360);
  f.SetBandwidthIndex(95);   // 1.00 octave
  EXPECT_NEAR(f.GetResponse()[k1k], 6.0, 1e-9);
  // One octave either side of the peak, the response is half the peak's decibels.
  EXPECT_NEAR(f.GetResponse()[k500], 3.0, 0.01);
  EXPECT_NEAR(f.GetResponse()[k2k], 3.0, 0.01);
  CFilter offGrid;
  offGrid.SetGainIndex(360);
  offGrid.SetBandwidthIndex(95);
  offGrid.SetFreq(1001);   // designed at the nearest grid point
  // Compared exactly: 1001 Hz is designed at the same grid point as 1000 Hz, so every value must
  // match bit for bit.
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(offGrid.GetResponse()[i], f.GetResponse()[i]);
  f.SetBypass(TRUE);
  EXPECT_TRUE(AllZero(f));
  f.SetBypass(FALSE);
  // The flat flag silences a peaking band just as bypass does.
  f.SetFlat(TRUE);
  EXPECT_TRUE(AllZero(f));
}

TEST(FilterResponse, Shelves) {
  // Index 360 gives a +6 dB low shelf and index 240 a -6 dB high shelf. At the grid ends, slope 1
  // comes closer to the full gain than slope 0 does.
  const struct { int type; int slope; int hz; int gainIndex; int point; double db; } cases[] = {
      {CFilter::TYPE_LOW_SHELF, 0, 100, 360, 0, 5.938},
      {CFilter::TYPE_LOW_SHELF, 0, 100, 360, FREQ_POINTS - 1, 0.0},
      {CFilter::TYPE_HIGH_SHELF, 0, 10000, 240, 0, 0.0},
      {CFilter::TYPE_HIGH_SHELF, 0, 10000, 240, FREQ_POINTS - 1, -5.764},
      {CFilter::TYPE_LOW_SHELF, 1, 100, 360, 0, 6.004},
      {CFilter::TYPE_HIGH_SHELF, 1, 10000, 240, FREQ_POINTS - 1, -5.953},
  };
  for (const auto& c : cases) {
    CFilter f;
    f.SetType(c.type);
    f.SetSlope(c.slope);
    f.SetFreq(c.hz);
    f.SetGainIndex(c.gainIndex);
    EXPECT_NEAR(f.GetResponse()[c.point], c.db, kTolerance) << c.type << "/" << c.slope << " @" << c.point;
  }
}

// A pass filter's response follows its kind and slope but ignores the flat and bypass flags. A
// shelf's response is zeroed by bypass.
TEST(FilterResponse, WhichChangesReachWhichResponse) {
  CFilter hp;
  MakePass(hp, CFilter::TYPE_HPF, CFilter::KIND_BUTTERWORTH, 0, 1000);
  const double butterworth = hp.GetResponse()[k1k];
  hp.SetKind(CFilter::KIND_LINKWITZ_RILEY);
  // Linkwitz-Riley at slope 0 matches row {0, 0} of the table above, and slope 6 matches row {0,
  // 6}.
  EXPECT_NEAR(hp.GetResponse()[k1k], -6.02, 0.01);
  hp.SetSlope(6);
  EXPECT_NEAR(hp.GetResponse()[k1k], -5.62, 0.01);
  hp.SetFlat(TRUE);
  hp.SetBypass(TRUE);
  EXPECT_NEAR(hp.GetResponse()[k1k], -5.62, 0.01);   // flags do not silence a pass filter
  EXPECT_NE(butterworth, hp.GetResponse()[k1k]);

  CFilter shelf;
  shelf.SetType(CFilter::TYPE_LOW_SHELF);
  shelf.SetGainIndex(360);
  EXPECT_FALSE(AllZero(shelf));
  shelf.SetBypass(TRUE);
  EXPECT_TRUE(AllZero(shelf));
}

// Values from a device record or a damaged file: never NaN or infinity, undefined designs flat.
TEST(FilterResponse, OutsideValuesNeverGiveNaNOrInfinity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Gains and widths far outside the controls, including NaN and both infinities, are mixed with
  // valid and invalid kinds and slopes.
  const struct { double gain; double width; int kind; int slope; } settings[] = {
      {-30.0, 0.3, 0, 0}, {15.0, 0.0, 1, 1}, {400.0, -1.0, 2, 3}, {-400.0, 50.0, 1, 5},
      {nan, 1e6, 0, 6}, {inf, nan, 1, 3}, {-inf, 3.0, 2, 6}, {6.0, 0.05, 1, 4}};
  for (int type = 0; type < CFilter::TYPES; ++type) {
    // Frequencies cover zero, a negative value, values under 20 Hz and values far above 20 kHz.
    for (int hz : {0, -5, 1, 19, 47999, 48000, 65535, 2000000}) {
      for (const auto& s : settings) {
        CFilter f;
        // Types below TYPE_HPF use direct mode and the pass filters use stepped mode, as in a
        // built band set.
        f.SetDirectMode(type < CFilter::TYPE_HPF);
        f.SetType(type);
        f.SetKind(s.kind);
        f.SetSlope(s.slope);
        f.SetGain(s.gain);
        // SetGainIndex at 0 dB raises the flat flag, so the flag is cleared last to push the
        // design through as far as the filter allows.
        f.SetFlat(FALSE);
        f.SetBandwidth(s.width);
        f.SetFreq(hz);
        // ASSERT stops at the first bad setting instead of flooding the output across all 64
        // settings of each type.
        ASSERT_TRUE(AllFinite(f)) << type << " " << hz << " Hz " << s.gain << " dB " << s.width
                                  << " oct kind " << s.kind << " slope " << s.slope;
      }
    }
  }
}

TEST(FilterResponse, UndefinedKindsAndSlopesAreFlat) {
  for (int type : {CFilter::TYPE_HPF, CFilter::TYPE_LPF}) {
    // These kinds and slopes lie outside the 0 to 2 and 0 to 6 tabled above, so each must give an
    // all-zero curve rather than a guessed design.
    for (auto [kind, slope] : {std::pair{3, 0}, {-1, 0}, {0, 7}, {2, -1}, {1, 100}}) {
      CFilter f;
      MakePass(f, type, kind, slope, 1000);
      EXPECT_TRUE(AllZero(f)) << type << " kind " << kind << " slope " << slope;
    }
  }
}

// A value beyond its control's range is drawn as the controls show it: a shelf with a pass-filter
// slope as "12dB", a low-pass without a frequency at 20 Hz.
TEST(FilterResponse, ValuesBeyondTheControlsAreDrawnAsShown) {
  auto same = [](const CFilter& a, const CFilter& b) {
    // Exact element-wise equality of all 241 points.
    return std::equal(a.GetResponse(), a.GetResponse() + FREQ_POINTS, b.GetResponse());
  };
  for (int type : {CFilter::TYPE_LOW_SHELF, CFilter::TYPE_HIGH_SHELF}) {
    CFilter f, shown;
    for (CFilter* band : {&f, &shown}) {
      band->SetType(type);
      band->SetGainIndex(360);
    }
    f.SetSlope(2);
    shown.SetSlope(1);
    // The slope-2 shelf is checked as not all zero, so matching a silent curve cannot pass the
    // equality below.
    EXPECT_FALSE(AllZero(f));
    EXPECT_TRUE(same(f, shown)) << type;
  }
  CFilter lp, shownLp;
  // A low-pass at 0 Hz is not off, because only 20000 Hz switches a low-pass off. It is drawn as
  // the minimum frequency instead.
  MakePass(lp, CFilter::TYPE_LPF, CFilter::KIND_BESSEL, 3, 0);
  MakePass(shownLp, CFilter::TYPE_LPF, CFilter::KIND_BESSEL, 3, CFilter::MIN_FREQ);
  EXPECT_TRUE(same(lp, shownLp));
}
