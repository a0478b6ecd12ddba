// The main window connected over TCP to the simulated processor.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "link/LinkGlobals.h"
#include "mainwnd/SabrelDlg.h"
#include "mainwnd/SabrelSettings.h"
#include "model/DeviceImage.h"
#include "model/KTV_OutData.h"
#include "model/UserMessages.h"
#include "platform/ui/DialogNavigation.h"
#include "model/MIC_InData.h"
#include "tests/support/AppHarness.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/DiskBytes.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/UseLanguage.h"

namespace {

class MainWindowLink : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.created);
    processor.FillProgram(0, 0x10);
    processor.FillProgram(5, 0x50);
    processor.SetProgramName(0, "Live Program   ");
  }
  CBitButton* SlotButton5() { return dynamic_cast<CBitButton*>(window->GetDlgItem(3655)); }
  CBitButton& Indicator(CDialog& page, int id) { return *dynamic_cast<CBitButton*>(page.GetDlgItem(id)); }
  // The controls of the panel that are enabled in their own right.
  std::vector<int> EnabledControls() {
    std::vector<int> ids;
    for (CWnd* control : ChildWindows(window.get()))
      if (control->IsWindowEnabled()) ids.push_back(control->GetDlgCtrlID());
    return ids;
  }
  std::vector<CSLamp*> PageLamps() {
    return {&window->m_InputPage.m_LevelLamp, &window->m_EffectPage.m_Lamp, &window->m_OutputPage2.m_Lamp};
  }
  // The live master volume of output 0 as the processor holds it in the given program.
  int DeviceMaster(int slot) {
    return processor.Image(slot)[DeviceImage::OUTPUT_BLOCK + 72 + 2];
  }

  // What a connection remembers goes to a folder of the test's own.
  AppHarness app{LINK_NET, "sabrel-main-window"};
  RecordingMessageSink& sink = app.sink;
  sim::Processor& processor = app.processor;
  std::unique_ptr<CSabrelDlg>& window = app.window;
};

TEST_F(MainWindowLink, ConnectsReadsTheDeviceRecallsAProgramAndSurvivesALostLink) {
  UseLanguage(*window, true);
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
  window->SendMessage(WM_COMMAND, 3655, 0);  // the slot button of program 5
  EXPECT_FALSE(window->IsWindowEnabled());  // until the program is in
  // The program arrives, then the end of the transfer is announced.
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && sink.Texts() == ended; }));
  EXPECT_EQ(g_nCurProgram.load(), 5);
  EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume(), DeviceMaster(5));
  EXPECT_TRUE(SlotButton5()->GetCheck());

  // The processor falls silent: after the resends the user is told and the link is closed.
  sink.Clear();
  processor.InjectFault(sim::Fault::Silence, 1000);
  for (CSLamp* lamp : PageLamps()) lamp->SetLevel(40);
  ASSERT_TRUE(PumpUntil([&] { return !window->IsConnected(); }, 60000));

  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"不能打开网络"}));
  EXPECT_FALSE(window->m_ConnectButton.GetCheck());
  EXPECT_TRUE(window->IsWindowEnabled());
  // Nothing on the panel speaks for a link that is gone: no current program, no level.
  EXPECT_FALSE(SlotButton5()->GetCheck());
  for (CSLamp* lamp : PageLamps()) EXPECT_FALSE(lamp->IsLit(0));

  // And it connects again, finding the processor on the program it was left on.
  processor.ClearFaults();
  ASSERT_TRUE(window->ConnectWith(LINK_NET, CString(), 1));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && g_nCurProgram.load() == 5; }));
  EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume(), DeviceMaster(0));
}

TEST_F(MainWindowLink, ARecallCutInsideItsBulkModeIsClosedOnTheNextConnection) {
  // The device's own pause after the bulk-mode frame: a shortened one can end, and the recall with
  // it, before a loaded machine lets the test see the processor in bulk mode.
  LinkTiming timing = app.Timing();
  timing.bulkModePauseMs = LinkTiming{}.bulkModePauseMs;
  app.SetTiming(timing);
  ASSERT_TRUE(app.ConnectAndRead());
  window->SendMessage(WM_COMMAND, 3655, 0);  // the slot button of program 5
  ASSERT_TRUE(PumpUntil([&] { return processor.BulkMode(); }));
  window->Disconnect();  // in the pause after the bulk-mode frame
  ASSERT_TRUE(app.ConnectAndRead());
  EXPECT_FALSE(processor.BulkMode());
}

TEST_F(MainWindowLink, MetersThatArriveAfterADisconnectLeaveTheLampsDark) {
  std::array<BYTE, sim::kMeters> meters{};
  meters.fill(60);
  processor.SetMeters(meters);
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(PumpUntil([&] { return window->m_Lamp[0].IsLit(0); }));
  window->Disconnect();
  // A meters notice the worker posted just before the link closed.
  window->PostMessage(WM_DEVICE_STATUS_RECEIVED);
  PumpMessages();
  for (const CSLamp& lamp : window->m_Lamp) EXPECT_FALSE(lamp.IsLit(0));
}

