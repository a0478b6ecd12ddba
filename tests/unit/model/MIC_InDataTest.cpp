// The microphone input: its records and 112-byte block, the level rules, unpacking, flags, curve
// lock group and archive form.
#include <gtest/gtest.h>

#include <cstring>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/MIC_InData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Turns n bytes into spaced hex text for readable comparisons.
std::string Hex(const BYTE* bytes, int n) { return BytesToHex(AsString(bytes, n)); }

// A band record of a parametric or shelf band at 0 dB and 0.30 octave (bandwidth index 25).
void FlatBand(ExpectedBytes& b, int freq, int type) { b.u16(freq).u16(600).u16(25).u8(0).u8(type); }

TEST(MIC_InData, NewChannelPacksTheQuotedRecords) {
  CMIC_InData mic;
  // In the level record, byte 0 is the feedback level (3), byte 1 the polarity and byte 6 the
  // volume (0x5a = 90). The noise gate record starts with 0x28 = 40. The limiter record and the
  // pass-filter record match the output's.
  EXPECT_EQ(Hex(mic.BuildLevelRecord(), 8), "03 00 01 01 00 00 5a 00");
  EXPECT_EQ(Hex(mic.BuildLimiterRecord(), 8), "f4 01 6a 03 00 00 00 00");
  EXPECT_EQ(Hex(mic.BuildNoiseGateRecord(), 8), "28 00 00 00 00 00 00 00");
  EXPECT_EQ(Hex(mic.BuildFilterRecord(), 8), "14 00 02 00 20 4e 02 00");
}

TEST(MIC_InData, NewChannelPacksItsWholeBlock) {
  CMIC_InData mic;
  mic.SetName("MIC1");
  ExpectedBytes expected;
  const int freqs[] = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
  // Band 0 has type 1, band 8 has type 2, and the seven bands between are type 0. At 8 bytes each,
  // the bands take 72 bytes; four records and the name bring the total to 112.
  for (int i = 0; i < 9; ++i) FlatBand(expected, freqs[i], i == 0 ? 1 : i == 8 ? 2 : 0);
  expected.hex("03 00 01 01 00 00 5a 00");   // level
  expected.hex("14 00 02 00 20 4e 02 00");   // high-pass 20 Hz and low-pass 20000 Hz, Butterworth 12 dB
  expected.hex("28 00 00 00 00 00 00 00");   // noise gate
  expected.hex("f4 01 6a 03 00 00 00 00");   // limiter
  expected.raw("MIC1").spaces(3).u8(0);
  ASSERT_EQ(expected.size(), 112u);
  EXPECT_EQ(Hex(mic.BuildRecord(), 112), BytesToHex(expected.str()));
}

// Volume 0 counts as muted, and a non-zero volume unmutes. A mute keeps the stored 50 but packs 0
// in level bytes 6 and 7. Feedback off likewise keeps level 3 but packs 0 in byte 0.
TEST(MIC_InData, VolumeMuteAndFeedbackRules) {
  CMIC_InData mic;
  mic.SetVolume(0);
  EXPECT_TRUE(mic.IsMuted());
  mic.SetVolume(50);
  EXPECT_FALSE(mic.IsMuted());
  mic.SetMute(TRUE);
  EXPECT_EQ(mic.GetVolume(), 50);
  const BYTE* level = mic.BuildLevelRecord();
  EXPECT_EQ(level[6], 0);
  EXPECT_EQ(level[7], 0);

  mic.SetFeedbackOff(TRUE);
  EXPECT_EQ(mic.GetFeedbackLevel(), 3);
  EXPECT_EQ(mic.BuildLevelRecord()[0], 0);
}

