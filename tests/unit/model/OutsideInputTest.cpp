// Blocks from the processor and archives from files are outside input: any bytes at all must
// leave a model that packs, draws and describes itself without running past a table, and a bad
// archive must leave the live model as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CMemFile.h"
#include "tests/unit/model/ExpectedBytes.h"

namespace {

// The same graph size the curve tests use.
const CRect kGraph(0, 0, 673, 294);

// Stores the whole program into a memory file and returns the bytes.
std::string Stored(CKTV_Data& data) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  data.Serialize(ar);
  return file.Bytes();
}

// Everything a page, the graph and the data view do with a freshly received program.
void UseEverything(CKTV_Data& data) {
  // Sizing the graph computes the curves, and every point must be finite. An ASSERT failure here
  // returns only from this helper, but it still fails the test. Every output, microphone and music
  // input, and the effect record are then packed and formatted.
  data.SetGraphRect(kGraph);
  for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_TRUE(std::isfinite(data.GetCurveF()[i].Y));
  for (int k = 0; k < 8; ++k) {
    CKTV_OutData* out = data.GetOutRoute().GetOutput(k);
    for (int i = 0; i < FREQ_POINTS; ++i) ASSERT_TRUE(std::isfinite(out->GetCurveF()[i].Y));
    out->PackBlock();
    out->EffectRatioText();
    out->DelayText();
    out->ThresholdText();
    for (int b = 0; b < out->GetBandCount(); ++b) {
      out->GetBand(b)->QText();
      out->GetBand(b)->GainText();
      out->GetBand(b)->SlopeText();
      out->GetBand(b)->KindText();
    }
  }
  for (int i = 0; i < 3; ++i) {
    CMIC_InData* mic = data.GetInRoute().GetMic(i);
    mic->BuildRecord();
    mic->FormatDelay();
    mic->FormatNoiseGate();
    mic->UpdateBandCurve(4);
  }
  for (int i = 0; i < 2; ++i) data.GetInRoute().GetMusic(i)->BuildRecord();
  data.BuildEffectRecord();
  data.UpdateBandCurve(6);
}

TEST(OutsideInput, AnyDeviceImageUnpacksIntoAUsableModel) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> byte(0, 255);
  // The seed is fixed, so the 40 rounds repeat exactly. Odd rounds fill the image with random
  // bytes; even rounds use only 0 and 255, driving each field to its extremes.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::vector<BYTE> image(DeviceImage::SIZE);
    for (BYTE& b : image) b = static_cast<BYTE>(round % 2 ? byte(random) : (byte(random) < 128 ? 0 : 255));
    CKTV_Data data;
    data.UnpackDeviceImage(image.data());
    data.SetEffectRecord(&image[DeviceImage::EffectRecord(0)]);
    UseEverything(data);
    // Whatever the bytes, the selector stays at 7 or below, effect bands stay types 0 to 2, and
    // the fixed pass-filter types are kept.
    EXPECT_LE(data.GetInRoute().GetSelector(), 7);
    for (int b = 0; b < 5; ++b) {
      const int type = data.GetEffectBand(b)->GetType();
      EXPECT_TRUE(type >= 0 && type <= 2) << "a parametric band stays parametric or a shelf";
    }
    EXPECT_EQ(data.GetEffectHPF()->GetType(), CFilter::TYPE_HPF);
    EXPECT_EQ(data.GetOutRoute().GetOutput(7)->GetLPF()->GetType(), CFilter::TYPE_LPF);
    // Whatever the processor sent, the program saves it as a file it reads back.
    CMemFile file(Stored(data));
    CArchive load(&file, CArchive::load);
    CKTV_Data reloaded;
    EXPECT_TRUE(reloaded.LoadIfValid(load));
  }
}

// Prefixes of 0, 97, 194 and so on bytes of a good archive must each be refused. The live
// program's own archive must stay identical to the one taken before any attempt.
TEST(OutsideInput, EveryTruncationOfAProgramIsRefusedWhole) {
  CKTV_Data source;
  source.SetName("Source");
  source.GetOutRoute().GetOutput(2)->SetDelay(7);
  const std::string good = Stored(source);
  CKTV_Data data;
  data.SetName("Live");
  const std::string before = Stored(data);
  for (size_t length = 0; length < good.size(); length += 97) {
    CMemFile file(good.substr(0, length));
    CArchive load(&file, CArchive::load);
    ASSERT_FALSE(data.LoadIfValid(load)) << length;
  }
  EXPECT_EQ(FirstDifference(Stored(data), before), "");
}

// Each round changes 4 random bytes of a good archive. A load that is accepted must leave a usable
// model, and a refused one must leave the live program unchanged. At least one refusal among the
// 60 rounds is required, so the refusal path is actually run.
TEST(OutsideInput, DamagedArchivesNeverHalfLoad) {
  CKTV_Data source;
  const std::string good = Stored(source);
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> at(0, good.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  int refused = 0;
  for (int round = 0; round < 60; ++round) {
    std::string damaged = good;
    for (int n = 0; n < 4; ++n) damaged[at(random)] = static_cast<char>(byte(random));
    CKTV_Data data;
    data.SetName("Live");
    const std::string before = Stored(data);
    CMemFile file(damaged);
    CArchive load(&file, CArchive::load);
    if (data.LoadIfValid(load)) {
      UseEverything(data);
    } else {
      ++refused;
      ASSERT_EQ(FirstDifference(Stored(data), before), "") << round;
    }
  }
  EXPECT_GT(refused, 0);
}
}  // namespace
