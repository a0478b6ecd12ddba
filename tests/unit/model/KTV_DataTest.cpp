// The program root: the effect channel's setters, records and image mirror, flags, curve, the
// whole-program operations and the archives with their checked loading.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Renders n bytes as hex text, so a failed comparison shows where the bytes differ.
std::string Hex(const BYTE* bytes, int n) { return BytesToHex(AsString(bytes, n)); }

// Writes the whole program into a memory archive and returns the bytes. With effectOnly it writes
// just the effect part. Tests use this both to build archives and to compare two models byte for
// byte.
std::string Stored(CKTV_Data& data, bool effectOnly = false) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  if (effectOnly)
    data.SerializeEffect(ar);
  else
    data.Serialize(ar);
  return file.Bytes();
}

BYTE ImageByte(const CKTV_Data& data, int offset) {
  // Starts at 0 and holds whatever ReadDeviceImage copies from the image at offset.
  BYTE b = 0;
  data.ReadDeviceImage(offset, &b, 1);
  return b;
}

TEST(KTV_Data, NewObjectPacksTheQuotedEffectRecord) {
  CKTV_Data data;
  const BYTE* rec = data.BuildEffectRecord();
  ExpectedBytes expected;
  // Each band packs as three little-endian words (its frequency, 600, 25) and two zero bytes, so
  // the five bands fill bytes 0..39. Three more 8-byte entries fill 40..63. The filter record sits
  // at 64, the echo record at 72 and the reverb record at 80, for 96 bytes in all.
  const int freqs[] = {40, 80, 160, 317, 632};
  for (int f : freqs) expected.u16(f).u16(600).u16(25).u8(0).u8(0);
  for (int i = 0; i < 3; ++i) expected.hex("e8 03 58 02 00 00 00 00");
  expected.hex("14 00 02 00 20 4e 02 00");
  expected.hex("54 54 44 44 05 05 00 00 12 50 00 5a 01 00 00 00 45 66 66 65 63 74 20 00");
  ASSERT_EQ(expected.size(), 96u);
  EXPECT_EQ(Hex(rec, 96), BytesToHex(expected.str()));
  EXPECT_EQ(Hex(data.BuildEchoRecord(), 8), Hex(rec + 72, 8));
  EXPECT_EQ(Hex(data.BuildReverbRecord(), 8), Hex(rec + 80, 8));
  EXPECT_EQ(Hex(data.BuildEffectFilterRecord(), 8), Hex(rec + 64, 8));
  EXPECT_EQ(data.GetEffectCrossoverItem(), 8);
  EXPECT_EQ(data.GetEffectBandCount(), 5);
  EXPECT_EQ(data.GetName(), "NewProgram");
  EXPECT_EQ(data.GetDeviceID(), 1u);
}

TEST(KTV_Data, EffectLevelAndMute) {
  CKTV_Data data;
  // A level of 0 counts as muted. Byte 3 of the reverb record and byte 83 of the whole record both
  // carry it.
  data.SetEffectLevel(0);
  EXPECT_TRUE(data.IsEffectMuted());
  EXPECT_EQ(data.BuildReverbRecord()[3], 0);
  EXPECT_EQ(data.BuildEffectRecord()[83], 0);
  data.SetEffectLevel(50);
  EXPECT_FALSE(data.IsEffectMuted());
  // An explicit mute keeps the stored level of 50, but the built reverb record sends 0 in its
  // level byte.
  data.SetEffectMute(TRUE);
  EXPECT_EQ(data.GetEffectLevel(), 50);
  EXPECT_EQ(data.BuildReverbRecord()[3], 0);
  EXPECT_EQ(ImageByte(data, DeviceImage::EffectRecord(0) + 83), 50) << "the image keeps the level itself";
}

