// The band set: the channel forms it builds, the band record, the curve under the lock groups,
// copying and the archive form.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// The graph rectangle passed to CalcResponse. Its height of 294 also scales the expected curves.
const CRect kGraph(0, 0, 673, 294);

// Clears the lock flags a test sets, whatever happens in it.
class LockFlagsGuard : public ::testing::Test {
protected:
  // The lock flags and the sub limit are process-wide globals, so they are reset after each test
  // to keep one test's locks from reaching the next.
  void TearDown() override {
    std::memset(g_bLockMic, 0, sizeof g_bLockMic);
    std::memset(g_bLockMusic, 0, sizeof g_bLockMusic);
    std::memset(g_bLockEffect, 0, sizeof g_bLockEffect);
    std::memset(g_bLockOutput, 0, sizeof g_bLockOutput);
    g_bSubLpfLimitOn = FALSE;
  }
};

// The first four fields are the BuildBands arguments. The two vectors give each entry's expected
// frequency and slot, and the last two fields tell whether pass filters are expected and whether
// they are sub-limited.
struct FormCase {
  const char* owner;
  BOOL firstForm;
  int n, crossoverSlot, startSlot;
  std::vector<int> freqs;   // every band, pass filters included
  std::vector<int> slots;
  bool passFilters;
  bool subLimited;
};

TEST(KTVEQ, BuildsEveryChannelForm) {
  // With firstForm TRUE, n counts only the parametric bands: effect's 5 gives 7 entries. With
  // FALSE, n counts every entry: microphone's 11 gives 9 bands plus 2 pass filters. Music, with
  // crossover slot 0, gets no pass filters. The subwoofer's start slot 1 gives bands at 24 to 80
  // Hz, a 500 Hz low-pass and sub-limited pass filters.
  const FormCase cases[] = {
      {"effect", TRUE, 5, 8, 0, {40, 80, 160, 317, 632, 20, 20000}, {0, 1, 2, 3, 4, 8, 8}, true, false},
      {"microphone", FALSE, 11, 3, 0, {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000, 20, 20000},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 3}, true, false},
      {"music", TRUE, 6, 0, 0, {1000, 1000, 1000, 1000, 1000, 1000}, {0, 1, 2, 3, 4, 5}, false, false},
      {"output", FALSE, 9, 10, 0, {47, 112, 266, 631, 1495, 3544, 8399, 20, 20000}, {0, 1, 2, 3, 4, 5, 6, 10, 10}, true,
       false},
      {"subwoofer", FALSE, 9, 10, 1, {24, 30, 36, 44, 54, 66, 80, 20, 500}, {0, 1, 2, 3, 4, 5, 6, 10, 10}, true, true},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.owner);
    CKTVEQ set;
    set.BuildBands(c.firstForm, c.n, c.crossoverSlot, c.startSlot);
    // ASSERT rather than EXPECT, so the loop below never indexes past the set.
    ASSERT_EQ(set.GetSize(), static_cast<int>(c.freqs.size()));
    for (int i = 0; i < set.GetSize(); ++i) {
      EXPECT_EQ(set.GetAt(i)->GetFreq(), c.freqs[i]) << i;
      EXPECT_EQ(set.GetBandSlot(i), c.slots[i]) << i;
    }
    // HasPassFilters returns BOOL, so it is compared with FALSE before being matched against a
    // bool.
    EXPECT_EQ(set.HasPassFilters() != FALSE, c.passFilters);
    if (!c.passFilters) {
      EXPECT_EQ(set.GetHPF(), nullptr);
      continue;
    }
    EXPECT_EQ(set.GetHPF()->GetType(), CFilter::TYPE_HPF);
    EXPECT_EQ(set.GetLPF()->GetType(), CFilter::TYPE_LPF);
    EXPECT_FALSE(set.GetHPF()->GetDirectMode());
    EXPECT_EQ(set.GetHPF()->IsSubLimited() != FALSE, c.subLimited);
    EXPECT_EQ(set.GetLPF()->IsSubLimited() != FALSE, c.subLimited);
  }
}

