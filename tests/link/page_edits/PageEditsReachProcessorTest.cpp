// An edit on the effect page or an output page, taken by the change scanner as the link takes
// it, reaches the simulated processor as the exact frames for the output and every output of
// its link group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/MicMusicDlg.h"
#include "pages/Tarn_Signal_Dlg.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimProcessor.h"
#include "tests/support/ChangesToProcessor.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TypeIntoEdit.h"

namespace {

class PageEditsReachProcessor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
  }
  void TearDown() override { window->DestroyWindow(); }

  std::vector<std::string> SendChanges() { return SendChangesTo(window->m_Data, processor); }
  void Link(std::initializer_list<int> outputs, int group) {
    for (int o : outputs) window->m_Data.GetOutRoute().GetOutput(o)->SetLinkGroup(static_cast<BYTE>(group));
    window->m_Data.UpdateOutputLinkTable();
  }
  static void Type(CDialog& page, int id, const char* text) { TypeIntoEdit(page, id, text); }
  static std::string Payload(const std::string& frame) { return RecordPayload(frame); }
  static constexpr int kPassFilterPlace = 80;
  static int OutputRecord(int output, int place) { return sim::kOutputBlock + output * sim::kOutputBlockSize + place; }
  std::string LiveRecord(int offset) { return LiveRecordHex(processor, offset); }

  RecordingMessageSink sink;
  sim::Processor processor;
  std::unique_ptr<CSabrelDlg> window;
};

TEST_F(PageEditsReachProcessor, AnEchoDelayOnTheEffectPage) {
  window->OnEffectView();
  SendChanges();
  Type(window->m_EffectPage, 1600, "100");
  const std::vector<std::string> sent = SendChanges();
  ASSERT_EQ(sent.size(), 1u);
  // Left echo delay 100 ms is 50 steps of 2 ms, the first byte of the echo record.
  EXPECT_EQ(sent[0], "5a 5a 5a ee a1 01 00 02 00 09 00 08 32 54 44 44 05 05 00 00 c5 aa");
  EXPECT_EQ(LiveRecord(sim::kEffectRecord + 72), Payload(sent[0]));
}

// A processor may hold a music source past the ten the dialog knows; the dialog shows it as the
// last box, "ARC(HDMI6)". Clicking that box is a choice the processor does not have: its level
// record goes out with source 9, for the displayed input alone.
TEST_F(PageEditsReachProcessor, TheLastSourceBoxClickedOverASourcePastTheTen) {
  constexpr int kLastBox = 2509, kPastTheTen = 12;
  CMIC_InData& music = *window->m_Data.GetInRoute().GetMic(1);
  music.SetSignalSource(kPastTheTen);
  window->OnMic2View();
  SendChanges();
  QTimer::singleShot(0, [] {
    CWnd* dialog = CWnd::FromHandle(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->GetDlgItem(kLastBox)->m_hWnd, Qt::LeftButton);
    QTest::mouseClick(dialog->GetDlgItem(CTarn_Signal_Dlg::kOkId)->m_hWnd, Qt::LeftButton);
  });
  window->m_InputPage.SendMessage(WM_COMMAND, MAKEWPARAM(CMicMusicDlg::kSourceButtonId, BN_CLICKED), 0);
  const std::vector<std::string> sent = SendChanges();
  ASSERT_EQ(sent.size(), 1u);
  const int levelRecord = sim::kMicBlock + sim::kMicBlockSize + CMIC_InData::LEVEL_OFFSET;
  EXPECT_EQ(Payload(sent[0]).substr(3 * 3, 2), "09") << sent[0];
  EXPECT_EQ(LiveRecord(levelRecord), Payload(sent[0]));
}

TEST_F(PageEditsReachProcessor, ADelayOnTheFirstOutputPageForEveryMemberOfTheGroup) {
  Link({0, 2}, 0);
  window->ShowOutputView(0);
  SendChanges();
  Type(window->m_OutputPage1, 1502, "12");
  // 12 ms is delay code 102, bytes 4 and 5 of each output's main record.
  const std::vector<std::string> sent = SendChanges();
  EXPECT_EQ(sent, (std::vector<std::string>{"5a 5a 5a ee a1 01 00 04 00 09 00 08 01 00 14 5a 66 00 4a 22 e4 aa",
                                            "5a 5a 5a ee a1 01 00 04 02 09 00 08 01 00 14 5a 66 00 4a 22 e6 aa"}));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(LiveRecord(OutputRecord(0, 72)), Payload(sent[0]));
  EXPECT_EQ(LiveRecord(OutputRecord(2, 72)), Payload(sent[1]));
}

TEST_F(PageEditsReachProcessor, AMusicMixLevelOnTheSecondOutputPageForEveryMemberOfTheGroup) {
  Link({1, 3, 7}, 1);
  window->ShowOutputView(3);
  SendChanges();
  Type(window->m_OutputPage2, 1493, "64");
  // The music level is the third word of the mix record (64 = 0x40); group 1 in byte 7.
  const std::vector<std::string> sent = SendChanges();
  EXPECT_EQ(sent, (std::vector<std::string>{"5a 5a 5a ee a1 01 00 04 01 0b 00 08 64 00 64 00 40 00 20 01 c7 aa",
                                            "5a 5a 5a ee a1 01 00 04 03 0b 00 08 64 00 64 00 40 00 20 01 c5 aa",
                                            "5a 5a 5a ee a1 01 00 04 07 0b 00 08 64 00 64 00 40 00 20 01 c1 aa"}));
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(LiveRecord(OutputRecord(7, 88)), Payload(sent[2]));
}

// OUT 2 linked with OUT 1 but apart, as after a load: its low-pass (500 Hz) lies below the
// high-pass typed on OUT 1. The processor ends with OUT 2's high-pass where OUT 1's is.
TEST_F(PageEditsReachProcessor, AHighPassOnTheSecondOutputPageForALinkedOutputWhoseLowPassIsBelowIt) {
  Link({0, 1}, 0);
  window->m_Data.GetOutRoute().GetOutput(1)->GetLPF()->SetFreq(500);
  window->ShowOutputView(0);
  SendChanges();
  Type(window->m_OutputPage2, 1484, "1000");
  const std::vector<std::string> sent = SendChanges();
  ASSERT_FALSE(sent.empty());
  // Pass-filter record: high-pass 1000 Hz (e8 03), kind, slope, then the low-pass.
  EXPECT_EQ(LiveRecord(OutputRecord(0, kPassFilterPlace)), "e8 03 02 00 20 4e 02 00");
  EXPECT_EQ(LiveRecord(OutputRecord(1, kPassFilterPlace)), "e8 03 02 00 f4 01 02 00");
}

}  // namespace
