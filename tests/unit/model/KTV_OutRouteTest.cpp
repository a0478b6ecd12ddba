// The output route: the eight outputs it builds, whole-route operations and its archive.
#include <gtest/gtest.h>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// Each output's channel index and link group equal its position. The curve color is the window
// color with alpha 255. Every output is hidden, has 9 bands and a 20 Hz high-pass filter. Only the
// last one, index 7, has a 500 Hz low-pass filter that is sub-limited; the others use 20000 Hz. An
// index past 7 returns nullptr.
TEST(KTV_OutRoute, BuildsTheEightOutputs) {
  CKTV_OutRoute route;
  const struct {
    const char* name;
    BYTE r, g, b;
  } rows[] = {{"Out1", 255, 0, 0},   {"Out2", 0, 192, 0},   {"Out3", 128, 128, 192}, {"Out4", 255, 44, 255},
              {"Out3", 0, 192, 192}, {"Out4", 192, 168, 0}, {"SR", 255, 128, 0},     {"SW", 0, 0, 255}};
  ASSERT_EQ(route.GetCount(), 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const CKTV_OutData* out = route.GetOutput(i);
    EXPECT_EQ(out->GetName(), rows[i].name);
    EXPECT_EQ(out->GetChannelIndex(), i);
    EXPECT_EQ(out->GetLinkGroup(), i);
    EXPECT_EQ(out->GetColor(), RGB(rows[i].r, rows[i].g, rows[i].b));
    EXPECT_EQ(out->GetCurveColor(), ArgbColor(255, rows[i].r, rows[i].g, rows[i].b));
    EXPECT_FALSE(out->IsShown());
    EXPECT_TRUE(out->IsMixDirty()) << "joining its link group raised the mix flag";
    EXPECT_EQ(out->GetBandCount(), 9);
    EXPECT_EQ(out->GetHPF()->GetFreq(), 20);
    EXPECT_EQ(out->GetLPF()->GetFreq(), i == 7 ? 500 : 20000);
    EXPECT_EQ(out->GetLPF()->IsSubLimited() != FALSE, i == 7);
  }
  EXPECT_EQ(route.GetOutput(8), nullptr);
}

// SetAllChanged passes its argument to every output's flags. SetOutputRecord unpacks a 120-byte
// block into the output at that index, so the delay of 121 arrives. Index 8 is out of range and is
// ignored without a crash.
TEST(KTV_OutRoute, SetAllChangedAndUnpack) {
  CKTV_OutRoute route;
  route.SetAllChanged(FALSE);
  EXPECT_FALSE(route.GetOutput(3)->IsMixDirty());
  route.SetAllChanged(TRUE);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(route.GetOutput(i)->IsMainDirty());
    EXPECT_TRUE(route.GetOutput(i)->IsMixDirty());
    EXPECT_TRUE(route.GetOutput(i)->IsLimiterDirty());
  }

  CKTV_OutRoute source;
  source.GetOutput(5)->SetDelay(121);
  route.SetOutputRecord(source.GetOutput(5)->PackBlock(), 5);
  EXPECT_EQ(route.GetOutput(5)->GetDelay(), 121);
  route.SetOutputRecord(source.GetOutput(5)->PackBlock(), 8);   // no output 9: nothing happens
}

// The expected bytes are built by archiving each output alone, in index order. Loading the route
// archive then restores output 6's threshold of 444.
TEST(KTV_OutRoute, ArchiveIsTheEightOutputsBackToBack) {
  CKTV_OutRoute route;
  route.GetOutput(6)->SetThreshold(444);
  CMemFile file;
  CArchive store(&file, CArchive::store);
  route.Serialize(store);
  std::string expected;
  for (int i = 0; i < 8; ++i) {
    CMemFile one;
    CArchive s(&one, CArchive::store);
    route.GetOutput(i)->Serialize(s);
    expected += one.Bytes();
  }
  EXPECT_EQ(file.Bytes(), expected);

  CKTV_OutRoute loaded;
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  loaded.Serialize(load);
  ASSERT_FALSE(load.Failed());
  EXPECT_EQ(loaded.GetOutput(6)->GetThreshold(), 444);
}

// The route copy carries the volume but not the microphone level, which keeps its default of 100.
TEST(KTV_OutRoute, CopyFrom) {
  CKTV_OutRoute a, b;
  b.GetOutput(2)->SetVolume(11);
  b.GetOutput(2)->SetMicLevel(1);
  a.CopyFrom(b);
  EXPECT_EQ(a.GetOutput(2)->GetVolume(), 11);
  EXPECT_EQ(a.GetOutput(2)->GetMicLevel(), 100) << "the route's copy leaves the mix";
}
}  // namespace