TEST(KTVEQ, OutOfRangeIndicesGiveNothing) {
  CKTVEQ set;
  set.BuildBands(TRUE, 6, 0, 0);
  EXPECT_EQ(set.GetAt(-1), nullptr);
  EXPECT_EQ(set.GetAt(6), nullptr);
  // An index past the end still yields a readable 8-byte record of zeros rather than a null
  // pointer.
  const BYTE* record = set.GetBandRecord(6);
  EXPECT_EQ(AsString(record, 8), std::string(8, '\0'));
  set.SetBandRecord(record, 6);   // no band there: nothing to write
}

// ---------------------------------------------------------------------------------------------
// Band record

struct GainCase {
  const char* what;
  double gain;
  bool bypass;
  int code;
};

// The record's gain code is the gain index plus 300, so -30 dB gives 300 and +6 dB gives 660. A
// bypassed band sends 0 dB, which is code 600.
TEST(KTVEQ, BandRecordGainCodes) {
  const GainCase cases[] = {
      {"-30.0 dB", -30.0, false, 300},
      {"+15.0 dB", 15.0, false, 750},
      {"0 dB is flat", 0.0, false, 600},
      {"+6 dB bypassed", 6.0, true, 600},
      {"+6 dB", 6.0, false, 660},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.what);
    CKTVEQ set;
    set.BuildBands(TRUE, 6, 0, 0);
    CFilter* band = set.GetAt(2);
    // Rounds half away from zero before truncating. For -30 dB, -300 + 300 - 0.5 gives -0.5, which
    // casts to index 0. For +6 dB, 60 + 300 + 0.5 gives 360.5, which casts to 360.
    band->SetGainIndex(static_cast<int>(c.gain * 10 + 300 + (c.gain < 0 ? -0.5 : 0.5)));
    if (c.bypass) band->SetBypass(TRUE);
    const BYTE* rec = set.GetBandRecord(2);
    // Bytes 2 and 3 hold the gain code, low byte first.
    EXPECT_EQ(rec[2] | (rec[3] << 8), c.code);
  }
}

TEST(KTVEQ, BandRecordPacksFieldByField) {
  CKTVEQ set;
  set.BuildBands(FALSE, 11, 3, 0);
  CFilter* band = set.GetAt(8);
  band->SetType(CFilter::TYPE_HIGH_SHELF);
  band->SetFreq(10000);
  band->SetGainIndex(345);   // +4.5 dB
  band->SetBandwidthIndex(95);
  band->SetSlope(1);
  // The layout is frequency, gain code, bandwidth index (16 bits each, low byte first), then slope
  // and type as single bytes. Here gain index 345 becomes code 645.
  const std::string expected = ExpectedBytes().u16(10000).u16(645).u16(95).u8(1).u8(2).str();
  EXPECT_EQ(BytesToHex(AsString(set.GetBandRecord(8), 8)), BytesToHex(expected));
}

// The bypassed +6 dB band goes out as code 600. Loading it overwrites the other set's +10 dB with
// a flat 0 dB and raises no change flag.
TEST(KTVEQ, BypassedBandUnpacksFlatAtZero) {
  CKTVEQ set;
  set.BuildBands(TRUE, 6, 0, 0);
  set.GetAt(1)->SetGainIndex(360);
  set.GetAt(1)->SetBypass(TRUE);
  BYTE rec[8];
  std::memcpy(rec, set.GetBandRecord(1), 8);

  CKTVEQ other;
  other.BuildBands(TRUE, 6, 0, 0);
  other.GetAt(1)->SetGainIndex(400);
  other.SetBandRecord(rec, 1);
  EXPECT_EQ(other.GetAt(1)->GetGain(), 0.0);
  EXPECT_TRUE(other.GetAt(1)->IsFlat());
  EXPECT_FALSE(other.GetAt(1)->IsChanged());
}