// A recall keeps the user from the panel while the processor switches programs (its bulk-mode
// pause), and leaves every control its own state and face: nothing looks locked.
TEST_F(MainWindowLink, ARecallKeepsTheUserFromThePanelAndChangesNoFace) {
  constexpr int kMinute = 60000, kFirstOutputView = 3640, kMic1View = 1160;
  UseLanguage(*window, false);
  // The pause holds until the link closes, so the test looks at the panel inside it at leisure.
  LinkTiming timing = app.Timing();
  timing.bulkModePauseMs = 10 * kMinute;
  app.SetTiming(timing);
  ASSERT_TRUE(app.ConnectAndRead());
  const std::vector<int> enabled = EnabledControls();
  ASSERT_FALSE(enabled.empty());
  ASSERT_EQ(g_nCurView, 1);

  window->SendMessage(WM_COMMAND, 3655, 0);  // the slot button of program 5
  ASSERT_TRUE(PumpUntil([&] { return processor.BulkMode(); }));
  ASSERT_FALSE(window->IsWindowEnabled());
  EXPECT_EQ(EnabledControls(), enabled);
  const QImage duringRecall = window->m_hWnd->grab().toImage();
  ASSERT_TRUE(window->SaveSnapshot(BuildOutputPath("main_window_during_recall_en.png")));
  QTest::mouseClick(window->GetDlgItem(kFirstOutputView)->m_hWnd, Qt::LeftButton);
  QTest::mouseClick(window->m_hWnd->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    window->GetDlgItem(kFirstOutputView)->m_hWnd->geometry().center());
  EXPECT_EQ(g_nCurView, 1) << "a view button took a click during the recall";
  EXPECT_TRUE(dynamic_cast<CBitButton*>(window->GetDlgItem(kMic1View))->GetCheck());

  window->EnableWindow(TRUE);
  EXPECT_TRUE(window->m_hWnd->grab().toImage() == duringRecall) << "the panel looked different during the recall";
}

// The limiter indicator of the input page and of the output page lights when the channel's
// limiter is set and its meter reaches the limiting level. A code past the off code shows "OFF" on
// the page, and so never lights it. The effect's lamp on the main panel, lit and dark in turn,
// shows when each case's meters have been taken.
TEST_F(MainWindowLink, TheLimiterIndicatorLightsWhenASetLimiterIsReached) {
  constexpr int kEffectMeter = 2;
  constexpr WORD kLimiterOff = 500;
  struct Case {
    WORD threshold;
    BYTE meter;
    bool limiting;
  };
  const Case cases[] = {{300, 15, false}, {300, 16, true},  {0, 60, true},
                        {kLimiterOff, 60, false}, {kLimiterOff + 100, 60, false}, {300, 0, false}};
  struct Page {
    const char* name;
    int viewButton;
    int meter;
    CDialog& dialog;
    int indicatorId;
    std::function<void(WORD)> setThreshold;
  };
  const Page pages[] = {
      {"input page", 1160, 1, window->m_InputPage, 1139,
       [&](WORD t) { window->m_Data.GetInRoute().GetMic(0)->SetLimiterThreshold(t); }},
      {"output page", 3640, 4, window->m_OutputPage2, 1141,
       [&](WORD t) { window->m_Data.GetOutRoute().GetOutput(0)->SetThreshold(t); }},
  };
  ASSERT_TRUE(app.ConnectAndRead());
  bool effectLit = false;
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    window->SendMessage(WM_COMMAND, page.viewButton, 0);
    CBitButton& indicator = Indicator(page.dialog, page.indicatorId);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", meter " << int(c.meter));
      page.setThreshold(c.threshold);
      effectLit = !effectLit;
      std::array<BYTE, sim::kMeters> meters{};
      meters[static_cast<size_t>(page.meter)] = c.meter;
      meters[kEffectMeter] = effectLit ? 60 : 0;
      processor.SetMeters(meters);
      ASSERT_TRUE(PumpUntil([&] { return bool(window->m_Lamp[0].IsLit(0)) == effectLit; }));
      EXPECT_EQ(bool(indicator.GetCheck()), c.limiting);
    }
  }
}

// The limiting lamps of the input page and the output page go dark with the level lamps when the
// link closes: no lamp speaks for a link that is gone.
TEST_F(MainWindowLink, TheLimitingLampsGoDarkWhenTheLinkCloses) {
  constexpr int kInputLimiter = 1139, kOutputLimiter = 1141, kFirstOutputView = 3640;
  constexpr WORD kLimiterSet = 300;
  std::array<BYTE, sim::kMeters> meters{};
  meters.fill(60);
  processor.SetMeters(meters);
  ASSERT_TRUE(app.ConnectAndRead());
  window->m_Data.GetInRoute().GetMic(0)->SetLimiterThreshold(kLimiterSet);
  window->m_Data.GetOutRoute().GetOutput(0)->SetThreshold(kLimiterSet);
  CBitButton& input = Indicator(window->m_InputPage, kInputLimiter);
  CBitButton& output = Indicator(window->m_OutputPage2, kOutputLimiter);
  ASSERT_TRUE(PumpUntil([&] { return input.GetCheck() != FALSE; }));  // the first microphone's view
  window->SendMessage(WM_COMMAND, kFirstOutputView, 0);
  ASSERT_TRUE(PumpUntil([&] { return output.GetCheck() != FALSE; }));

  window->Disconnect();
  EXPECT_FALSE(input.GetCheck());
  EXPECT_FALSE(output.GetCheck());
}

}  // namespace

