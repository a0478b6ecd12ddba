// The main panel against the simulated processor over the network link: a mute and a level move
// reach the processor as the frames of the records they change, an output linked to the muted one
// follows, and an edit on an idle link goes out at once as one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/LinkTiming.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PumpUntil.h"

namespace {

constexpr BYTE kDeviceId = AppHarness::kDeviceId;

class MainPanelOverTcp : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(app.created); }

  // The outputs as the test set them become the processor's live program, which the window then
  // reads as a connection does.
  bool ConnectAndReadTheOutputs() {
    {
      CSingleLock lock(&g_csLink);
      for (int o = 0; o < OUTPUT_COUNT; ++o) {
        const DeviceFrame frame = window->m_Data.BuildOutputBlockFrame(o, 0);
        processor.Receive(frame.data(), frame.size());
      }
    }
    return app.ConnectAndRead();
  }
  // The same; the processor's log starts once the link is idle.
  void Connect() {
    ASSERT_TRUE(ConnectAndReadTheOutputs());
    ASSERT_TRUE(app.WaitForLinkIdle());
    processor.ClearLog();
  }

  // The writes of one block type that reached the processor.
  std::vector<sim::Frame> Writes(BYTE type) const {
    std::vector<sim::Frame> writes;
    for (const sim::ReceivedFrame& r : processor.Received())
      if (r.frame.cmd == CMD_WRITE && r.frame.type == type) writes.push_back(r.frame);
    return writes;
  }
  bool WaitForWrites(BYTE type, size_t count) const {
    return PumpUntil([&] { return Writes(type).size() >= count; });
  }

  // Every output in a group of its own.
  void UnlinkOutputs() {
    for (int o = 0; o < OUTPUT_COUNT; ++o) window->SetOutputLinkGroup(o, o);
  }

  AppHarness app{LINK_NET, "sabrel-main-panel"};
  sim::Processor& processor = app.processor;
  std::unique_ptr<CSabrelDlg>& window = app.window;
};

TEST_F(MainPanelOverTcp, AMuteAndALevelMoveReachTheProcessorAndALinkedOutputFollows) {
  constexpr int kDelayOfOutput0 = 120;  // each output's own delay, within the control's range
  // Outputs 3, 5 and 6 share a link group; the others are alone.
  const std::array<int, OUTPUT_COUNT> groups{0, 1, 2, 3, 2, 2, 6, 7};
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    window->SetOutputLinkGroup(o, groups[static_cast<size_t>(o)]);
    window->m_Data.GetOutRoute().GetOutput(o)->SetVolume(70);
    window->m_Data.GetOutRoute().GetOutput(o)->SetDelay(static_cast<WORD>(kDelayOfOutput0 + o));
  }
  Connect();

  window->ToggleOutputMute(2);
  ASSERT_TRUE(WaitForWrites(BLOCK_OUTPUT, 3));
  std::vector<sim::Frame> outputs = Writes(BLOCK_OUTPUT);
  ASSERT_EQ(outputs.size(), 3u);
  std::sort(outputs.begin(), outputs.end(), [](const sim::Frame& a, const sim::Frame& b) { return a.b8 < b.b8; });
  const int muted[3] = {2, 4, 5};
  for (int k = 0; k < 3; ++k) {
    const CKTV_OutData* out = window->m_Data.GetOutRoute().GetOutput(muted[k]);
    const sim::Frame& f = outputs[static_cast<size_t>(k)];
    SCOPED_TRACE(muted[k]);
    EXPECT_EQ(f.id, kDeviceId);
    EXPECT_EQ(f.slot, 0);
    EXPECT_EQ(f.b8, out->GetChannelIndex());
    EXPECT_EQ(f.b9, out->GetMainItem());
    EXPECT_EQ(f.b10, 0);
    // The main record: a muted output sends volume 0, its delay stays as it was.
    ASSERT_EQ(f.payload.size(), 8u);
    EXPECT_EQ(f.payload[3], 0);
    EXPECT_EQ(f.payload[4], kDelayOfOutput0 + muted[k]);
    EXPECT_EQ(f.payload[5], 0);
    BYTE record[8] = {};
    out->PackMainRecord(record);
    EXPECT_EQ(f.payload, std::vector<BYTE>(record, record + 8));
  }

  // Microphone 1's slider moved to 35: level 65 in the level record's last word.
  dynamic_cast<CBitmapSlider*>(window->GetDlgItem(1616))->SetPos(35);
  window->OnSliderMoved(1616, 35);
  ASSERT_TRUE(WaitForWrites(BLOCK_INPUT, 1));
  const std::vector<sim::Frame> inputs = Writes(BLOCK_INPUT);
  ASSERT_EQ(inputs.size(), 1u);
  const CMIC_InData* mic = window->m_Data.GetInRoute().GetMic(0);
  EXPECT_EQ(inputs[0].b9, mic->GetLevelItem());
  ASSERT_EQ(inputs[0].payload.size(), 8u);
  EXPECT_EQ(std::vector<BYTE>(inputs[0].payload.begin() + 6, inputs[0].payload.end()), (std::vector<BYTE>{65, 0}));
  // Nothing else was written: no output followed the microphone.
  EXPECT_EQ(Writes(BLOCK_OUTPUT).size(), 3u);
}

TEST_F(MainPanelOverTcp, AnEditOnAnIdleLinkGoesOutAtOnceAsOneFrame) {
  // The link polls the meters once and then waits a minute: what goes out before that went out
  // because of the edit, however loaded the machine is.
  LinkTiming lazy = app.Timing();
  lazy.idlePollIntervalMs = 60000;
  window->m_NetPort.SetTiming(lazy);
  UnlinkOutputs();
  window->m_Data.GetOutRoute().GetOutput(3)->SetVolume(70);
  ASSERT_TRUE(ConnectAndReadTheOutputs());
  ASSERT_TRUE(PumpUntil([&] { return app.MetersReadsSince(0) >= 1; }));
  processor.ClearLog();

  // The mute sets the output's volume and then its mute flag, both in its main record: one frame
  // carries both, not a first one with the volume alone.
  constexpr int kBoundMs = 20000;
  window->ToggleOutputMute(3);
  ASSERT_TRUE(PumpUntil([&] { return !Writes(BLOCK_OUTPUT).empty(); }, kBoundMs));
  // A later edit of another record, sent after everything the mute left pending.
  dynamic_cast<CBitmapSlider*>(window->GetDlgItem(1616))->SetPos(35);
  window->OnSliderMoved(1616, 35);
  ASSERT_TRUE(PumpUntil([&] { return !Writes(BLOCK_INPUT).empty(); }, kBoundMs));

  const std::vector<sim::Frame> outputs = Writes(BLOCK_OUTPUT);
  ASSERT_EQ(outputs.size(), 1u);
  const CKTV_OutData* out = window->m_Data.GetOutRoute().GetOutput(3);
  EXPECT_EQ(outputs[0].b8, out->GetChannelIndex());
  BYTE record[8] = {};
  out->PackMainRecord(record);
  EXPECT_EQ(record[3], 0);  // a muted output sends volume 0
  EXPECT_EQ(outputs[0].payload, std::vector<BYTE>(record, record + 8));
  EXPECT_EQ(app.MetersReadsSince(0), 0);
}

}  // namespace