TEST(KTVEQ, BandRecordRoundTrip) {
  CKTVEQ set;
  set.BuildBands(FALSE, 9, 10, 0);
  CFilter* band = set.GetAt(3);
  band->SetType(CFilter::TYPE_LOW_SHELF);
  band->SetFreq(250);
  band->SetGainIndex(212);
  band->SetBandwidthIndex(150);
  band->SetSlope(1);
  BYTE rec[8];
  std::memcpy(rec, set.GetBandRecord(3), 8);

  CKTVEQ other;
  other.BuildBands(FALSE, 9, 10, 0);
  other.SetBandRecord(rec, 3);
  const CFilter* copy = other.GetAt(3);
  EXPECT_EQ(copy->GetType(), CFilter::TYPE_LOW_SHELF);
  EXPECT_EQ(copy->GetFreq(), 250);
  EXPECT_EQ(copy->GetGainIndex(), 212);
  EXPECT_EQ(copy->GetBandwidthIndex(), 150);
  EXPECT_EQ(copy->GetSlope(), 1);
  EXPECT_EQ(AsString(other.GetBandRecord(3), 8), AsString(rec, 8));
  // A band loaded from a record is in step with the processor, so nothing is marked for sending.
  EXPECT_FALSE(copy->IsChanged());
}

TEST(KTVEQ, BandRecordFromDeviceKeepsNumbersAndRefusesImpossibleEnumerations) {
  CKTVEQ set;
  set.BuildBands(FALSE, 9, 10, 0);
  set.GetAt(2)->SetSlope(1);
  // Frequency 0, gain code 900, bandwidth index 4000, slope 9, type 4 into a parametric band.
  const std::string rec = ExpectedBytes().u16(0).u16(900).u16(4000).u8(9).u8(4).str();
  set.SetBandRecord(reinterpret_cast<const BYTE*>(rec.data()), 2);
  const CFilter* band = set.GetAt(2);
  EXPECT_EQ(band->GetFreq(), 0);
  EXPECT_EQ(band->GetGainIndex(), 450) << "indices derived from the numbers stay in their tables";
  EXPECT_EQ(band->GetBandwidthIndex(), 295);
  EXPECT_EQ(band->GetSlope(), 1);
  EXPECT_EQ(band->GetType(), CFilter::TYPE_PEQ);
  EXPECT_FALSE(band->QText().IsEmpty());
  // These calls only need to complete over the clamped band.
  set.CalcResponse(CRect(0, 0, 673, 294));
  set.CalcOutputCurve();

  // A valid low-shelf record converts parametric band 2. Written to entry 7, the high-pass, its
  // type byte is ignored.
  const std::string shelf = ExpectedBytes().u16(100).u16(300).u16(0).u8(0).u8(1).str();
  set.SetBandRecord(reinterpret_cast<const BYTE*>(shelf.data()), 2);
  EXPECT_EQ(band->GetType(), CFilter::TYPE_LOW_SHELF);
  EXPECT_EQ(band->GetSlope(), 0);
  set.SetBandRecord(reinterpret_cast<const BYTE*>(shelf.data()), 7);
  EXPECT_EQ(set.GetHPF()->GetType(), CFilter::TYPE_HPF) << "a pass filter stays a pass filter";
}

TEST(KTVEQ, CrossoverRecordPacksSentFrequencies) {
  CKTVEQ set;
  set.BuildBands(FALSE, 9, 10, 0);
  set.GetHPF()->SetKind(CFilter::KIND_BESSEL);
  set.GetHPF()->SetSlope(3);
  set.GetHPF()->SetFreq(100);   // 20 -> 100: more than an octave, so 20 still goes out
  BYTE rec[8];
  // The record packs the sent frequency, not the target frequency.
  set.PackCrossoverRecord(rec);
  EXPECT_EQ(BytesToHex(AsString(rec, 8)), "14 00 01 03 20 4e 02 00");

  CKTVEQ other;
  other.BuildBands(FALSE, 9, 10, 0);
  // The frequency, kind and slope of the high-pass come first, then those of the low-pass.
  const std::string in = HexToBytes("e8 03 00 06 f4 01 09 07");   // kind 9 and slope 7 keep the filter's own
  other.SetCrossoverRecord(reinterpret_cast<const BYTE*>(in.data()));
  EXPECT_EQ(other.GetHPF()->GetFreq(), 1000);
  EXPECT_EQ(other.GetHPF()->GetSentFreq(), 1000);
  EXPECT_EQ(other.GetHPF()->GetKind(), CFilter::KIND_LINKWITZ_RILEY);
  EXPECT_EQ(other.GetHPF()->GetSlope(), 6);
  EXPECT_EQ(other.GetLPF()->GetFreq(), 500);
  EXPECT_EQ(other.GetLPF()->GetKind(), CFilter::KIND_BUTTERWORTH);
  EXPECT_EQ(other.GetLPF()->GetSlope(), 0);
  // A loaded crossover sets the frequency and the sent frequency together, so no stepping or
  // sending is left.
  EXPECT_FALSE(other.GetHPF()->IsChanged());
  EXPECT_FALSE(other.GetLPF()->IsChanged());
}