TEST(KTV_Data, SettersMirrorIntoRecordZeroAndRaiseTheirFlag) {
  const struct {
    const char* what;
    void (CKTV_Data::*set)(BYTE);
    int recordByte;
    bool echo;
  } cases[] = {
      {"left delay", &CKTV_Data::SetLeftEchoDelay, 72, true},
      {"right delay", &CKTV_Data::SetRightEchoDelay, 73, true},
      {"left repeat", &CKTV_Data::SetLeftEchoRepeat, 74, true},
      {"right repeat", &CKTV_Data::SetRightEchoRepeat, 75, true},
      {"left pre-delay", &CKTV_Data::SetLeftEchoPreDelay, 76, true},
      {"right pre-delay", &CKTV_Data::SetRightEchoPreDelay, 77, true},
      {"left damping", &CKTV_Data::SetLeftEchoDamp, 78, true},
      {"right damping", &CKTV_Data::SetRightEchoDamp, 79, true},
      {"reverb time", &CKTV_Data::SetReverbTime, 80, false},
      {"reverb level", &CKTV_Data::SetReverbLevel, 81, false},
      {"reverb damping", &CKTV_Data::SetReverbDamp, 82, false},
      {"effect level", &CKTV_Data::SetEffectLevel, 83, false},
      {"stereo echo", &CKTV_Data::SetStereoEcho, 84, false},
      {"reverb pre-delay", &CKTV_Data::SetReverbPreDelay, 87, false},
  };
  // Each setter writes 33 into its byte of image record 0 and of the built record. Bytes 72..79
  // raise only the echo flag, and every other byte raises only the reverb flag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CKTV_Data data;
    (data.*c.set)(33);
    // The echo mode has two states: any other byte is taken as the one the page shows.
    const int expected = c.recordByte == 84 ? 1 : 33;
    EXPECT_EQ(ImageByte(data, DeviceImage::EffectRecord(0) + c.recordByte), expected);
    EXPECT_EQ(data.BuildEffectRecord()[c.recordByte], expected);
    EXPECT_EQ(data.IsEchoChanged(0) != FALSE, c.echo);
    EXPECT_EQ(data.IsReverbChanged(0) != FALSE, !c.echo);
  }
  CKTV_Data data;
  // Writing into the second echo set counts as an echo change, while muting counts as a reverb
  // change.
  data.SetSecondEcho(4, 9);
  EXPECT_TRUE(data.IsEchoChanged(0));
  EXPECT_EQ(data.GetSecondEcho(4), 9);
  data.SetEffectMute(TRUE);
  EXPECT_TRUE(data.IsReverbChanged(0));
}

TEST(KTV_Data, AnEchoModeByteBeyondItsTwoStatesGoesOutAsShown) {
  CKTV_Data data;
  BYTE record[CKTV_Data::EFFECT_RECORD_SIZE] = {};
  // REVERB_OFFSET + 4 is record byte 84, the same byte SetStereoEcho writes.
  record[CKTV_Data::REVERB_OFFSET + 4] = 5;  // the echo mode
  data.SetEffectRecord(record);
  EXPECT_EQ(data.FormatEchoMode(), "Stereo Echo");
  // Any reverb setter rebuilds the reverb record, so the out-of-range 5 goes out as 1.
  data.SetReverbTime(10);
  EXPECT_EQ(data.BuildReverbRecord()[4], 1);
}

TEST(KTV_Data, PolarityBitsInTheImage) {
  CKTV_Data data;
  // Byte 85 holds the three polarities as bits: reverb is 0x01, left echo 0x02 and right echo
  // 0x04. Raising left, right, then reverb gives 0x02, 0x06, 0x07, and clearing left leaves 0x05.
  const int at = DeviceImage::EffectRecord(0) + 85;
  data.SetLeftEchoPolarity(1);
  EXPECT_EQ(ImageByte(data, at), 0x02);
  data.SetRightEchoPolarity(1);
  EXPECT_EQ(ImageByte(data, at), 0x06);
  data.SetReverbPolarity(1);
  EXPECT_EQ(ImageByte(data, at), 0x07);
  data.SetLeftEchoPolarity(0);
  EXPECT_EQ(ImageByte(data, at), 0x05);
  EXPECT_EQ(data.BuildReverbRecord()[5], 0x05);
}