namespace {

// The connected panel in each language, with the faces that carry a lamp beside their caption lit
// (the connect button reads DISCONNECT, FEEDBACK and an output's mute glow) and the second
// microphone group turned off, written as main_panel_zh.png and main_panel_en.png. Each face is the
// one of its language, and the muted microphones show level 0 with the slider at the bottom.
TEST_F(MainWindowLink, PicturesOfTheConnectedPanelInBothLanguages) {
  constexpr int kConnect = 1138, kFeedback = 1151, kOutput4Mute = 3613;
  constexpr int kMic2OnOff = 3625, kMic2Spin = 1182, kMic2Slider = 1618, kSliderBottom = 100;
  ASSERT_TRUE(app.ConnectAndRead());
  if (!window->m_Data.GetInRoute().GetMic(0)->IsFeedbackOff()) window->OnFeedbackButton();
  if (!window->m_Data.GetOutRoute().GetOutput(3)->IsMuted()) window->ToggleOutputMute(3);
  if (dynamic_cast<CBitButton*>(window->GetDlgItem(kMic2OnOff))->GetCheck())
    window->SendMessage(WM_COMMAND, MAKEWPARAM(kMic2OnOff, BN_CLICKED), 0);
  struct Language {
    bool chinese;
    UINT disconnectFace, feedbackFace, muteFace;
    const char* picture;
  };
  for (const Language& l : {Language{true, 3303, 3363, 3163, "main_panel_zh.png"},
                            Language{false, 3313, 3369, 3499, "main_panel_en.png"}}) {
    SCOPED_TRACE(l.picture);
    UseLanguage(*window, l.chinese);
    PumpMessages();
    for (auto [id, face] : {std::pair{kConnect, l.disconnectFace}, std::pair{kFeedback, l.feedbackFace},
                            std::pair{kOutput4Mute, l.muteFace}}) {
      auto* button = dynamic_cast<CBitButton*>(window->GetDlgItem(id));
      ASSERT_TRUE(button->GetCheck()) << id;
      EXPECT_EQ(button->GetBitmaps()[3], face) << id;
    }
    EXPECT_FALSE(dynamic_cast<CBitButton*>(window->GetDlgItem(kMic2OnOff))->GetCheck());
    EXPECT_EQ(dynamic_cast<CNumSpin*>(window->GetDlgItem(kMic2Spin))->GetPos(), 0);
    EXPECT_EQ(dynamic_cast<CBitmapSlider*>(window->GetDlgItem(kMic2Slider))->GetPos(), kSliderBottom);
    ASSERT_TRUE(window->SaveSnapshot(CString(std::string(SABREL_PICTURE_DIR "/") + l.picture)));
  }
}

// The address a connect remembers cannot be saved: a folder holds the settings file's name, or the
// file there opens but fails as it is read (the link in its place names the process's own memory,
// whose first page is never mapped), so it may be whole and is not written over. The first connect
// of a run says so, in the interface's language with the system's reason, and the connects that
// follow in that run do not say it again.
TEST(MainWindowSettings, ASaveThatFailsIsSaidOnceARun) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void(const std::string&)> block;
    int reason;
    const char* chineseReason;
  } cases[] = {
      {"a folder in the way", [](const std::string& file) { fs::create_directories(file + "/inside"); }, EISDIR,
       "该名称已是一个文件夹。"},
      {"a read that fails", [](const std::string& file) { fs::create_symlink("/proc/self/mem", file); }, EIO,
       "输入/输出错误。"},
  };
  const std::string settingsFolder = ScratchDir() + "sabrel-settings-not-saved";
  const std::string settingsFile = settingsFolder + "/settings.conf";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(settingsFolder);
    fs::create_directories(settingsFolder);
    c.block(settingsFile);
    for (bool chinese : {false, true}) {
      SCOPED_TRACE(chinese ? "Chinese" : "English");
      AppHarness app(LINK_NET, "sabrel-settings-not-saved");
      ASSERT_TRUE(app.created);
      UseLanguage(*app.window, chinese);
      const CString said(chinese ? "无法写入文件 " + settingsFile + "。\n" + c.chineseReason
                                 : "The file " + settingsFile + " cannot be written.\n" + std::strerror(c.reason));
      for (int connect = 1; connect <= 2; ++connect) {
        SCOPED_TRACE(connect);
        app.sink.Clear();
        ASSERT_TRUE(app.Connect());
        ASSERT_TRUE(app.WaitForTransferEnd());
        EXPECT_EQ(app.CountText(said), connect == 1 ? 1 : 0);
        app.window->Disconnect();
      }
    }
    EXPECT_EQ(FolderEntries(settingsFolder), std::vector<std::string>{"settings.conf"});
  }
  fs::remove_all(settingsFolder);
}

}  // namespace