// ---------------------------------------------------------------------------------------------
// Curves under the lock groups

// A microphone-shaped set with an audible band and an audible pass filter in each group.
class KTVEQCurve : public LockFlagsGuard {
protected:
  // Raises one band and moves the high-pass to 1000 Hz at once, so both the equaliser group and
  // the pass-filter group add to the curve before the layout is computed.
  void Build(BOOL firstForm, int n, int crossoverSlot) {
    set.BuildBands(firstForm, n, crossoverSlot, 0);
    set.GetAt(1)->SetGainIndex(390);   // +9 dB
    if (set.HasPassFilters()) set.GetHPF()->SetFreqNow(1000);
    set.CalcResponse(kGraph);
  }
  // The curve the given bands alone would draw.
  std::vector<int> Expected(const std::vector<int>& bands) const {
    // Sums the listed bands' decibels at each point and maps the sum through DbToAxisPos, plus the
    // 10-pixel offset. An empty list gives the 0 dB line.
    std::vector<int> ys;
    for (int i = 0; i < FREQ_POINTS; ++i) {
      double sum = 0.0;
      for (int b : bands) sum += set.GetAt(b)->GetResponse()[i];
      ys.push_back(DbToAxisPos(sum, kGraph.Height()) + 10);
    }
    return ys;
  }
  std::vector<int> Drawn() const {
    std::vector<int> ys;
    for (int i = 0; i < FREQ_POINTS; ++i) ys.push_back(set.GetCurve()[i].y);
    return ys;
  }
  CKTVEQ set;
};

// The EQ lock drops bands 0 to 8 and the cut lock drops the pass filters 9 and 10. With both locks
// set, every point lies on the 0 dB line, the float curve included.
TEST_F(KTVEQCurve, MicrophoneLocks) {
  Build(FALSE, 11, 3);
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int> eq = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<int> cut = {9, 10};
  set.CalcMicCurve();
  EXPECT_EQ(Drawn(), Expected(all));
  g_bLockMic[LOCK_MIC_EQ] = 1;
  set.CalcMicCurve();
  EXPECT_EQ(Drawn(), Expected(cut));
  g_bLockMic[LOCK_MIC_EQ] = 0;
  g_bLockMic[LOCK_MIC_CUT] = 1;
  set.CalcMicCurve();
  EXPECT_EQ(Drawn(), Expected(eq));
  g_bLockMic[LOCK_MIC_EQ] = 1;
  set.CalcMicCurve();
  EXPECT_EQ(Drawn(), std::vector<int>(FREQ_POINTS, DbToAxisPos(0, kGraph.Height()) + 10));
  EXPECT_EQ(set.GetCurveF()[136].Y, static_cast<float>(DbToAxisPosF(0, kGraph.Height()) + 10));
}

// The effect set's pass filters are entries 5 and 6, behind its five parametric bands.
TEST_F(KTVEQCurve, EffectLocks) {
  Build(TRUE, 5, 8);
  g_bLockEffect[LOCK_EFFECT_EQ] = 1;
  set.CalcEffectCurve();
  EXPECT_EQ(Drawn(), Expected({5, 6}));
  g_bLockEffect[LOCK_EFFECT_EQ] = 0;
  g_bLockEffect[LOCK_EFFECT_CUT] = 1;
  set.CalcEffectCurve();
  EXPECT_EQ(Drawn(), Expected({0, 1, 2, 3, 4}));
}