TEST(KTV_Data, EffectRecordUnpacks) {
  CKTV_Data source;
  source.SetLeftEchoDelay(100);
  source.SetRightEchoDamp(7);
  source.SetReverbTime(40);
  source.SetReverbPreDelay(12);
  source.SetStereoEcho(0);
  source.GetEffectBand(2)->SetGainIndex(280);
  source.GetEffectHPF()->SetFreqNow(150);
  BYTE rec[96];
  std::memcpy(rec, source.BuildEffectRecord(), 96);
  // A zero level must load as muted.
  rec[83] = 0;
  rec[85] = 0xFF;   // bits 3..7 are not polarities

  CKTV_Data data;
  // Flags are lowered first, so any flag still raised after SetEffectRecord would come from
  // unpacking.
  data.SetAllChanged(FALSE);
  data.SetEffectRecord(rec);
  EXPECT_EQ(data.GetLeftEchoDelay(), 100);
  EXPECT_EQ(data.GetRightEchoDamp(), 7);
  EXPECT_EQ(data.GetReverbPreDelay(), 12);
  EXPECT_EQ(data.GetStereoEcho(), 0);
  EXPECT_TRUE(data.IsEffectMuted());
  EXPECT_EQ(data.GetLeftEchoPolarity(), 1);
  EXPECT_EQ(data.GetRightEchoPolarity(), 1);
  EXPECT_EQ(data.GetReverbPolarity(), 1);
  EXPECT_EQ(data.GetEffectBand(2)->GetGainIndex(), 280);
  EXPECT_EQ(data.GetEffectHPF()->GetSentFreq(), 150);
  EXPECT_FALSE(data.IsEchoChanged(0));
  EXPECT_FALSE(data.IsReverbChanged(0));
  // Unpacking a record raises no flag on any of the seven bands GetEffectBand reaches.
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(data.GetEffectBand(i)->IsChanged()) << i;
  BYTE image[96];
  data.ReadDeviceImage(DeviceImage::EffectRecord(0), image, 96);
  EXPECT_EQ(Hex(image + 72, 10), Hex(rec + 72, 10));
  EXPECT_EQ(image[82], 0) << "only bytes 72..81 of the record are mirrored";
}

TEST(KTV_Data, GroupFlagsAndNames) {
  CKTV_Data data;
  // Groups run 0..10. IsEffectBlockChanged() with no argument reads the flag of the current group,
  // which is 3 here.
  data.SetNameChanged(5, TRUE);
  data.SetEffectBlockChanged(3, TRUE);
  data.SetCurrentGroup(3);
  EXPECT_TRUE(data.IsNameChanged(5));
  EXPECT_TRUE(data.IsEffectBlockChanged());
  data.SetNameChanged(11, TRUE);   // no group 11: ignored
  EXPECT_FALSE(data.IsNameChanged(11));

  data.SetEchoChanged(0, TRUE);
  // SetAllChanged(FALSE) lowers the effect-block flags but leaves the group-name, echo and reverb
  // flags alone.
  data.SetAllChanged(FALSE);
  EXPECT_FALSE(data.IsEffectBlockChanged(3));
  EXPECT_TRUE(data.IsNameChanged(5)) << "group-name, echo and reverb flags survive";
  EXPECT_TRUE(data.IsEchoChanged(0));

  CString name = "Hall";
  // The pending name is stored as a copy, so changing name afterwards leaves "Hall".
  data.SetPendingGroupName(4, name);
  name = "Changed";
  EXPECT_EQ(data.GetPendingGroupName(4), "Hall");
  data.SetPendingGroupName(11, "None");   // no group 11: ignored
  EXPECT_EQ(data.GetPendingGroupName(11), "");
  data.SetEffectGroupName(10, "Room");
  EXPECT_EQ(data.GetEffectGroupName(10), "Room");
  EXPECT_EQ(data.GetEffectGroupName(11), "");
}

