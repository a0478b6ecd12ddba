#include <thread>
#include <vector>

#include "model/ChangeBell.h"
#include "tests/unit/frames/FramesFixture.h"

TEST_F(FramesTest, WithNothingPendingEveryScanAsksForTheMeters) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Next(), kMetersRequest);
}

// Between two meter polls the scan brings only changes.
TEST_F(FramesTest, ThePendingChangeScanBringsChangesAndThenNothing) {
  Output(2).SetVolume(40);
  const DeviceFrame frame = model->BuildPendingChangeFrame();
  ASSERT_GT(frame.size(), static_cast<size_t>(FRAME_POS_TYPE));
  EXPECT_EQ(frame[FRAME_POS_TYPE], BLOCK_OUTPUT);
  EXPECT_TRUE(model->BuildPendingChangeFrame().empty());
  EXPECT_EQ(Next(), kMetersRequest);
}

// While the window holds its edit, a scan on another thread (the link's) takes no change, not even
// one of each kind of flag, and asks for no meters: their reply would say that nothing is pending.
TEST_F(FramesTest, AHeldEditLeavesEveryChangeAndTheMetersUntilItEnds) {
  ChangeBell::HoldEdits(true);
  Output(2).SetVolume(40);                   // a record flag
  Mic(1).GetFilter(3)->SetGainIndex(320);    // a filter
  model->SetEchoChanged(0, TRUE);            // an effect flag
  std::thread([&] {
    EXPECT_TRUE(model->BuildPendingChangeFrame().empty());
    EXPECT_TRUE(model->BuildNextChangedFrame().empty());
  }).join();
  ChangeBell::HoldEdits(false);
  int frames = 0;
  while (!model->BuildPendingChangeFrame().empty() && frames < 10) ++frames;
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(Next(), kMetersRequest);
}

TEST_F(FramesTest, ScanTakesOneChangeOfEachKindInTheFixedOrder) {
  // Raised in a jumbled order; each is one frame.
  Output(7).GetBand(1)->SetGainIndex(320);
  Output(0).SetMixDirty(TRUE);
  Mic(2).SetLimiterChanged(TRUE);
  Mic(0).GetLPF()->SetSlope(Mic(0).GetLPF()->GetSlope() == 1 ? 2 : 1);
  Music(1).SetExtraChanged(TRUE);
  Music(0).GetFilter(4)->SetGainIndex(280);
  model->GetInRoute().SetSelectChanged(TRUE);
  model->GetInRoute().SetRouteChanged(TRUE);
  model->GetEffectBand(2)->SetGainIndex(310);
  model->GetEffectHPF()->SetSlope(model->GetEffectHPF()->GetSlope() == 1 ? 2 : 1);
  model->SetReverbChanged(0, TRUE);
  model->SetEchoChanged(3, TRUE);
  model->SetNameChanged(1, TRUE);
  model->SetEffectBlockChanged(2, TRUE);

  const std::vector<std::string> expected = {
      "a1 01 00 02 02 00 00 60",  // effect block of group 2 (byte 8), live record
      "a1 01 19 05 01 00 00 0f",  // name of group 1
      "a1 01 03 02 00 09 00 08",  // echo of group 3
      "a1 01 00 02 00 0a 00 08",  // reverb of group 0
      "a1 01 00 02 00 08 00 08",  // effect filters
      "a1 01 00 02 00 02 00 08",  // effect band 3
      "a1 01 00 06 00 0b 00 08",  // route bytes
      "a1 01 00 06 00 01 00 08",  // selector
      "a1 01 00 01 01 04 00 08",  // music 1 band 5
      "a1 01 00 01 02 0b 00 08",  // music 2 extra
      "a1 01 00 01 00 0a 00 08",  // microphone 1 filters
      "a1 01 00 03 02 0c 00 08",  // microphone 3 limiter
      "a1 01 00 04 00 0b 00 08",  // output 1 mix
      "a1 01 00 04 07 01 00 08",  // output 8 band 2
  };
  for (const std::string& header : expected) EXPECT_EQ(Header(Next()), header);
  EXPECT_EQ(Next(), kMetersRequest);
}

