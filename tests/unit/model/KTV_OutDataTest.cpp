// The output: its records and 120-byte block (mix words and polarity bits by meaning), the level
// and mute rules, unpacking, copies, curve and archive form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Turns n bytes into spaced hex text, so that a failed comparison shows which byte differs.
std::string Hex(const BYTE* bytes, int n) { return BytesToHex(AsString(bytes, n)); }

// An output as the route builds output 1.
class Output : public ::testing::Test {
protected:
  Output() {
    out.SetLinkGroup(0);
    out.SetName("Out1");
    out.BuildBands(FALSE, 9, 10, 0);
    out.SetChannelIndex(0);
  }
  CKTV_OutData out;
};

TEST_F(Output, NewOutputPacksTheQuotedRecords) {
  // Each record is 8 bytes. In the main record, byte 1 holds the polarity bits, byte 2 the master
  // volume (0x14 = 20) and byte 3 the volume (0x5a = 90). The mix record holds three little-endian
  // words of 100, then 0x20, then the link group in byte 7. The crossover record reads 0x0014 = 20
  // and 0x4e20 = 20000, the same pass-filter record the microphone packs.
  EXPECT_EQ(Hex(out.PackMainRecord(), 8), "01 00 14 5a 00 00 4a 22");
  EXPECT_EQ(Hex(out.PackMixRecord(), 8), "64 00 64 00 64 00 20 00");
  EXPECT_EQ(Hex(out.PackLimiterRecord(), 8), "f4 01 6a 03 00 00 00 00");
  EXPECT_EQ(Hex(out.PackCrossoverRecord(), 8), "14 00 02 00 20 4e 02 00");
  // The item numbers are not in packing order. Each item sits 8 × item bytes into the block, so
  // the main record is at 72, the crossover at 80, the mix at 88 and the limiter at 104.
  EXPECT_EQ(out.GetMainItem(), 9);
  EXPECT_EQ(out.GetMixItem(), 11);
  EXPECT_EQ(out.GetLimiterItem(), 13);
  EXPECT_EQ(out.GetCrossoverItem(), 10);
}

TEST_F(Output, NewOutputPacksItsWholeBlock) {
  ExpectedBytes expected;
  const int freqs[] = {47, 112, 266, 631, 1495, 3544, 8399};
  // Seven band records of 8 bytes each: a 16-bit frequency, gain index 600, bandwidth index 25 and
  // two zero bytes, 56 bytes in all. Together with items 7 to 13 and the 8-byte name, they fill 56
  // + 56 + 8 = 120 bytes.
  for (int f : freqs) expected.u16(f).u16(600).u16(25).u8(0).u8(0);
  expected.hex("e8 03 58 02 00 00 00 00 e8 03 58 02 00 00 00 00");   // items 7 and 8 keep the default record
  expected.hex("01 00 14 5a 00 00 4a 22");                            // main
  expected.hex("14 00 02 00 20 4e 02 00");                            // crossover
  expected.hex("64 00 64 00 64 00 20 00");                            // mix
  expected.zeros(8);
  expected.hex("f4 01 6a 03 00 00 00 00");                            // limiter
  // The name field is 8 bytes: the four letters, three padding spaces and a terminating 0.
  expected.raw("Out1").spaces(3).u8(0);
  ASSERT_EQ(expected.size(), 120u);
  EXPECT_EQ(Hex(out.PackBlock(), 120), BytesToHex(expected.str()));
}

TEST_F(Output, MixWordsAndPolarityBitsByMeaning) {
  out.SetMicLevel(1);
  out.SetEffectLevel(2);
  out.SetMusicLevel(3);
  out.SetLinkGroup(5);
  // The three levels pack as little-endian words at bytes 0, 2 and 4. Byte 6 keeps 0x20, and the
  // link group goes to byte 7.
  EXPECT_EQ(Hex(out.PackMixRecord(), 8), "01 00 02 00 03 00 20 05") << "microphone, effect, music";
  // Each polarity setter owns one bit of main byte 1. Every case starts from a fresh output, so
  // only that bit is set. Unpacking the record into a second output must restore the same bit.
  const struct {
    const char* what;
    void (CKTV_OutData::*set)(BYTE);
    int bits;
  } cases[] = {
      {"output", &CKTV_OutData::SetPolarity, 0x01},
      {"microphone", &CKTV_OutData::SetMicPolarity, 0x02},
      {"effect", &CKTV_OutData::SetEffectPolarity, 0x04},
      {"music", &CKTV_OutData::SetMusicPolarity, 0x08},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CKTV_OutData o;
    (o.*c.set)(1);
    EXPECT_EQ(o.PackMainRecord()[1], c.bits);
    EXPECT_TRUE(o.IsMainDirty());
    CKTV_OutData back;
    back.UnpackMainRecord(o.PackMainRecord());
    EXPECT_EQ(back.PackMainRecord()[1], c.bits);
  }
}

