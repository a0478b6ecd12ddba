// The 48-byte archive form of a band, and what a load refuses.
#include "model/Filter.h"

#include <gtest/gtest.h>

#include <vector>
#include <cmath>
#include <limits>

#include "platform/core/CMemFile.h"
#include "tests/support/ByteText.h"

namespace {

std::string Store(CFilter& f) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  f.Serialize(ar);
  EXPECT_FALSE(ar.Failed());
  return file.Bytes();
}

// Loads bytes into a band; returns whether the archive stayed sound.
bool Load(CFilter& f, const std::string& bytes) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  f.Serialize(ar);
  return !ar.Failed();
}

// A high-pass at 1000 Hz stepping up from 250, +2.5 dB, bypassed, 1.00 octave, Bessel 30 dB/oct,
// slot 10.
const char* const kBandBytes =
    "03 00 00 00  e8 03 00 00  fa 00 00 00  00 00 00 00 00 00 04 40  01 00 00 00  00 00 00 00"
    "  00 00 00 00 00 00 f0 3f  01 00 00 00  03 00 00 00  0a 00 00 00";

}  // namespace

TEST(FilterArchive, DefaultBandBytes) {
  CFilter f;
  EXPECT_EQ(BytesToHex(Store(f)),
            BytesToHex(HexToBytes("00 00 00 00  e8 03 00 00  14 00 00 00  00 00 00 00 00 00 00 00"
                                  "  00 00 00 00  01 00 00 00  33 33 33 33 33 33 d3 3f"
                                  "  02 00 00 00  00 00 00 00  00 00 00 00")));
  EXPECT_EQ(Store(f).size(), static_cast<size_t>(CFilter::ARCHIVE_SIZE));
}

TEST(FilterArchive, RoundTripRestoresEverySetting) {
  CFilter src;
  src.SetDirectMode(FALSE);
  src.SetType(CFilter::TYPE_HPF);
  src.SetFreqNow(250);
  src.SetFreq(1000);
  src.SetGain(2.5);
  src.SetFlat(FALSE);
  src.SetBypass(TRUE);
  src.SetBandwidthIndex(95);
  src.SetKind(CFilter::KIND_BESSEL);
  src.SetSlope(3);
  src.SetSlot(10);
  const std::string bytes = Store(src);
  EXPECT_EQ(BytesToHex(bytes), BytesToHex(HexToBytes(kBandBytes)));

  CFilter dst;
  dst.SetDirectMode(FALSE);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetType(), CFilter::TYPE_HPF);
  EXPECT_EQ(dst.GetFreq(), 1000);
  EXPECT_EQ(dst.GetSentFreq(), 250);
  EXPECT_EQ(dst.GetGain(), 2.5);
  EXPECT_TRUE(dst.IsBypass());
  EXPECT_TRUE(dst.IsFlat());
  EXPECT_EQ(dst.GetBandwidth(), 1.0);
  EXPECT_EQ(dst.GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(dst.GetSlope(), 3);
  EXPECT_EQ(dst.GetSlot(), 10);
  EXPECT_TRUE(dst.IsChanged()) << "saved on its way up, it is stepped on";
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_EQ(dst.GetResponse()[i], src.GetResponse()[i]);
  EXPECT_EQ(Store(dst), bytes);
}