// The music set has no pass filters, so the cut lock removes nothing. The EXPECT_NE shows its
// curve is not simply flat.
TEST_F(KTVEQCurve, MusicCrossoverLockLeavesAllSixBands) {
  Build(TRUE, 6, 0);
  g_bLockMusic[LOCK_MUSIC_CUT] = 1;
  set.CalcMusicCurve();
  EXPECT_EQ(Drawn(), Expected({0, 1, 2, 3, 4, 5}));
  EXPECT_NE(Drawn(), Expected({}));
  g_bLockMusic[LOCK_MUSIC_EQ] = 1;
  set.CalcMusicCurve();
  EXPECT_EQ(Drawn(), Expected({}));
}

// The output set's pass filters are entries 7 and 8.
TEST_F(KTVEQCurve, OutputLocks) {
  Build(FALSE, 9, 10);
  g_bLockOutput[LOCK_OUTPUT_EQ] = 1;
  set.CalcOutputCurve();
  EXPECT_EQ(Drawn(), Expected({7, 8}));
  g_bLockOutput[LOCK_OUTPUT_EQ] = 0;
  g_bLockOutput[LOCK_OUTPUT_CROSSOVER] = 1;
  set.CalcOutputCurve();
  EXPECT_EQ(Drawn(), Expected({0, 1, 2, 3, 4, 5, 6}));
}

// CalcMusicBandCurve redraws the integer points but leaves the float points from CalcMicCurve.
// CalcMicBandCurve sets both, scaled to the 294-pixel height.
TEST_F(KTVEQCurve, OneBandCurves) {
  Build(FALSE, 11, 3);
  set.CalcMicCurve();
  const float sumFloat = set.GetCurveF()[100].Y;
  set.CalcMusicBandCurve(1);
  EXPECT_EQ(Drawn(), Expected({1}));
  EXPECT_EQ(set.GetCurveF()[100].Y, sumFloat) << "only the microphone's one-band curve sets the float points";
  set.CalcMicBandCurve(9);
  EXPECT_EQ(Drawn(), Expected({9}));
  EXPECT_EQ(set.GetCurveF()[100].Y, static_cast<float>(DbToAxisPosF(set.GetAt(9)->GetResponse()[100], 294) + 10));
  // Either lock of the group flattens the band, whichever group it belongs to.
  g_bLockMic[LOCK_MIC_CUT] = 1;
  set.CalcMicBandCurve(1);
  EXPECT_EQ(Drawn(), Expected({}));
}

TEST_F(KTVEQCurve, LayoutPutsTheGridOnTheAxis) {
  Build(TRUE, 6, 0);
  EXPECT_EQ(set.GetCurve()[0].x, 34);   // 19.7 Hz lies just left of the 20 Hz origin
  // 673 / 3 is 224 in integer division, so the last point lies at 3 * 224 + 35 = 707.
  EXPECT_EQ(set.GetCurve()[240].x, 3 * (673 / 3) + 35);
  EXPECT_EQ(set.GetGraphHeight(), 294);
  EXPECT_EQ(set.GetGraphWidth(), 673);
}

// ---------------------------------------------------------------------------------------------
// Copy and archive

TEST_F(LockFlagsGuard, CopyFromSkipsSubLimitedFiltersWhileTheLimitIsOn) {
  // Start slot 1 makes the sub set's pass filters sub-limited. The source set is a plain output
  // form.
  CKTVEQ sub, source;
  sub.BuildBands(FALSE, 9, 10, 1);
  source.BuildBands(FALSE, 9, 10, 0);
  // Frequencies 1000 to 1008 go to all nine entries, pass filters included, and band 0 gets -2 dB.
  for (int i = 0; i < 9; ++i) source.GetAt(i)->SetFreq(1000 + i);
  source.GetAt(0)->SetGainIndex(280);

  // With the limit on, the seven parametric bands are copied but the sub-limited pass filters keep
  // 20 Hz and 500 Hz.
  g_bSubLpfLimitOn = TRUE;
  sub.CopyFrom(source);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(sub.GetAt(i)->GetFreq(), 1000 + i);
  EXPECT_EQ(sub.GetAt(0)->GetGainIndex(), 280);
  EXPECT_EQ(sub.GetHPF()->GetFreq(), 20);
  EXPECT_EQ(sub.GetLPF()->GetFreq(), 500);
  EXPECT_EQ(sub.GetBandSlot(0), 0) << "slots are not copied";

  g_bSubLpfLimitOn = FALSE;
  // With the limit off, the low-pass takes the source's 1008 Hz.
  sub.CopyFrom(source);
  EXPECT_EQ(sub.GetLPF()->GetFreq(), 1008);
}