// A microphone level of 0 counts as muted, and a non-zero level unmutes. A mute keeps the stored
// level (40) but packs 0 in mix byte 0. The output volume works the same way in main byte 3, but
// setting it never changes the mute.
TEST_F(Output, LevelAndMuteRules) {
  out.SetMicLevel(0);
  EXPECT_TRUE(out.IsMicMuted());
  out.SetMicLevel(40);
  EXPECT_FALSE(out.IsMicMuted());
  out.SetMicMute(TRUE);
  EXPECT_EQ(out.GetMicLevel(), 40);
  EXPECT_EQ(out.PackMixRecord()[0], 0);

  out.SetVolume(80);
  out.SetMute(TRUE);
  EXPECT_EQ(out.GetVolume(), 80);
  EXPECT_EQ(out.PackMainRecord()[3], 0);
  out.SetVolume(0);
  EXPECT_TRUE(out.IsMuted()) << "the output volume leaves the mute alone";
}

// The master mute keeps the stored master volume and packs 0 only in main byte 2, the byte that
// item 9 puts at block offset 74.
TEST_F(Output, ReadingTheMasterVolumeNeverUnmutesIt) {
  out.SetMasterVolume(20);
  out.SetMasterMute(TRUE);
  EXPECT_EQ(out.GetMasterVolume(), 20);
  EXPECT_TRUE(out.IsMasterMuted());
  EXPECT_EQ(out.PackMainRecord()[2], 0);
}

// Main byte 2 of item 9 is at offset 72 + 2. After unpacking, the master is muted exactly when
// that byte is 0, and the master volume reads back as the raw byte: 20 stays 20, and 0 gives
// master off with volume 0.
TEST_F(Output, UnpackedMasterVolumeSetsMasterOff) {
  for (int master : {20, 0}) {
    SCOPED_TRACE(master);
    BYTE block[120];
    std::memcpy(block, out.PackBlock(), 120);
    block[72 + 2] = static_cast<BYTE>(master);
    CKTV_OutData o;
    o.BuildBands(FALSE, 9, 10, 0);
    o.UnpackBlock(block);
    EXPECT_EQ(o.IsMasterMuted() != FALSE, master == 0);
    EXPECT_EQ(o.GetMasterVolume(), master);
  }
}

