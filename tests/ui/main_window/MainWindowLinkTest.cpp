// The main window connected over TCP to the simulated processor.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "mainwnd/SabrelSettings.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_OutData.h"
#include "model/UserMessages.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimProcessor.h"
#include "sim/SimTcpServer.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/RecordingMessageSink.h"

namespace {

class MainWindowLink : public ::testing::Test {
protected:
  void SetUp() override {
    // What a connection remembers goes to a folder of the test's own.
    setenv("SABREL_CONFIG_DIR", (::testing::TempDir() + "sabrel-main-window").c_str(), 1);
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    InitLinkBuffers();
    processor.FillProgram(0, 0x10);
    processor.FillProgram(5, 0x50);
    processor.SetProgramName(0, "Live Program   ");
    ASSERT_TRUE(server.Start());
    g_strNetAddress = "127.0.0.1";
    g_nNetPort = server.Port();
    window = std::make_unique<CSabrelDlg>();
    ASSERT_TRUE(window->Create(CSabrelDlg::IDD));
    window->ShowWindow(SW_SHOW);
    PumpMessages();
  }
  void TearDown() override {
    window->Disconnect();
    PumpMessages();
    window->DestroyWindow();
  }
  // The live master volume of output 0 as the processor holds it in the given program.
  int DeviceMaster(int slot) {
    return processor.Image(slot)[DeviceImage::OUTPUT_BLOCK + 72 + 2];
  }

  RecordingMessageSink sink;
  sim::Processor processor;
  sim::TcpServer server{processor};
  std::unique_ptr<CSabrelDlg> window;
};

TEST_F(MainWindowLink, ConnectsReadsTheDeviceRecallsAProgramAndSurvivesALostLink) {
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  EXPECT_TRUE(window->IsConnected());
  SabrelSettings remembered;
  remembered.Load();
  EXPECT_EQ(remembered.NetAddress(), "127.0.0.1");
  EXPECT_TRUE(window->m_ConnectButton.GetCheck());
  // The initial reads: the system block, then the live program, after which the window is usable.
  ASSERT_TRUE(PumpUntil([&] { return window->m_Data.GetName() == CString("Live Program") && window->IsWindowEnabled(); }));

  ASSERT_TRUE(PumpUntil([&] { return window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume() == DeviceMaster(0); }));

  // The initial read ends with its announcement too.
  const std::vector<CString> ended{"数据传输结束"};
  ASSERT_TRUE(PumpUntil([&] { return sink.Texts() == ended; }));
  sink.Clear();
  window->RequestProgram(5);
  EXPECT_FALSE(window->IsWindowEnabled());  // until the program is in
  // The program arrives, then the end of the transfer is announced.
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == ended; }));
  EXPECT_EQ(g_nCurProgram.load(), 5);
  EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume(), DeviceMaster(5));

  // The processor falls silent: after the resends the user is told and the link is closed.
  sink.Clear();
  processor.InjectFault(sim::Fault::Silence, 1000);
  ASSERT_TRUE(PumpUntil([&] { return !window->IsConnected(); }, 60000));

  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"不能打开网络"}));
  EXPECT_FALSE(window->m_ConnectButton.GetCheck());
  EXPECT_TRUE(window->IsWindowEnabled());

  // And it connects again, finding the processor on the program it was left on.
  processor.ClearFaults();
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && g_nCurProgram.load() == 5; }));
  EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume(), DeviceMaster(0));
}

}  // namespace