TEST(KTVEQ, ArchiveIsEveryBandInOrder) {
  CKTVEQ set;
  set.BuildBands(TRUE, 5, 8, 0);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  set.Serialize(store);
  ExpectedBytes expected;
  const int freqs[] = {40, 80, 160, 317, 632};
  // Each band is written as ten fields: the type first, then two equal frequency fields and, last,
  // the slot. The pass filters below are written with types 3 and 4 and crossover slot 8.
  for (int i = 0; i < 5; ++i)
    expected.i32(0).i32(freqs[i]).i32(freqs[i]).f64(0.0).i32(0).i32(1).f64(0.3).i32(2).i32(0).i32(i);
  expected.i32(3).i32(20).i32(20).f64(0.0).i32(0).i32(1).f64(0.3).i32(2).i32(0).i32(8);
  expected.i32(4).i32(20000).i32(20000).f64(0.0).i32(0).i32(1).f64(0.3).i32(2).i32(0).i32(8);
  EXPECT_EQ(BytesToHex(file.Bytes()), BytesToHex(expected.str()));
}

TEST(KTVEQ, ArchiveRoundTripRestoresEveryBand) {
  CKTVEQ set;
  set.BuildBands(FALSE, 11, 3, 0);
  set.GetAt(0)->SetType(CFilter::TYPE_LOW_SHELF);
  set.GetAt(3)->SetGainIndex(222);
  set.GetAt(3)->SetBypass(TRUE);
  set.GetAt(5)->SetBandwidthIndex(7);
  set.GetLPF()->SetKind(CFilter::KIND_BESSEL);
  set.GetLPF()->SetSlope(5);
  set.GetLPF()->SetFreq(4000);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  set.Serialize(store);

  CKTVEQ loaded;
  loaded.BuildBands(FALSE, 11, 3, 0);
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  loaded.Serialize(load);
  // ASSERT stops here, so the comparisons below run only after a clean load.
  ASSERT_FALSE(load.Failed());
  for (int i = 0; i < set.GetSize(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(AsString(loaded.GetBandRecord(i), 8), AsString(set.GetBandRecord(i), 8));
    EXPECT_EQ(loaded.GetAt(i)->GetSentFreq(), set.GetAt(i)->GetSentFreq());
    EXPECT_EQ(loaded.GetAt(i)->GetKind(), set.GetAt(i)->GetKind());
    EXPECT_EQ(loaded.GetAt(i)->IsBypass(), set.GetAt(i)->IsBypass());
  }
}

// A set whose archive fails part way keeps every band as it was, those before the failure too.
TEST(KTVEQ, ArchiveOfAnotherShapeFails) {
  // Band 0 is moved off flat so that any partial load would show in it.
  CKTVEQ mic;   // eleven bands: more than enough bytes, so only the shape can fail the load
  mic.BuildBands(FALSE, 11, 3, 0);
  mic.GetAt(0)->SetGainIndex(222);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  mic.Serialize(store);

  // The microphone archive's sixth band is parametric where the effect set expects its high-pass.
  // The load fails there, and band 0, read earlier, still keeps its flat gain: either the whole
  // load is applied or none of it.
  CKTVEQ effect;   // five bands and two pass filters: band 5 of the archive is no high-pass
  effect.BuildBands(TRUE, 5, 8, 0);
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  effect.Serialize(load);
  EXPECT_TRUE(load.Failed());
  EXPECT_EQ(effect.GetAt(0)->GetGainIndex(), CFilter::FLAT_GAIN_INDEX);
}
}  // namespace
