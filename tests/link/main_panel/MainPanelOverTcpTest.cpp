// The main panel against the simulated processor over the network link: a mute and a level move
// reach the processor as the frames of the records they change, and an output linked to the muted
// one follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/NetPort.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimProcessor.h"
#include "sim/SimTcpServer.h"
#include "tests/link/transports/LinkHarness.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

// Generous enough for a loaded machine: a failing test waits this long, a passing one never does.
constexpr auto kArrivalLimit = std::chrono::seconds(60);
constexpr BYTE kDeviceId = 1;

class MainPanelOverTcp : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    InitLinkBuffers();
    window = std::make_unique<CSabrelDlg>();
    ASSERT_TRUE(window->Create(CSabrelDlg::IDD));
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    port.Close();
    window->m_bConnected = FALSE;
    g_nLinkType = LINK_NONE;
    g_nDeviceId = 0;
    window->DestroyWindow();
  }

  // The link as the main window opens it; what the processor answers goes to a recorder, so the
  // model keeps what the test set.
  void Connect() {
    g_nDeviceId = kDeviceId;
    window->m_Data.SetDeviceID(kDeviceId);
    window->m_Data.SetAllChanged(FALSE);
    g_strNetAddress = "127.0.0.1";
    g_nNetPort = server.Port();
    g_nLinkType = LINK_NET;
    port.SetTiming(FastTiming());
    port.Attach(&window->GetCommand(), &replies, window.get());
    ASSERT_TRUE(port.Open());
    window->m_bConnected = TRUE;
    ASSERT_TRUE(port.StartThread());
  }

  // The writes of one block type that reached the processor.
  std::vector<sim::Frame> Writes(BYTE type) const {
    std::vector<sim::Frame> writes;
    for (const sim::ReceivedFrame& r : processor.Received())
      if (r.frame.cmd == CMD_WRITE && r.frame.type == type) writes.push_back(r.frame);
    return writes;
  }
  bool WaitForWrites(BYTE type, size_t count) const {
    const auto limit = std::chrono::steady_clock::now() + kArrivalLimit;
    while (Writes(type).size() < count) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  sim::Processor processor{kDeviceId};
  sim::TcpServer server{processor};
  RecordingMessageTarget replies;
  CNetPort port;
  std::unique_ptr<CSabrelDlg> window;
};

TEST_F(MainPanelOverTcp, AMuteAndALevelMoveReachTheProcessorAndALinkedOutputFollows) {
  // Outputs 3, 5 and 6 share a link group; the others are alone.
  const std::array<int, OUTPUT_COUNT> groups{0, 1, 2, 3, 2, 2, 6, 7};
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    window->SetOutputLinkGroup(o, groups[static_cast<size_t>(o)]);
    window->m_Data.GetOutRoute().GetOutput(o)->SetVolume(70);
    window->m_Data.GetOutRoute().GetOutput(o)->SetDelay(static_cast<WORD>(0x0100 + o));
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
    EXPECT_EQ(f.payload[4], muted[k]);
    EXPECT_EQ(f.payload[5], 0x01);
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

}  // namespace
