// A record goes out with every field as the window shows it: a processor holding a frequency, a
// delay, a level or an effect byte beyond its control's range keeps it only until the user edits
// another field of the same record; then the record goes back with that value at its limit. The
// read itself sends nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "sim/FreshProgram.h"
#include "tests/support/AppHarness.h"

namespace {

constexpr int kRecord = 8;

// Bytes at an offset inside a record.
struct Put {
  int at;
  std::vector<BYTE> bytes;
};

std::vector<BYTE> Word(int value) { return {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)}; }

CMIC_InData& Mic(CKTV_Data& d, int i) { return *d.GetInRoute().GetMic(i); }
CKTV_OutData& Output(CKTV_Data& d, int o) { return *d.GetOutRoute().GetOutput(o); }

// One record the processor holds with a field beyond its control (`held`), an edit of another
// field of it, and the record the processor must then hold (`sent`: the fresh record with the
// held field at its limit and the edited field as edited). The noise-gate record has no other
// field that anything edits: its row raises the record's flag, as any edit of it would.
struct Case {
  const char* name;
  int place;
  std::vector<Put> held;
  std::function<void(CKTV_Data&)> edit;
  std::vector<Put> sent;
};

int MicLevel(int i) { return DeviceImage::MicBlock(i) + CMIC_InData::LEVEL_OFFSET; }
int MicFilter(int i) { return DeviceImage::MicBlock(i) + CMIC_InData::FILTER_OFFSET; }
int OutputMain(int o) { return DeviceImage::OutputBlock(o) + CKTV_OutData::MAIN_OFFSET; }
int OutputMix(int o) { return DeviceImage::OutputBlock(o) + CKTV_OutData::MIX_OFFSET; }
int OutputCrossover(int o) { return DeviceImage::OutputBlock(o) + CKTV_OutData::CROSSOVER_OFFSET; }
int OutputLimiter(int o) { return DeviceImage::OutputBlock(o) + CKTV_OutData::LIMITER_OFFSET; }

