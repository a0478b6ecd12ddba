// The music input: its records, its 80-byte block, unpacking and archive form.
#include <gtest/gtest.h>

#include <cstring>

#include "model/Filter.h"
#include "model/Music_InData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Turns n bytes into spaced hex text for readable comparisons.
std::string Hex(const BYTE* bytes, int n) { return BytesToHex(AsString(bytes, n)); }

TEST(Music_InData, NewInputPacksTheQuotedRecordsAndBlock) {
  CMusic_InData music;
  music.SetName("Music1");
  // Level bytes 2 and 3 read 0x0190 = 400, and extra byte 0 is 0x78 = 120. Both values reappear in
  // the archive header.
  EXPECT_EQ(Hex(music.BuildLevelRecord(), 8), "00 00 90 01 00 00 00 00");
  EXPECT_EQ(Hex(music.BuildExtraRecord(), 8), "78 01 00 00 00 00 00 00");

  ExpectedBytes expected;
  expected.raw("Music1").spaces(2);
  // The name comes first here, 8 bytes padded with spaces and no terminator. Then come the level
  // record, 8 zero bytes and the extra record, followed by six 8-byte bands at 1000 Hz, for 80
  // bytes in all.
  expected.hex("00 00 90 01 00 00 00 00").zeros(8).hex("78 01 00 00 00 00 00 00");
  for (int i = 0; i < 6; ++i) expected.u16(1000).u16(600).u16(25).u8(0).u8(0);
  ASSERT_EQ(expected.size(), 80u);
  EXPECT_EQ(Hex(music.BuildRecord(), 80), BytesToHex(expected.str()));
}

TEST(Music_InData, SettersRaiseTheirFlags) {
  CMusic_InData music;
  // Each setter raises only its own record's flag. SetAllChanged drives the level flag and the
  // filters in both directions, but never the extra flag.
  music.SetLevelWord2(3);
  EXPECT_TRUE(music.IsLevelChanged());
  EXPECT_FALSE(music.IsExtraChanged());
  music.SetLevelChanged(FALSE);
  music.SetExtraFlag(0);
  EXPECT_TRUE(music.IsExtraChanged());
  EXPECT_FALSE(music.IsLevelChanged());
  music.SetAllChanged(TRUE);
  EXPECT_TRUE(music.IsLevelChanged());
  EXPECT_TRUE(music.GetFilter(5)->IsChanged());
  music.SetAllChanged(FALSE);
  EXPECT_FALSE(music.IsLevelChanged());
  EXPECT_FALSE(music.GetFilter(5)->IsChanged());
  EXPECT_TRUE(music.IsExtraChanged()) << "the extra flag keeps its state";
}

// Unpacking repacks the same 80 bytes, pads the 7-letter name with one space and raises no flag.
TEST(Music_InData, BlockRoundTrip) {
  CMusic_InData source;
  source.SetName("Line In");
  source.SetLevelByte1(3);
  source.SetLevelByte2(4);
  source.SetLevelWord1(0x1234);
  source.SetLevelWord2(0x0506);
  source.SetExtraByte(77);
  source.SetExtraFlag(0);
  source.GetFilter(3)->SetGainIndex(333);
  BYTE block[80];
  std::memcpy(block, source.BuildRecord(), 80);

  CMusic_InData music;
  music.SetFromRecord(block);
  EXPECT_EQ(Hex(music.BuildRecord(), 80), Hex(block, 80));
  EXPECT_EQ(music.GetName(), "Line In ");
  EXPECT_FALSE(music.IsLevelChanged());
  EXPECT_FALSE(music.GetFilter(3)->IsChanged());
}

TEST(Music_InData, ArchiveFormAndRoundTrip) {
  CMusic_InData source;
  source.SetName("Music1");
  CMemFile file;
  CArchive store(&file, CArchive::store);
  source.Serialize(store);
  // The header holds the name, two bytes, 400, 0, a 32-bit 1 and 120. Six band records of 48 bytes
  // follow.
  const std::string head = ExpectedBytes().text("Music1").u8(0).u8(0).u16(400).u16(0).i32(1).u8(120).str();
  ASSERT_EQ(file.Bytes().size(), head.size() + 6 * 48);
  EXPECT_EQ(BytesToHex(file.Bytes().substr(0, head.size())), BytesToHex(head));

  source.SetLevelByte1(9);
  source.SetLevelWord2(300);
  source.SetExtraByte(1);
  source.GetFilter(0)->SetFreq(63);
  CMemFile again;
  CArchive store2(&again, CArchive::store);
  source.Serialize(store2);
  CMusic_InData music;
  // The channel index is set before loading and survives it, since the archive does not overwrite
  // it.
  music.SetChannelIndex(2);
  again.SeekToBegin();
  CArchive load(&again, CArchive::load);
  music.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(Hex(music.BuildRecord(), 80), Hex(source.BuildRecord(), 80));
  EXPECT_EQ(music.GetExtraByte(), 1);
  EXPECT_EQ(music.GetChannelIndex(), 2) << "the channel index stays as the route set it";
  EXPECT_FALSE(music.IsLevelChanged());
}
}  // namespace