// Each case edits a fresh output, whose three flags start clear. Only the flag of the record that
// holds the edited field may rise; sub attenuation and the raw bytes 0 and 7 belong to the main
// record.
TEST_F(Output, SettersRaiseTheirRecordsFlag) {
  const struct {
    const char* what;
    void (*edit)(CKTV_OutData&);
    bool main, mix, limiter;
  } cases[] = {
      {"volume", [](CKTV_OutData& o) { o.SetVolume(3); }, true, false, false},
      {"mute", [](CKTV_OutData& o) { o.SetMute(TRUE); }, true, false, false},
      {"master", [](CKTV_OutData& o) { o.SetMasterVolume(3); }, true, false, false},
      {"master off", [](CKTV_OutData& o) { o.SetMasterMute(TRUE); }, true, false, false},
      {"delay", [](CKTV_OutData& o) { o.SetDelay(3); }, true, false, false},
      {"sub attenuation", [](CKTV_OutData& o) { o.SetSubAttenuation(3); }, true, false, false},
      {"main byte 0", [](CKTV_OutData& o) { o.SetMainByte0(3); }, true, false, false},
      {"main byte 7", [](CKTV_OutData& o) { o.SetMainByte7(3); }, true, false, false},
      {"music level", [](CKTV_OutData& o) { o.SetMusicLevel(3); }, false, true, false},
      {"effect mute", [](CKTV_OutData& o) { o.SetEffectMute(TRUE); }, false, true, false},
      {"ratio", [](CKTV_OutData& o) { o.SetEffectRatio(3); }, false, true, false},
      {"link group", [](CKTV_OutData& o) { o.SetLinkGroup(3); }, false, true, false},
      {"threshold", [](CKTV_OutData& o) { o.SetThreshold(3); }, false, false, true},
      {"limiter byte 1", [](CKTV_OutData& o) { o.SetLimiterByte1(3); }, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CKTV_OutData o;
    c.edit(o);
    EXPECT_EQ(o.IsMainDirty() != FALSE, c.main);
    EXPECT_EQ(o.IsMixDirty() != FALSE, c.mix);
    EXPECT_EQ(o.IsLimiterDirty() != FALSE, c.limiter);
  }
}

// The flag and every band's changed mark follow the argument in both directions.
TEST_F(Output, MarkAllChanged) {
  out.MarkAllChanged(FALSE);
  EXPECT_FALSE(out.IsMixDirty());
  for (int i = 0; i < out.GetBandCount(); ++i) ASSERT_FALSE(out.GetBand(i)->IsChanged());
  out.MarkAllChanged(TRUE);
  EXPECT_TRUE(out.IsMainDirty());
  EXPECT_TRUE(out.IsMixDirty());
  EXPECT_TRUE(out.IsLimiterDirty());
  for (int i = 0; i < out.GetBandCount(); ++i) EXPECT_TRUE(out.GetBand(i)->IsChanged());
}

// Many fields are set, then the block goes out and back. Repacking gives identical bytes, and
// unpacking raises no flag on the record or any band. Since a mute packs volume byte 0, the stored
// 55 is lost, and effect level 0 comes back as an effect mute.
TEST_F(Output, BlockRoundTripRaisesNothing) {
  out.SetVolume(55);
  out.SetMute(TRUE);
  out.SetMasterVolume(150);
  out.SetDelay(230);
  out.SetPolarity(1);
  out.SetMusicPolarity(1);
  out.SetMicLevel(12);
  out.SetEffectLevel(0);
  out.SetMusicLevel(88);
  out.SetEffectRatio(70);
  out.SetLinkGroup(3);
  out.SetThreshold(321);
  out.SetSubAttenuation(60);
  out.GetBand(6)->SetGainIndex(330);
  out.GetHPF()->SetFreqNow(80);
  out.GetLPF()->SetSlope(6);
  BYTE block[120];
  std::memcpy(block, out.PackBlock(), 120);

  CKTV_OutData o;
  o.BuildBands(FALSE, 9, 10, 0);
  o.UnpackBlock(block);
  EXPECT_EQ(Hex(o.PackBlock(), 120), Hex(block, 120));
  EXPECT_TRUE(o.IsMuted());
  EXPECT_EQ(o.GetVolume(), 0) << "a muted output comes back at volume 0";
  EXPECT_TRUE(o.IsEffectMuted());
  EXPECT_EQ(o.GetLinkGroup(), 3);
  EXPECT_EQ(o.GetSubAttenuation(), 60);
  EXPECT_FALSE(o.IsMainDirty());
  EXPECT_FALSE(o.IsMixDirty());
  EXPECT_FALSE(o.IsLimiterDirty());
  for (int i = 0; i < o.GetBandCount(); ++i) EXPECT_FALSE(o.GetBand(i)->IsChanged()) << i;
}

// A short name comes back with the processor's padding spaces kept, and its 8 bytes repack
// unchanged. An 8-character name fills the field with no terminator and still reads back whole;
// the same object can be unpacked twice.
TEST_F(Output, NamesKeepTheProcessorsBytes) {
  BYTE block[120];
  std::memcpy(block, out.PackBlock(), 120);
  CKTV_OutData o;
  o.BuildBands(FALSE, 9, 10, 0);
  o.UnpackBlock(block);
  EXPECT_EQ(o.GetName(), "Out1   ");
  EXPECT_EQ(Hex(o.PackBlock() + 112, 8), Hex(block + 112, 8));

  std::memcpy(block + 112, "EightChr", 8);
  o.UnpackBlock(block);
  EXPECT_EQ(o.GetName(), "EightChr");
}

// The flat test covers the pass filters, so a high-pass filter that is not flat, at gain index
// 310, makes the output not flat. The EQ bypass sets the filter's bypass, and the output then
// counts as flat again.
TEST_F(Output, EQFlatAndBypassTakeThePassFilters) {
  EXPECT_TRUE(out.IsEQFlat());
  out.GetHPF()->SetFlat(FALSE);
  out.GetHPF()->SetGainIndex(310);
  EXPECT_FALSE(out.IsEQFlat()) << "a pass filter that is not flat";
  out.SetEQBypass(TRUE);
  EXPECT_TRUE(out.GetHPF()->IsBypass());
  EXPECT_TRUE(out.IsEQFlat());
}

// CopyFrom takes the name, volume, raw main byte 0 and bands. It does not take the mute or the
// mix, so the copy is unmuted and keeps microphone level 100. CopySettings takes the mute,
// microphone level, polarity, threshold and bands. It keeps the output's own name, link group,
// master volume (20) and main byte 0 (1), and leaves the main and mix flags as clear as they were.
TEST_F(Output, CopyFromAndCopySettings) {
  CKTV_OutData other;
  other.BuildBands(FALSE, 9, 10, 0);
  other.SetName("Zone");
  other.SetVolume(33);
  other.SetMute(TRUE);
  other.SetMasterVolume(99);
  other.SetMicLevel(44);
  other.SetPolarity(1);
  other.SetThreshold(200);
  other.SetLinkGroup(6);
  other.SetMainByte0(5);
  other.GetBand(2)->SetGainIndex(250);
  out.MarkAllChanged(FALSE);

  CKTV_OutData copy;
  copy.BuildBands(FALSE, 9, 10, 0);
  copy.CopyFrom(other);
  EXPECT_EQ(copy.GetName(), "Zone");
  EXPECT_EQ(copy.GetVolume(), 33);
  EXPECT_FALSE(copy.IsMuted());
  EXPECT_EQ(copy.GetMainByte0(), 5);
  EXPECT_EQ(copy.GetMicLevel(), 100);
  EXPECT_EQ(copy.GetBand(2)->GetGainIndex(), 250);

  out.CopySettings(other);
  EXPECT_EQ(out.GetName(), "Out1");
  EXPECT_TRUE(out.IsMuted());
  EXPECT_EQ(out.GetMicLevel(), 44);
  EXPECT_EQ(out.GetPolarity(), 1);
  EXPECT_EQ(out.GetThreshold(), 200);
  EXPECT_EQ(out.GetMasterVolume(), 20);
  EXPECT_EQ(out.GetLinkGroup(), 0);
  EXPECT_EQ(out.GetMainByte0(), 1);
  EXPECT_EQ(out.GetBand(2)->GetGainIndex(), 250);
  EXPECT_FALSE(out.IsMainDirty());
  EXPECT_FALSE(out.IsMixDirty());
}

// With a smaller y higher on the graph, band 3 at gain index 420 lifts point 112 above the zero
// row, which is DbToAxisPos(0, 294) + 10. Setting the global output EQ lock draws the curve flat
// at that row. The lock is shared by all tests, so it is cleared again before CalcBandCurve
// recomputes only band 3.
TEST_F(Output, CurveFollowsTheOutputLocks) {
  out.GetBand(3)->SetGainIndex(420);
  out.SetGraphRect(CRect(0, 0, 673, 294));
  const int zeroRow = DbToAxisPos(0, 294) + 10;
  EXPECT_EQ(out.GetCurveOffset(), zeroRow);
  EXPECT_LT(out.GetCurve()[112].y, zeroRow);
  g_bLockOutput[LOCK_OUTPUT_EQ] = 1;
  out.CalcCurve();
  EXPECT_EQ(out.GetCurve()[112].y, zeroRow);
  g_bLockOutput[LOCK_OUTPUT_EQ] = 0;
  out.CalcBandCurve(3);
  EXPECT_LT(out.GetCurve()[112].y, zeroRow);
}

// Some header values match the packed records: 100, 100, 100 and 32 are the mix record's values,
// 106 and 500 the limiter's, and 74, 34 and 20 are main bytes 6, 7 and 2. Nine band records of 48
// bytes each follow the header.
TEST_F(Output, ArchiveForm) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  out.Serialize(store);
  const std::string head = ExpectedBytes()
                               .text("Out1")
                               .u8(1).u8(0).u8(0).u8(0).u8(0).u8(90)
                               .i32(0)
                               .u16(0)
                               .u8(100).u8(100).u8(100).u8(32)
                               .i32(0).i32(0).i32(0)
                               .u8(0).u8(106)
                               .u16(500)
                               .u8(3)
                               .i32(0)
                               .u8(74).u8(34).u8(20)
                               .i32(0)
                               .str();
  ASSERT_EQ(file.Bytes().size(), head.size() + 9 * 48);
  EXPECT_EQ(BytesToHex(file.Bytes().substr(0, head.size())), BytesToHex(head));
}