TEST(KTV_Data, SetAllChangedReachesEveryChannel) {
  CKTV_Data data;
  // SetAllChanged reaches the effect filters, every microphone and music input and every output.
  data.SetAllChanged(TRUE);
  EXPECT_TRUE(data.GetEffectLPF()->IsChanged());
  EXPECT_TRUE(data.GetInRoute().GetMic(0)->IsLevelChanged());
  EXPECT_TRUE(data.GetOutRoute().GetOutput(7)->IsLimiterDirty());
  data.SetAllChanged(FALSE);
  EXPECT_FALSE(data.GetEffectLPF()->IsChanged());
  EXPECT_FALSE(data.GetInRoute().GetMusic(1)->IsLevelChanged());
  EXPECT_FALSE(data.GetOutRoute().GetOutput(7)->IsMixDirty());
}

TEST(KTV_Data, OutputLinkTable) {
  CKTV_Data data;
  data.GetOutRoute().GetOutput(3)->SetLinkGroup(2);
  // Fills the shared tables g_nOutLinkGroup and g_pOutData from the outputs. Output 7 was never
  // linked and keeps its own index as its group.
  data.UpdateOutputLinkTable();
  EXPECT_EQ(g_nOutLinkGroup[3], 2);
  EXPECT_EQ(g_nOutLinkGroup[7], 7);
  EXPECT_EQ(g_pOutData[5], data.GetOutRoute().GetOutput(5));
  EXPECT_TRUE(IsOutputLinked(2));
  // These tables are globals that outlive the test, so they are put back to identity groups and
  // null pointers for the tests that follow.
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    g_nOutLinkGroup[i] = i;
    g_pOutData[i] = nullptr;
  }
}

TEST(KTV_Data, EffectFlatnessLooksAtTheFiveBandsOnly) {
  CKTV_Data data;
  // A non-flat high-pass with gain 320 still leaves the effect EQ flat, because only the five
  // bands count.
  data.GetEffectHPF()->SetFlat(FALSE);
  data.GetEffectHPF()->SetGainIndex(320);
  EXPECT_TRUE(data.IsEffectEQFlat());
  data.GetEffectBand(4)->SetGainIndex(320);
  EXPECT_FALSE(data.IsEffectEQFlat());
  // Bypassing the EQ makes it read flat without setting the high-pass's own bypass.
  data.SetEffectEQBypass(TRUE);
  EXPECT_TRUE(data.IsEffectEQFlat());
  EXPECT_FALSE(data.GetEffectHPF()->IsBypass());
}

TEST(KTV_Data, GraphLayout) {
  CKTV_Data data;
  data.GetEffectBand(0)->SetGainIndex(400);
  for (int width : {673, 600, 601}) {
    SCOPED_TRACE(width);
    data.SetGraphRect(CRect(0, 0, width, 294));
    // The width rounds down to a multiple of 3. For example, 673 gives 3 * 224 + 35 = 707, while
    // 600 and 601 both give 635. The same layout reaches the microphone and output curves.
    EXPECT_EQ(data.GetCurve()[240].x, 3 * (width / 3) + 35);
    EXPECT_EQ(data.GetInRoute().GetMic(2)->GetCurve()[240].x, 3 * (width / 3) + 35);
    EXPECT_EQ(data.GetOutRoute().GetOutput(7)->GetCurve()[240].x, 3 * (width / 3) + 35);
  }
  // Band 0 boosted to 400 lifts point 40 above the 0 dB row; a smaller y is higher up.
  const int zeroRow = DbToAxisPos(0, 294) + 10;
  EXPECT_LT(data.GetCurve()[40].y, zeroRow);
  data.UpdateBandCurve(3);   // a flat band: its one-band curve lies on row 108
  EXPECT_EQ(data.GetCurve()[40].y, 108);
}

// ---------------------------------------------------------------------------------------------
// Archives

// Expected archive bytes of the bands of a freshly built set, written from the defaults.
void Band(ExpectedBytes& b, int type, int freq, int sent, int slot) {
  // Each band archives as 48 bytes. In order: three int32 (kind, frequency, sent frequency), a
  // double, two int32, a double, then three int32. The first of those last three sits at byte 36
  // and defaults to 2, and the final one is the slot.
  b.i32(type).i32(freq).i32(sent).f64(0.0).i32(0).i32(1).f64(0.3).i32(2).i32(0).i32(slot);
}