// Every record below is a different one, so the edits of one case leave the others' alone.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"MicBandFrequencyAsAGainIsTyped", DeviceImage::MicBlock(0) + 2 * kRecord, {{0, Word(30000)}},
       [](CKTV_Data& d) { Mic(d, 0).GetEQ().GetAt(2)->SetGainIndex(360); },
       {{0, Word(CFilter::MAX_FREQ)}, {2, Word(360 + CKTVEQ::GAIN_CODE_OFFSET)}}},
      {"OutputBandFrequencyAsABandwidthIsSet", DeviceImage::OutputBlock(3) + kRecord, {{0, Word(5)}},
       [](CKTV_Data& d) { Output(d, 3).GetEQ().GetAt(1)->SetBandwidthIndex(100); },
       {{0, Word(CFilter::MIN_FREQ)}, {4, Word(100)}}},
      {"EffectBandFrequencyAsAGainIsTyped", DeviceImage::EffectRecord(0), {{0, Word(65000)}},
       [](CKTV_Data& d) { d.GetEffectBand(0)->SetGainIndex(250); },
       {{0, Word(CFilter::MAX_FREQ)}, {2, Word(250 + CKTVEQ::GAIN_CODE_OFFSET)}}},
      {"MicHighPassFrequencyAsTheSlopeIsSet", MicFilter(0), {{0, Word(30000)}},
       [](CKTV_Data& d) { Mic(d, 0).GetEQ().GetHPF()->SetSlope(3); }, {{0, Word(CFilter::MAX_FREQ)}, {3, {3}}}},
      {"OutputLowPassFrequencyAsTheKindIsSet", OutputCrossover(4), {{4, Word(25000)}},
       [](CKTV_Data& d) { Output(d, 4).GetEQ().GetLPF()->SetKind(CFilter::KIND_LINKWITZ_RILEY); },
       {{4, Word(CFilter::MAX_FREQ)}, {6, {CFilter::KIND_LINKWITZ_RILEY}}}},
      {"MicFeedbackLevelAsTheDelayIsSet", MicLevel(0), {{0, {9}}}, [](CKTV_Data& d) { Mic(d, 0).SetDelay(60); },
       {{0, {CMIC_InData::MAX_FEEDBACK_LEVEL}}, {4, Word(60)}}},
      {"MicDelayAndSignalSourceAsPolarityIsPressed", MicLevel(1), {{3, {200}}, {4, Word(500)}},
       [](CKTV_Data& d) { Mic(d, 1).SetPolarity(1); },
       {{1, {1}}, {3, {CMIC_InData::LAST_SIGNAL_SOURCE}}, {4, Word(CMIC_InData::MAX_DELAY_CODE)}}},
      {"MicVolumeAsTheFeedbackLevelIsSet", MicLevel(2), {{6, Word(250)}},
       [](CKTV_Data& d) { Mic(d, 2).SetFeedbackLevel(3); }, {{0, {3}}, {6, Word(CMIC_InData::MAX_VOLUME)}}},
      {"MicNoiseGateAsItsRecordGoesOutAgain", DeviceImage::MicBlock(1) + CMIC_InData::NOISE_GATE_OFFSET, {{0, {200}}},
       [](CKTV_Data& d) { Mic(d, 1).SetNoiseGateChanged(TRUE); }, {{0, {CMIC_InData::MAX_NOISE_GATE}}}},
      {"OutputLimiterThresholdAsALimiterByteIsSet", OutputLimiter(7), {{0, Word(900)}},
       [](CKTV_Data& d) { Output(d, 7).SetLimiterByte0(50); }, {{0, Word(CKTV_OutData::THRESHOLD_OFF)}, {2, {50}}}},
      {"OutputDelayAsPolarityIsPressed", OutputMain(4), {{4, Word(400)}},
       [](CKTV_Data& d) { Output(d, 4).SetPolarity(1); }, {{1, {1}}, {4, Word(CKTV_OutData::MAX_DELAY_CODE)}}},
      {"OutputMasterVolumeAsTheVolumeIsSet", OutputMain(0), {{2, {255}}},
       [](CKTV_Data& d) { Output(d, 0).SetVolume(40); }, {{2, {CKTV_OutData::MAX_MASTER_VOLUME}}, {3, {40}}}},
      {"OutputVolumeAsTheDelayIsSet", OutputMain(1), {{3, {220}}}, [](CKTV_Data& d) { Output(d, 1).SetDelay(30); },
       {{3, {CKTV_OutData::MAX_LEVEL}}, {4, Word(30)}}},
      {"OutputMixLevelsAsTheEffectRatioIsSet", OutputMix(5), {{0, Word(150)}, {2, Word(160)}, {4, Word(170)}},
       [](CKTV_Data& d) { Output(d, 5).SetEffectRatio(30); },
       {{0, Word(CKTV_OutData::MAX_LEVEL)}, {2, Word(CKTV_OutData::MAX_LEVEL)}, {4, Word(CKTV_OutData::MAX_LEVEL)},
        {6, {30}}}},
      {"OutputEffectRatioAsTheMicLevelIsSet", OutputMix(6), {{6, {250}}},
       [](CKTV_Data& d) { Output(d, 6).SetMicLevel(20); }, {{0, Word(20)}, {6, {CKTV_OutData::MAX_LEVEL}}}},
      {"EchoBytesAsARepeatIsSet", DeviceImage::EffectRecord(0) + CKTV_Data::ECHO_OFFSET,
       {{0, {255}}, {4, {255}}, {6, {100}}}, [](CKTV_Data& d) { d.SetRightEchoRepeat(50); },
       {{0, {CKTV_Data::MAX_ECHO_DELAY}}, {3, {50}}, {4, {CKTV_Data::MAX_PRE_DELAY}}, {6, {CKTV_Data::MAX_DAMP}}}},
      {"ReverbBytesAsStereoEchoIsSet", DeviceImage::EffectRecord(0) + CKTV_Data::REVERB_OFFSET,
       {{0, {200, 150, 60, 180}}, {7, {255}}}, [](CKTV_Data& d) { d.SetStereoEcho(1); },
       {{0, {CKTV_Data::MAX_REVERB_TIME, CKTV_Data::MAX_PERCENT, CKTV_Data::MAX_DAMP, CKTV_Data::MAX_PERCENT, 1}},
        {7, {CKTV_Data::MAX_PRE_DELAY}}}},
  };
  return cases;
}

void Apply(std::vector<BYTE>& image, int place, const std::vector<Put>& puts) {
  for (const Put& put : puts)
    for (size_t k = 0; k < put.bytes.size(); ++k) image[static_cast<size_t>(place + put.at) + k] = put.bytes[k];
}

std::vector<BYTE> RecordAt(const std::vector<BYTE>& image, int place) {
  return {image.begin() + place, image.begin() + place + kRecord};
}

std::string Decimal(const std::vector<BYTE>& bytes) {
  std::string text;
  for (BYTE b : bytes) text += " " + std::to_string(b);
  return text;
}

TEST(ShownRecords, AnEditOfOneFieldSendsTheRecordAsTheWindowShowsIt) {
  AppHarness app(LINK_NET, "sabrel-shown-records");
  ASSERT_TRUE(app.created);
  std::vector<BYTE> held = sim::FreshProgramImage();
  for (const Case& c : Cases()) Apply(held, c.place, c.held);
  app.processor.SetImage(0, held);
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(app.WaitForLinkIdle());
  ASSERT_TRUE(app.processor.Image(0) == held) << "the read sent nothing";

  for (const Case& c : Cases()) c.edit(app.window->m_Data);
  PumpMessages();
  ASSERT_TRUE(app.WaitForLinkIdle());

  const std::vector<BYTE> processor = app.processor.Image(0);
  for (const Case& c : Cases()) {
    std::vector<BYTE> shown = sim::FreshProgramImage();
    Apply(shown, c.place, c.sent);
    EXPECT_EQ(Decimal(RecordAt(processor, c.place)), Decimal(RecordAt(shown, c.place))) << c.name;
  }
}

}  // namespace