// The loaded output's sub attenuation is 74, the value of main byte 6 (0x4a) in a new output, not
// the 10 that was stored. With the source set to 74, the two blocks then match byte for byte, and
// loading raises neither flag.
TEST_F(Output, ArchiveRoundTripResetsTheSubAttenuation) {
  CKTV_OutData source;
  source.BuildBands(FALSE, 9, 10, 0);
  source.SetName("Stage");
  source.SetSubAttenuation(10);
  source.SetEffectMute(TRUE);
  source.SetMusicPolarity(1);
  source.SetMasterMute(TRUE);
  source.SetLinkGroup(7);
  source.GetLPF()->SetFreq(9000);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  source.Serialize(store);

  out.MarkAllChanged(FALSE);
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  out.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(out.GetSubAttenuation(), 74);
  source.SetSubAttenuation(74);
  EXPECT_EQ(Hex(out.PackBlock(), 120), Hex(source.PackBlock(), 120));
  EXPECT_FALSE(out.IsMainDirty());
  EXPECT_FALSE(out.IsMixDirty());
}

// Stores the output into a memory file and returns the bytes written.
std::string Archived(CKTV_OutData& output) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  output.Serialize(store);
  return file.Bytes();
}

// An archive holding a value outside its table, as another program of this device may write
// it, loads with the value taken as the window shows it. The byte is found where archives of two
// valid values differ.
TEST_F(Output, ArchiveWithEnumerationsOutsideTheirTablesLoadsAsShown) {
  // Each case names a setter, two valid values whose archives differ in a single place, a value
  // outside the table, and the getter and value the window should show.
  struct Case {
    const char* what;
    std::function<void(CKTV_OutData&, BYTE)> set;
    BYTE valid, otherValid, outside;
    std::function<int(const CKTV_OutData&)> shown;
    int expected;
  };
  const Case cases[] = {
      {"polarity 2", [](CKTV_OutData& o, BYTE v) { o.SetEffectPolarity(v); }, 0, 1, 2,
       [](const CKTV_OutData& o) { return o.GetEffectPolarity(); }, 1},
      {"link group 8", [](CKTV_OutData& o, BYTE v) { o.SetLinkGroup(v); }, 6, 7, 8,
       [](const CKTV_OutData& o) { return o.GetShownLinkGroup(); }, CKTV_OutData::NO_LINK_GROUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CKTV_OutData source;
    source.BuildBands(FALSE, 9, 10, 0);
    c.set(source, c.valid);
    std::string bytes = Archived(source);
    c.set(source, c.otherValid);
    const std::string other = Archived(source);
    ASSERT_EQ(bytes.size(), other.size());
    // Index of the first byte where the two archives differ. The ASSERT_LT that follows guarantees
    // such a byte exists before it is overwritten with the outside value.
    const size_t at = std::mismatch(bytes.begin(), bytes.end(), other.begin()).first - bytes.begin();
    ASSERT_LT(at, bytes.size());
    bytes[at] = static_cast<char>(c.outside);
    CMemFile file(bytes);
    CArchive load(&file, CArchive::load);
    out.Serialize(load);
    ASSERT_FALSE(load.Failed());
    EXPECT_EQ(c.shown(out), c.expected);
  }
}

// Odd values the processor sent are saved as they are shown, so the file loads back the same: a
// link group past the eight stays past them (linked to none), never one of the eight.
TEST_F(Output, EnumerationsOutsideTheirTablesFromTheProcessorAreSavedAsShown) {
  // The odd values come straight through the setters, as a processor block would deliver them.
  // Link group 9 shows as none, and for channel 3 the link table entry is OUTPUT_COUNT + 3. After
  // the archive is loaded, effect polarity 2 reads as 1, the link group stays none, and archiving
  // again gives the same bytes.
  CKTV_OutData source;
  source.BuildBands(FALSE, 9, 10, 0);
  source.SetChannelIndex(3);
  source.SetEffectPolarity(2);
  source.SetLinkGroup(9);
  EXPECT_EQ(source.GetShownLinkGroup(), CKTV_OutData::NO_LINK_GROUP);
  EXPECT_EQ(source.GetLinkTableEntry(), OUTPUT_COUNT + 3);
  CMemFile file(Archived(source));
  CArchive load(&file, CArchive::load);
  out.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(out.GetEffectPolarity(), 1);
  EXPECT_EQ(out.GetShownLinkGroup(), CKTV_OutData::NO_LINK_GROUP);
  EXPECT_EQ(Archived(out), Archived(source));
}
}  // namespace