// A file holds the frequency a stepped band last sent. Saved on the way, the band loads changed
// and steps on from there, an octave a frame, to the frequency the window shows; a band that had
// arrived, or an equaliser band (whose frequency goes out as it is), loads unchanged.
TEST(FilterArchive, ABandSavedOnItsWayIsSteppedOnFromWhatItLastSent) {
  const struct {
    const char* what;
    BOOL direct;
    int type, freq, sent;
    std::vector<int> steps;   // the sent frequencies that follow, the last one sent twice
  } cases[] = {
      {"a high-pass on its way up", FALSE, CFilter::TYPE_HPF, 2000, 20, {40, 80, 160, 320, 640, 1280, 2000, 2000}},
      {"a low-pass on its way down", FALSE, CFilter::TYPE_LPF, 500, 20000, {10000, 5000, 2500, 1250, 625, 500, 500}},
      {"a high-pass less than an octave short", FALSE, CFilter::TYPE_HPF, 1000, 800, {1000, 1000}},
      {"a high-pass that had arrived", FALSE, CFilter::TYPE_HPF, 2000, 2000, {}},
      {"an equaliser band", TRUE, CFilter::TYPE_PEQ, 2000, 20, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CFilter dst;
    dst.SetDirectMode(c.direct);
    dst.SetType(c.type);
    dst.SetFreqNow(c.freq);
    CFilter::Record saved = dst.GetRecord();
    saved.sent = c.sent;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CFilter::WriteRecord(ar, saved);
    ASSERT_TRUE(Load(dst, file.Bytes()));
    EXPECT_EQ(dst.GetFreq(), c.freq);
    EXPECT_EQ(dst.IsChanged() != FALSE, !c.steps.empty());
    std::vector<int> steps;
    while (dst.IsChanged() && steps.size() < 20) {
      dst.StepSentFreq(FALSE);
      steps.push_back(dst.GetSentFreq());
    }
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(FilterArchive, DamagedNumbersRefuseTheLoadAndKeepTheBand) {
  const struct { int offset; const char* bytes; const char* what; } damage[] = {
      {12, "00 00 00 00 00 00 f8 7f", "gain NaN"},
      {28, "00 00 00 00 00 00 f0 7f", "bandwidth infinite"},
  };
  for (const auto& d : damage) {
    std::string bytes = HexToBytes(kBandBytes);
    const std::string patch = HexToBytes(d.bytes);
    bytes.replace(static_cast<size_t>(d.offset), patch.size(), patch);
    CFilter f;
    EXPECT_FALSE(Load(f, bytes)) << d.what;
    CFilter fresh;
    EXPECT_EQ(Store(f), Store(fresh)) << d.what;
  }
  CFilter f;
  EXPECT_FALSE(Load(f, HexToBytes(kBandBytes).substr(0, 47)));   // cut short
  CFilter fresh;
  EXPECT_EQ(Store(f), Store(fresh));
}

// Other programs of this device may write enumerations outside their tables: the band loads and
// each such value keeps the band's own, as from the processor; the rest of the band is the file's.
TEST(FilterArchive, EnumerationsOutsideTheirTablesKeepTheBandsOwn) {
  const struct { int offset; const char* bytes; const char* what; } outside[] = {
      {0, "05 00 00 00", "type 5"},   {0, "ff ff ff ff", "type -1"}, {36, "03 00 00 00", "kind 3"},
      {40, "07 00 00 00", "slope 7"}, {44, "00 01 00 00", "slot 256"},
  };
  for (const auto& o : outside) {
    std::string bytes = HexToBytes(kBandBytes);
    const std::string patch = HexToBytes(o.bytes);
    bytes.replace(static_cast<size_t>(o.offset), patch.size(), patch);
    CFilter f;
    f.SetType(CFilter::TYPE_LPF);
    f.SetKind(CFilter::KIND_LINKWITZ_RILEY);
    f.SetSlope(5);
    f.SetSlot(8);
    CFilter own;
    own.SetType(CFilter::TYPE_LPF);
    own.SetKind(CFilter::KIND_LINKWITZ_RILEY);
    own.SetSlope(5);
    own.SetSlot(8);
    ASSERT_TRUE(Load(f, bytes)) << o.what;
    EXPECT_EQ(f.GetType(), o.offset == 0 ? own.GetType() : CFilter::TYPE_HPF) << o.what;
    EXPECT_EQ(f.GetKind(), o.offset == 36 ? own.GetKind() : CFilter::KIND_BESSEL) << o.what;
    EXPECT_EQ(f.GetSlope(), o.offset == 40 ? own.GetSlope() : 3) << o.what;
    EXPECT_EQ(f.GetSlot(), o.offset == 44 ? own.GetSlot() : 10) << o.what;
    EXPECT_EQ(f.GetFreq(), 1000) << o.what;
    // Saved again, the band writes what it shows, and that file loads the same.
    CFilter again;
    ASSERT_TRUE(Load(again, Store(f))) << o.what;
    EXPECT_EQ(Store(again), Store(f)) << o.what;
  }
  // A shelf loads with any slope of the table: its own, and a pass-filter slope that a band the
  // processor sent carries into a shelf the user made of it.
  for (const char* slope : {"01 00 00 00", "06 00 00 00"}) {
    std::string shelf = HexToBytes(kBandBytes);
    shelf.replace(0, 4, HexToBytes("02 00 00 00"));
    shelf.replace(40, 4, HexToBytes(slope));
    CFilter loaded;
    EXPECT_TRUE(Load(loaded, shelf)) << slope;
    EXPECT_EQ(Store(loaded), shelf) << slope;
  }
}

// Numbers past their range are kept as the file has them (the pages show them clamped); nothing
// that uses them runs past a table or divides by zero.
TEST(FilterArchive, NumbersPastTheirRangeAreKeptAndHandledSafely) {
  std::string bytes = HexToBytes(kBandBytes);
  bytes.replace(4, 8, HexToBytes("e8 03 00 00  00 00 00 00"));   // sent frequency 0
  bytes.replace(12, 8, HexToBytes("00 00 00 00 00 00 59 40"));   // gain 100 dB
  bytes.replace(20, 8, HexToBytes("00 00 00 00  00 00 00 00"));   // not bypassed, not flat
  bytes.replace(28, 8, HexToBytes("00 00 00 00 00 00 24 40"));   // bandwidth 10 octaves
  CFilter f;
  f.SetDirectMode(FALSE);
  ASSERT_TRUE(Load(f, bytes));
  EXPECT_EQ(f.GetSentFreq(), 0);
  EXPECT_EQ(f.GetGain(), 100.0);
  EXPECT_EQ(f.GetBandwidth(), 10.0);
  EXPECT_EQ(f.GetGainIndex(), 450);
  EXPECT_EQ(f.GetBandwidthIndex(), 295);
  // Saved, the band writes what the window shows: +15 dB and 3 octaves, and a sent frequency
  // within the band's range (20 Hz).
  std::string shown = bytes;
  shown.replace(8, 4, HexToBytes("14 00 00 00"));
  shown.replace(12, 8, HexToBytes("00 00 00 00 00 00 2e 40"));
  shown.replace(28, 8, HexToBytes("00 00 00 00 00 00 08 40"));
  EXPECT_EQ(Store(f), shown);
  f.StepSentFreq(FALSE);   // a sent frequency of 0 steps up from 20 Hz
  EXPECT_EQ(f.GetSentFreq(), 40);
  f.SetType(CFilter::TYPE_PEQ);
  EXPECT_EQ(f.QText(), "0.404");
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_TRUE(std::isfinite(f.GetResponse()[i]));
}