TEST_F(FramesTest, EarlierStepsAndChannelsGoFirst) {
  model->GetEffectHPF()->SetSlope(model->GetEffectHPF()->GetSlope() == 1 ? 2 : 1);
  Output(7).SetLimiterDirty(TRUE);
  EXPECT_EQ(Header(Next()), "a1 01 00 02 00 08 00 08");
  EXPECT_EQ(Header(Next()), "a1 01 00 04 07 0d 00 08");

  // Microphone 1's bands come before microphone 2's level.
  Mic(1).SetLevelChanged(TRUE);
  Mic(0).GetFilter(3)->SetGainIndex(310);
  EXPECT_EQ(Header(Next()), "a1 01 00 01 00 03 00 08");
  EXPECT_EQ(Header(Next()), "a1 01 00 03 01 09 00 08");

  // A group name (step 2) before an echo record (step 3).
  model->SetEchoChanged(0, TRUE);
  model->SetNameChanged(5, TRUE);
  EXPECT_EQ(Header(Next()), "a1 01 1d 05 01 00 00 0f");
  EXPECT_EQ(Header(Next()), "a1 01 00 02 00 09 00 08");
  EXPECT_EQ(Next(), kMetersRequest);
}

// Two groups stored before the link drains the queue: each name frame carries its own group's name.
TEST_F(FramesTest, GroupNamesQueuedTogetherGoOutEachUnderItsOwnGroup) {
  model->SetPendingGroupName(1, "Alpha");
  model->SetNameChanged(1, TRUE);
  model->SetPendingGroupName(2, "Beta");
  model->SetNameChanged(2, TRUE);
  EXPECT_EQ(Hex(model->BuildNextChangedFrame()),
            "5a 5a 5a ee a1 01 19 05 01 00 00 0f 41 6c 70 68 61 00 00 00 00 00 00 00 00 00 00 e6 aa");
  EXPECT_EQ(Hex(model->BuildNextChangedFrame()),
            "5a 5a 5a ee a1 01 1a 05 01 00 00 0f 42 65 74 61 00 00 00 00 00 00 00 00 00 00 00 83 aa");
  EXPECT_EQ(Next(), kMetersRequest);
}

TEST_F(FramesTest, PassFilterJumpIsSentOneOctaveAScanWithEarlierChangesInBetween) {
  CFilter* hpf = Mic(0).GetHPF();
  hpf->SetFreqNow(20);
  hpf->SetFreq(20000);
  ASSERT_EQ(hpf->GetFreq(), 20000);
  std::vector<int> sent;
  for (int scan = 0; scan < 20; ++scan) {
    if (scan == 3) model->SetEchoChanged(0, TRUE);
    const DeviceFrame frame = model->BuildNextChangedFrame();
    if (Hex(frame) == kMetersRequest) break;
    if (Header(Hex(frame)) == "a1 01 00 02 00 09 00 08") {
      sent.push_back(-1);  // the echo record, between two filter steps
      continue;
    }
    ASSERT_EQ(Header(Hex(frame)), "a1 01 00 01 00 0a 00 08");
    sent.push_back(frame[12] | (frame[13] << 8));
  }
  EXPECT_EQ(sent, (std::vector<int>{40, 80, 160, -1, 320, 640, 1280, 2560, 5120, 10240, 20000, 20000}));
}

TEST_F(FramesTest, ScanFrameCarriesTheValueStoredBeforeIt) {
  Output(3).SetVolume(42);
  const DeviceFrame frame = model->BuildNextChangedFrame();
  EXPECT_EQ(Header(Hex(frame)), "a1 01 00 04 03 09 00 08");
  BYTE record[8];
  Output(3).PackMainRecord(record);
  EXPECT_EQ(Hex(frame.data() + 12, 8), Hex(record, 8));
  EXPECT_EQ(Next(), kMetersRequest);
}