void EffectPart(ExpectedBytes& b) {
  // The name text is a length byte followed by its characters, which is why offsets into a program
  // start at 1 + 6 for "Ballad" or 1 + 10 for "NewProgram".
  b.u8(5).u8(84).u8(0).u8(68);          // second echo set bytes 0..3
  b.u8(80).u8(18).u8(0).u8(0);          // reverb level, time, damping, pre-delay
  b.u8(84).u8(84).u8(68).u8(68).u8(5).u8(5).u8(0).u8(0);   // echo bytes
  b.u8(0).u8(0).u8(0).u8(1).u8(90).u8(0);                  // polarities, stereo echo, level, set byte 5
  // The header so far is 4 + 4 + 8 + 6 bytes plus this int32, 26 in all. The seven bands then add
  // 7 * 48 = 336, for the 362 bytes of the effect part.
  b.i32(0);                                                 // effect mute
  const int freqs[] = {40, 80, 160, 317, 632};
  for (int i = 0; i < 5; ++i) Band(b, 0, freqs[i], freqs[i], i);
  Band(b, 3, 20, 20, 8);
  Band(b, 4, 20000, 20000, 8);
}

void Mic(ExpectedBytes& b, const char* name) {
  b.text(name).u8(3).i32(0).u8(1).u8(0).u8(90).u16(0).i32(0).u8(40).u16(500).u8(106).u8(3).i32(0).i32(0).u16(1);
  const int freqs[] = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
  // Microphone band 0 is kind 1 and band 8 is kind 2. The two pass filters after the nine bands
  // share slot 3.
  for (int i = 0; i < 9; ++i) Band(b, i == 0 ? 1 : i == 8 ? 2 : 0, freqs[i], freqs[i], i);
  Band(b, 3, 20, 20, 3);
  Band(b, 4, 20000, 20000, 3);
}

void Music(ExpectedBytes& b, const char* name) {
  b.text(name).u8(0).u8(0).u16(400).u16(0).i32(1).u8(120);
  // Each music band archives 1000 as its frequency but keeps 20 as its sent frequency.
  for (int i = 0; i < 6; ++i) Band(b, 0, 1000, 20, i);   // never given a frequency: sent keeps 20
}

void Output(ExpectedBytes& b, const char* name, int group, bool subwoofer) {
  b.text(name).u8(1).u8(0).u8(0).u8(0).u8(0).u8(90).i32(0).u16(0);
  b.u8(100).u8(100).u8(100).u8(32).i32(0).i32(0).i32(0).u8(group).u8(106).u16(500).u8(3).i32(0);
  b.u8(74).u8(34).u8(20).i32(0);
  const int outFreqs[] = {47, 112, 266, 631, 1495, 3544, 8399};
  const int subFreqs[] = {24, 30, 36, 44, 54, 66, 80};
  for (int i = 0; i < 7; ++i) Band(b, 0, subwoofer ? subFreqs[i] : outFreqs[i], subwoofer ? subFreqs[i] : outFreqs[i], i);
  Band(b, 3, 20, 20, 10);
  const int lowPass = subwoofer ? 500 : 20000;
  Band(b, 4, lowPass, lowPass, 10);
}

TEST(KTV_Data, FreshProgramArchiveBytes) {
  ExpectedBytes expected;
  expected.text("NewProgram");
  EffectPart(expected);
  Mic(expected, "MIC1");
  Mic(expected, "MIC2");
  Mic(expected, "C");
  Music(expected, "Music1");
  Music(expected, "Music2");
  const char* names[] = {"Out1", "Out2", "Out3", "Out4", "Out3", "Out4", "SR", "SW"};
  // Each output's group is its own index, and only output 7 gets the subwoofer frequencies and the
  // 500 low-pass.
  for (int i = 0; i < 8; ++i) Output(expected, names[i], i, i == 7);
  // The name takes 11 bytes and the effect part 362. The microphones take 562 + 562 + 559 = 1683,
  // the two music inputs 2 * 306 = 612, and the outputs 8 * 476 + 36 name bytes = 3844. The total
  // is 6512.
  ASSERT_EQ(expected.size(), 6512u);
  CKTV_Data data;
  // FirstDifference returns an empty string when the two byte strings match.
  EXPECT_EQ(FirstDifference(Stored(data), expected.str()), "");
}

