// The input route: its five inputs, the route block and its flags, unpacking and the archive.
#include <gtest/gtest.h>

#include "model/Filter.h"
#include "model/KTV_InRoute.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

TEST(KTV_InRoute, BuildsTheFiveInputs) {
  CKTV_InRoute route;
  const struct {
    const char* name;
    int index;
    COLORREF color;
    ArgbColor gdi;
    BOOL shown;
  } mics[] = {
      {"MIC1", 0, RGB(0, 255, 255), ArgbColor(255, 0, 255, 255), TRUE},
      {"MIC2", 1, RGB(223, 18, 123), ArgbColor(255, 223, 18, 123), FALSE},
      {"C", 2, RGB(0, 255, 0), ArgbColor(255, 0, 0, 0), FALSE},
  };
  // MIC1 is the only input whose curve is shown by default. The test expects C's GDI colour to be
  // opaque black, even though its COLORREF is green.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CMIC_InData* mic = route.GetMic(i);
    EXPECT_EQ(mic->GetName(), mics[i].name);
    EXPECT_EQ(mic->GetChannelIndex(), mics[i].index);
    EXPECT_EQ(mic->GetColor(), mics[i].color);
    EXPECT_EQ(mic->GetGdiColor(), mics[i].gdi);
    EXPECT_EQ(mic->IsCurveShown(), mics[i].shown);
  }
  EXPECT_EQ(route.GetMusic(0)->GetName(), "Music1");
  // Music inputs have their own channel indices, 1 and 2, apart from the microphones' 0..2.
  EXPECT_EQ(route.GetMusic(0)->GetChannelIndex(), 1);
  EXPECT_EQ(route.GetMusic(1)->GetName(), "Music2");
  EXPECT_EQ(route.GetMusic(1)->GetChannelIndex(), 2);
  // Microphones are indexed 0..2 and music inputs 0..1, and any index outside those ranges gives
  // null.
  EXPECT_EQ(route.GetMic(3), nullptr) << "never a music input seen as a microphone";
  EXPECT_EQ(route.GetMusic(2), nullptr);
  EXPECT_EQ(route.GetMic(-1), nullptr);
}

TEST(KTV_InRoute, RouteBlockAndExtraRecord) {
  CKTV_InRoute route;
  // The default route block is 16 bytes and the extra record is 8 bytes of zeros.
  EXPECT_EQ(BytesToHex(AsString(route.BuildRouteRecord(), 16)), "0a 14 08 14 08 28 00 00 07 00 00 00 00 00 00 00");
  EXPECT_EQ(BytesToHex(AsString(route.BuildExtraRecord(), 8)), "00 00 00 00 00 00 00 00");
  route.SetNinthRouteByte(3);
  route.SetRouteValue(0x1FF);
  // The extra record carries the ninth route byte first, then only the low byte of the route
  // value: 0x1FF goes out as ff followed by 00.
  EXPECT_EQ(BytesToHex(AsString(route.BuildExtraRecord(), 8)), "03 ff 00 00 00 00 00 00");
  EXPECT_EQ(route.GetRouteAddress(), 11);
  EXPECT_EQ(route.GetMusicAddress(), 11);
  EXPECT_EQ(route.GetSelectAddress(), 1);
}

TEST(KTV_InRoute, RouteFlags) {
  CKTV_InRoute route;
  route.SetRouteByte(1, 20);
  EXPECT_FALSE(route.IsRouteChanged()) << "bytes 1, 3 and 5 raise only on a change";
  // Byte 1 changes from its default of 20 to 21, which raises the flag; writing 20 did not.
  route.SetRouteByte(1, 21);
  EXPECT_TRUE(route.IsRouteChanged());
  route.SetRouteChanged(FALSE);
  route.SetRouteByte(0, 10);
  EXPECT_TRUE(route.IsRouteChanged()) << "byte 0 raises even unchanged";
  route.SetSelector(3);
  EXPECT_TRUE(route.IsSelectChanged());
  route.SetRouteAddress(12);
  // After these two calls the route and select flags read lowered, while every input's level and
  // filter flags are raised.
  route.SetAllChanged(TRUE);
  EXPECT_FALSE(route.IsRouteChanged());
  EXPECT_FALSE(route.IsSelectChanged());
  EXPECT_TRUE(route.GetMic(2)->IsLevelChanged());
  EXPECT_TRUE(route.GetMusic(1)->IsLevelChanged());
  EXPECT_TRUE(route.GetMusic(1)->GetFilter(0)->IsChanged());
}

TEST(KTV_InRoute, RouteRecordClampsTheSelector) {
  CKTV_InRoute route;
  // The ninth byte, 09, is above the selector's range.
  const std::string block = HexToBytes("01 02 03 04 05 06 07 08 09 00 00 00 00 00 00 00");
  route.SetRouteRecord(reinterpret_cast<const BYTE*>(block.data()));
  // The selector is clamped to 7, the built record sends 07 in its place, and unpacking raises no
  // route flag.
  EXPECT_EQ(route.GetSelector(), 7);
  EXPECT_EQ(route.GetRouteByte(7), 8);
  EXPECT_FALSE(route.IsRouteChanged());
  EXPECT_EQ(BytesToHex(AsString(route.BuildRouteRecord(), 16)), "01 02 03 04 05 06 07 08 07 00 00 00 00 00 00 00");
}

TEST(KTV_InRoute, ArchiveIsTheFiveInputsAlone) {
  CKTV_InRoute route;
  route.GetMic(1)->SetVolume(12);
  route.GetMusic(0)->SetExtraByte(5);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  route.Serialize(store);
  std::string expected;
  // The expected archive is simply each microphone's Serialize output followed by each music
  // input's, in index order.
  for (int i = 0; i < 3; ++i) {
    CMemFile one;
    CArchive s(&one, CArchive::store);
    route.GetMic(i)->Serialize(s);
    expected += one.Bytes();
  }
  for (int i = 0; i < 2; ++i) {
    CMemFile one;
    CArchive s(&one, CArchive::store);
    route.GetMusic(i)->Serialize(s);
    expected += one.Bytes();
  }
  EXPECT_EQ(file.Bytes(), expected);

  CKTV_InRoute loaded;
  // The route byte and selector are set first, so the test can see that loading leaves them alone.
  loaded.SetRouteByte(2, 99);
  loaded.SetSelector(2);
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  loaded.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(loaded.GetMic(1)->GetVolume(), 12);
  EXPECT_EQ(loaded.GetMusic(0)->GetExtraByte(), 5);
  EXPECT_EQ(loaded.GetRouteByte(2), 99) << "the route block is not in the archive";
  EXPECT_EQ(loaded.GetSelector(), 2);
}

TEST(KTV_InRoute, CopyFromCopiesEveryInput) {
  CKTV_InRoute a, b;
  b.GetMic(2)->SetName("Guest");
  b.GetMic(2)->SetDelay(40);
  b.GetMusic(1)->SetLevelWord1(9);
  b.SetRouteByte(0, 1);
  a.CopyFrom(b);
  EXPECT_EQ(a.GetMic(2)->GetName(), "Guest");
  EXPECT_EQ(a.GetMic(2)->GetDelay(), 40);
  EXPECT_EQ(a.GetMusic(1)->GetLevelWord1(), 9);
  // CopyFrom copies the inputs but not the route block, so byte 0 keeps its default of 10.
  EXPECT_EQ(a.GetRouteByte(0), 10);
}
}  // namespace