// A polarity the processor held as another non-zero byte shows as inverted, and goes back as 1
// when the user edits another field of the level record.
TEST(MIC_InData, APolarityByteBeyondItsTwoStatesPacksAsShown) {
  CMIC_InData source;
  BYTE block[CMIC_InData::BLOCK_SIZE];
  std::memcpy(block, source.BuildRecord(), CMIC_InData::BLOCK_SIZE);
  // Polarity 5 at level byte 1 shows as inverted. The volume edit then repacks it as 01, with the
  // volume at 0x28 = 40.
  block[CMIC_InData::LEVEL_OFFSET + 1] = 5;
  CMIC_InData mic;
  mic.SetFromRecord(block);
  mic.SetVolume(40);
  EXPECT_EQ(Hex(mic.BuildLevelRecord(), 8), "03 01 01 01 00 00 28 00");
}

TEST(MIC_InData, SettersRaiseTheirRecordsFlag) {
  struct Case {
    const char* what;
    void (*edit)(CMIC_InData&);
    bool level, noiseGate, limiter;
  };
  // Every case edits a fresh channel, whose flags start clear, and only the flag of the record
  // holding the field may rise.
  const Case cases[] = {
      {"volume", [](CMIC_InData& m) { m.SetVolume(70); }, true, false, false},
      {"mute", [](CMIC_InData& m) { m.SetMute(TRUE); }, true, false, false},
      {"delay", [](CMIC_InData& m) { m.SetDelay(120); }, true, false, false},
      {"polarity", [](CMIC_InData& m) { m.SetPolarity(1); }, true, false, false},
      {"feedback level", [](CMIC_InData& m) { m.SetFeedbackLevel(5); }, true, false, false},
      {"feedback off", [](CMIC_InData& m) { m.SetFeedbackOff(TRUE); }, true, false, false},
      {"mode", [](CMIC_InData& m) { m.SetMicMode(0); }, true, false, false},
      {"source", [](CMIC_InData& m) { m.SetSignalSource(4); }, true, false, false},
      {"noise gate", [](CMIC_InData& m) { m.SetNoiseGate(60); }, false, true, false},
      {"limiter", [](CMIC_InData& m) { m.SetLimiterThreshold(300); }, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CMIC_InData mic;
    c.edit(mic);
    EXPECT_EQ(mic.IsLevelChanged() != FALSE, c.level);
    EXPECT_EQ(mic.IsNoiseGateChanged() != FALSE, c.noiseGate);
    EXPECT_EQ(mic.IsLimiterChanged() != FALSE, c.limiter);
  }
}

// SetAllChanged drives the level flag and every filter's changed mark, but the noise gate and
// limiter flags keep the clear state of a new channel.
TEST(MIC_InData, SetAllChangedLeavesNoiseGateAndLimiter) {
  CMIC_InData mic;
  mic.SetAllChanged(FALSE);
  for (int i = 0; i < mic.GetFilterCount(); ++i) ASSERT_FALSE(mic.GetFilter(i)->IsChanged()) << i;
  mic.SetAllChanged(TRUE);
  EXPECT_TRUE(mic.IsLevelChanged());
  for (int i = 0; i < mic.GetFilterCount(); ++i) EXPECT_TRUE(mic.GetFilter(i)->IsChanged()) << i;
  EXPECT_FALSE(mic.IsNoiseGateChanged());
  EXPECT_FALSE(mic.IsLimiterChanged());
}

// Unpacking returns every set value, and repacking gives the same 112 bytes. Unpacking raises no
// flag on any record or filter.
TEST(MIC_InData, BlockRoundTripRaisesNothing) {
  CMIC_InData source;
  source.SetName("Vox");
  source.SetVolume(77);
  source.SetDelay(110);
  source.SetPolarity(1);
  source.SetFeedbackLevel(4);
  source.SetMicMode(0);
  source.SetSignalSource(4);
  source.SetNoiseGate(70);
  source.SetLimiterThreshold(420);
  source.GetFilter(2)->SetGainIndex(350);
  source.GetFilter(8)->SetType(0);
  source.GetHPF()->SetFreq(30);
  source.GetLPF()->SetKind(CFilter::KIND_LINKWITZ_RILEY);
  BYTE block[112];
  std::memcpy(block, source.BuildRecord(), 112);

  CMIC_InData mic;
  mic.SetFromRecord(block);
  EXPECT_EQ(Hex(mic.BuildRecord(), 112), Hex(block, 112));
  EXPECT_EQ(mic.GetName(), "Vox    ") << "the processor's padding stays in the name";
  EXPECT_EQ(mic.GetVolume(), 77);
  EXPECT_EQ(mic.GetDelay(), 110);
  EXPECT_EQ(mic.GetSignalSource(), 4);
  EXPECT_EQ(mic.GetMicMode(), 0);
  EXPECT_FALSE(mic.IsLevelChanged());
  EXPECT_FALSE(mic.IsNoiseGateChanged());
  EXPECT_FALSE(mic.IsLimiterChanged());
  for (int i = 0; i < mic.GetFilterCount(); ++i) EXPECT_FALSE(mic.GetFilter(i)->IsChanged()) << i;
}

// A mute and feedback off pack 0 in their bytes, so after unpacking, the volume and feedback level
// both read 0.
TEST(MIC_InData, MutedAndSuppressionOffComeBackAsZero) {
  CMIC_InData source;
  source.SetVolume(0);
  source.SetFeedbackOff(TRUE);
  CMIC_InData mic;
  mic.SetFromRecord(source.BuildRecord());
  EXPECT_TRUE(mic.IsMuted());
  EXPECT_EQ(mic.GetVolume(), 0);
  EXPECT_TRUE(mic.IsFeedbackOff());
  EXPECT_EQ(mic.GetFeedbackLevel(), 0);
}

// The stored name is cut to 8 characters. The packed field holds only 7 characters and a
// terminating 0.
TEST(MIC_InData, EightCharacterNamePacksCutInsteadOfStale) {
  CMIC_InData mic;
  mic.SetName("ABCDEFGHIJ");
  EXPECT_EQ(mic.GetName(), "ABCDEFGH");
  EXPECT_EQ(Hex(mic.BuildRecord() + 104, 8), BytesToHex(std::string("ABCDEFG") + '\0'));
}

// Point 124 lies above the zero row because filter 4 is at gain index 400. Channel 1's curve obeys
// the global music EQ lock, not the microphone lock. Both globals are cleared at the end because
// other tests share them.
TEST(MIC_InData, ChannelOneFollowsTheMusicLocks) {
  CMIC_InData mic;
  mic.SetChannelIndex(1);
  mic.GetFilter(4)->SetGainIndex(400);
  const CRect graph(0, 0, 673, 294);
  mic.SetGraphRect(graph);
  const int zeroRow = DbToAxisPos(0, 294) + 10;
  EXPECT_EQ(mic.GetZeroRow(), zeroRow);
  EXPECT_LT(mic.GetCurve()[124].y, zeroRow);
  g_bLockMic[LOCK_MIC_EQ] = 1;
  mic.UpdateCurve();
  EXPECT_LT(mic.GetCurve()[124].y, zeroRow) << "the microphone lock does not govern MIC2";
  g_bLockMusic[LOCK_MUSIC_EQ] = 1;
  mic.UpdateCurve();
  EXPECT_EQ(mic.GetCurve()[124].y, zeroRow);
  g_bLockMic[LOCK_MIC_EQ] = 0;
  g_bLockMusic[LOCK_MUSIC_EQ] = 0;
}

// Bypassing all bands counts as flat even with filter 3 at gain index 320, and lifting the bypass
// makes the channel not flat again. After IsAllFlat, GetAllFlat reports the same answer.
TEST(MIC_InData, AllFlatAndBypass) {
  CMIC_InData mic;
  EXPECT_TRUE(mic.IsAllFlat());
  mic.GetFilter(3)->SetGainIndex(320);
  EXPECT_FALSE(mic.IsAllFlat());
  mic.SetAllBandsBypass(TRUE);
  EXPECT_TRUE(mic.IsAllFlat());
  EXPECT_TRUE(mic.GetAllFlat());
  mic.SetAllBandsBypass(FALSE);
  EXPECT_FALSE(mic.IsAllFlat());
}

TEST(MIC_InData, ArchiveForm) {
  CMIC_InData mic;
  mic.SetName("MIC1");
  CMemFile file;
  CArchive store(&file, CArchive::store);
  mic.Serialize(store);
  ExpectedBytes head;
  // The header carries feedback level 3, volume 90, noise gate 40, 500 and 106 as in the limiter
  // record, and signal source 1 as a 16-bit word last. Eleven records of 48 bytes follow it.
  head.text("MIC1").u8(3).i32(0).u8(1).u8(0).u8(90).u16(0).i32(0).u8(40).u16(500).u8(106).u8(3).i32(0).i32(0).u16(1);
  ASSERT_EQ(file.Bytes().size(), head.size() + 11 * 48);
  EXPECT_EQ(BytesToHex(file.Bytes().substr(0, head.size())), BytesToHex(head.str()));
}

TEST(MIC_InData, ArchiveRoundTripKeepsModeAndRaisesNothing) {
  CMIC_InData source;
  source.SetName("Lead");
  source.SetVolume(0);
  source.SetVolume(66);
  source.SetMute(TRUE);
  source.SetDelay(99);
  source.SetPolarity(1);
  source.SetFeedbackOff(TRUE);
  source.SetNoiseGate(12);
  source.SetLimiterThreshold(250);
  source.SetSignalSource(7);
  source.GetFilter(6)->SetGainIndex(100);
  // Called before storing, so that GetAllFlat on the source reflects filter 6 at gain index 100.
  source.IsAllFlat();
  CMemFile file;
  CArchive store(&file, CArchive::store);
  source.Serialize(store);

  CMIC_InData mic;
  mic.SetMicMode(0);
  mic.SetLevelChanged(FALSE);
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  mic.Serialize(load);
  ASSERT_FALSE(load.Failed());
  // Characters 6 and 7 of the hex text are byte 2. The level records differ only there, because
  // the loaded channel keeps the mode 0 set before loading. Through the archive, unlike the block,
  // a muted channel keeps its volume of 66.
  EXPECT_EQ(Hex(mic.BuildLevelRecord(), 8), Hex(source.BuildLevelRecord(), 8).replace(6, 2, "00"));
  EXPECT_EQ(mic.GetMicMode(), 0) << "the mode is not in the archive";
  EXPECT_EQ(mic.GetName(), "Lead");
  EXPECT_EQ(mic.GetVolume(), 66);
  EXPECT_TRUE(mic.IsMuted());
  EXPECT_EQ(mic.GetLimiterThreshold(), 250);
  EXPECT_EQ(mic.GetNoiseGate(), 12);
  EXPECT_FALSE(mic.GetAllFlat());
  EXPECT_EQ(mic.GetFilter(6)->GetGainIndex(), 100);
  EXPECT_FALSE(mic.IsLevelChanged());
  EXPECT_FALSE(mic.IsNoiseGateChanged());
  EXPECT_FALSE(mic.IsLimiterChanged());
}

// Values outside their tables, as another program of this device may write them, load as shown.
TEST(MIC_InData, ArchiveWithEnumerationsOutsideTheirTablesLoadsAsShown) {
  // Each case writes the header by hand with one field outside its table, then appends the bands
  // of a default channel. Polarity 2 shows as 1, and source 10 as 9.
  const struct {
    const char* what;
    int polarity, source, shownPolarity, shownSource;
  } cases[] = {{"polarity 2", 2, 1, 1, 1}, {"source 10", 0, 10, 0, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectedBytes bytes;
    bytes.text("MIC1").u8(3).i32(0).u8(1).u8(c.polarity).u8(90).u16(0).i32(0).u8(40).u16(500).u8(106).u8(3).i32(0).i32(0).u16(c.source);
    CMIC_InData good;
    CMemFile bands;
    CArchive store(&bands, CArchive::store);
    good.GetEQ().Serialize(store);
    CMemFile file(bytes.str() + bands.Bytes());
    CArchive load(&file, CArchive::load);
    CMIC_InData mic;
    mic.Serialize(load);
    ASSERT_FALSE(load.Failed());
    EXPECT_EQ(mic.GetPolarity(), c.shownPolarity);
    EXPECT_EQ(mic.GetSignalSource(), c.shownSource);
  }
}
}  // namespace