TEST(KTV_Data, FreshEffectSetArchiveBytes) {
  ExpectedBytes expected;
  EffectPart(expected);
  // The effect-only archive is the same 362-byte effect part, with no name in front.
  ASSERT_EQ(expected.size(), 362u);
  CKTV_Data data;
  EXPECT_EQ(FirstDifference(Stored(data, true), expected.str()), "");
}

// A program that differs from a fresh one almost everywhere the archive reaches.
void Edit(CKTV_Data& data) {
  data.SetName("Ballad");
  data.SetLeftEchoDelay(10);
  data.SetRightEchoRepeat(20);
  data.SetReverbDamp(30);
  data.SetReverbPolarity(1);
  data.SetStereoEcho(0);
  data.SetEffectLevel(44);
  data.SetEffectMute(TRUE);
  for (int i = 0; i < 6; ++i) data.SetSecondEcho(i, static_cast<BYTE>(i + 1));
  data.GetEffectBand(1)->SetGainIndex(222);
  data.GetEffectLPF()->SetFreq(8000);
  data.GetInRoute().GetMic(1)->SetVolume(61);
  data.GetInRoute().GetMic(2)->SetName("Guest");
  data.GetInRoute().GetMusic(0)->SetLevelWord1(17);
  data.GetOutRoute().GetOutput(4)->SetEffectRatio(90);
  data.GetOutRoute().GetOutput(7)->GetHPF()->SetFreq(35);
}

TEST(KTV_Data, ArchiveRoundTrip) {
  CKTV_Data source;
  Edit(source);
  const std::string bytes = Stored(source);
  CKTV_Data data;
  // Byte 4 of the second echo set is set before the load, so the test can see that the load leaves
  // it alone.
  data.SetSecondEcho(4, 77);
  // Flags are lowered first, so any flag raised afterwards would come from the load itself.
  data.SetAllChanged(FALSE);
  data.SetEchoChanged(0, FALSE);
  CMemFile file(bytes);
  CArchive load(&file, CArchive::load);
  data.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(data.GetSecondEcho(4), 77) << "byte 4 of the second echo set is not in the archive";
  // Copying the one byte the archive lacks must make the reloaded program store identically.
  data.SetSecondEcho(4, source.GetSecondEcho(4));
  EXPECT_EQ(Stored(data), bytes);
  EXPECT_EQ(data.GetName(), "Ballad");
  EXPECT_FALSE(data.IsReverbChanged(0));
  EXPECT_FALSE(data.GetOutRoute().GetOutput(4)->IsMixDirty());
}

TEST(KTV_Data, EffectArchiveLeavesNameAndRoutes) {
  CKTV_Data source;
  Edit(source);
  const std::string bytes = Stored(source, true);
  CKTV_Data data;
  // Bytes from 1 + 10 + 362 onward are everything after the "NewProgram" name and the effect part,
  // which means the inputs and outputs.
  const std::string routesBefore = Stored(data).substr(1 + 10 + 362);
  CMemFile file(bytes);
  CArchive load(&file, CArchive::load);
  ASSERT_TRUE(data.LoadEffectIfValid(load));
  EXPECT_EQ(data.GetName(), "NewProgram");
  EXPECT_EQ(Stored(data).substr(1 + 10 + 362), routesBefore);
  EXPECT_EQ(Stored(data, true), bytes);
}

TEST(KTV_Data, LoadIfValidTakesAWholeGoodProgram) {
  CKTV_Data source;
  Edit(source);
  const std::string bytes = Stored(source);
  CKTV_Data data;
  // Trailing bytes check that the loader reads exactly one program and stops.
  CMemFile file(bytes + "trailing");
  CArchive load(&file, CArchive::load);
  ASSERT_TRUE(data.LoadIfValid(load));
  EXPECT_EQ(file.GetPosition(), bytes.size()) << "the archive goes on after the program";
  EXPECT_EQ(Stored(data), bytes);
}

TEST(KTV_Data, LoadIfValidLeavesTheModelOnABadArchive) {
  CKTV_Data source;
  Edit(source);
  const std::string good = Stored(source);
  // The offset 1 + 6 + 26 + 5 * 48 skips the name, the effect header and the five bands. It lands
  // on the first field of the effect high-pass, whose kind 3 is replaced by 0.
  std::string badBand = good;
  badBand[1 + 6 + 26 + 5 * 48] = 0;   // the effect high-pass archived as a parametric band
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"cut in the effect part", good.substr(0, 20)},
      {"empty", std::string()},
      {"band of the wrong kind", badBand},
  };
  // A load straight into the object takes nothing of a bad archive either, not even the parts
  // before the damage.
  for (const bool direct : {false, true}) {
    // Both ways of loading must mark the archive failed and leave the stored bytes identical to
    // those taken before the load.
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (direct ? ", loaded straight" : ""));
      CKTV_Data data;
      data.SetName("Live");
      data.GetInRoute().GetMic(0)->SetDelay(5);
      const std::string before = Stored(data);
      CMemFile file(c.bytes);
      CArchive load(&file, CArchive::load);
      if (direct)
        data.Serialize(load);
      else
        EXPECT_FALSE(data.LoadIfValid(load));
      EXPECT_TRUE(load.Failed());
      EXPECT_EQ(FirstDifference(Stored(data), before), "");
    }
  }
}

// Polarities and the echo mode outside their two states, as another program of this device may
// write them, load as the window shows them.
TEST(KTV_Data, TwoStateBytesOutsideTheirTablesLoadAsShown) {
  CKTV_Data source;
  Edit(source);
  std::string bytes = Stored(source);
  // The effect part starts after 1 + 6 name bytes. Within it, bytes 16..18 are the polarities and
  // byte 19 is the echo mode.
  bytes[1 + 6 + 18] = 2;    // the reverb polarity byte of "Ballad"'s effect part
  bytes[1 + 6 + 19] = 9;    // its echo mode
  CKTV_Data data;
  CMemFile file(bytes);
  CArchive load(&file, CArchive::load);
  ASSERT_TRUE(data.LoadIfValid(load));
  // A polarity byte of 2 loads as 1, and an echo mode of 9 loads as 1, the stereo state.
  EXPECT_EQ(data.GetReverbPolarity(), 1);
  EXPECT_EQ(data.GetStereoEcho(), 1);
}

// A kind outside its table, as another program of this device may write it, keeps the loading
// band's own kind, as from the processor; the rest of the program is the file's.
TEST(KTV_Data, AKindOutsideItsTableKeepsTheLiveBandsOwn) {
  CKTV_Data source;
  Edit(source);
  std::string bytes = Stored(source);
  // The added 36 reaches the int32 at band byte 36, which defaults to 2. A value of 3 lies outside
  // the table.
  bytes[1 + 6 + 26 + 5 * 48 + 36] = 3;   // the effect high-pass's kind
  CKTV_Data data;
  data.GetEffectHPF()->SetKind(CFilter::KIND_BESSEL);
  CMemFile file(bytes);
  CArchive load(&file, CArchive::load);
  ASSERT_TRUE(data.LoadIfValid(load));
  EXPECT_EQ(data.GetEffectHPF()->GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(data.GetName(), CString("Ballad"));
}

TEST(KTV_Data, LoadEffectIfValidLeavesTheModelOnAShortArchive) {
  CKTV_Data source;
  Edit(source);
  const std::string good = Stored(source, true);
  CKTV_Data data;
  const std::string before = Stored(data);
  // The archive is one byte short of the 362-byte effect part, so it must be refused with the
  // whole program unchanged.
  CMemFile file(good.substr(0, 361));
  CArchive load(&file, CArchive::load);
  EXPECT_FALSE(data.LoadEffectIfValid(load));
  EXPECT_EQ(Stored(data), before);
}
}  // namespace
