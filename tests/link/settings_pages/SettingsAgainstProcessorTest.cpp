// The volume and limit settings' Apply and an input page edit, from the main window's queue to
// the simulated processor: what the processor keeps afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/MIC_InData.h"
#include "pages/SetVolDlg.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "sim/SimProcessor.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"

namespace {

// A real main window with the link type set to LINK_NET. Frames are moved from the window's queue
// to the simulated processor by hand, in place of the link's worker.
class SettingsAgainstProcessor : public ::testing::Test {
protected:
  void SetUp() override {
    g_nLinkType = LINK_NET;
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    // Frames queued while the window opens are delivered first. The processor's log is then
    // cleared, so Received() counts only the frames each test sends.
    Deliver();
    processor.ClearLog();
    window->m_bConnected = TRUE;
  }
  void TearDown() override {
    // The window is marked disconnected before it is destroyed.
    window->m_bConnected = FALSE;
    window->DestroyWindow();
    g_nLinkType = LINK_NONE;
  }

  // Hands every queued frame to the processor in order, as the link's worker does, and answers
  // how many the processor refused.
  int Deliver() {
    // g_csLink is held while the queue is walked, as it would be for the worker. The result counts
    // only refusals made during this call.
    CSingleLock lock(&g_csLink);
    CKTVCommand& command = window->m_Command;
    int rejectedBefore = processor.RejectedFrames();
    while (const CSendData* head = command.GetQueueHead()) {
      processor.Receive(head->GetBytes(), static_cast<size_t>(head->GetLength()));
      command.RemoveQueueHead();
    }
    return processor.RejectedFrames() - rejectedBefore;
  }
  // The worker's passes until only the meters are left to ask for.
  void SendPendingChanges() {
    // Each pass asks the window to queue its next change. The loop stops on an empty queue or on a
    // head that is not a write, which is removed without being sent. After 200 passes the test
    // fails instead of looping forever.
    for (int guard = 0; guard < 200; ++guard) {
      window->QueueNextChange();
      CSingleLock lock(&g_csLink);
      const CSendData* head = window->m_Command.GetQueueHead();
      if (head == nullptr) return;
      const bool write = head->GetBytes()[FRAME_POS_COMMAND] == CMD_WRITE;
      if (!write) {
        window->m_Command.RemoveQueueHead();
        return;
      }
      processor.Receive(head->GetBytes(), static_cast<size_t>(head->GetLength()));
      window->m_Command.RemoveQueueHead();
    }
    FAIL() << "changes never ran out";
  }

  sim::Processor processor;
  std::unique_ptr<CSabrelDlg> window;
  RecordingMessageSink sink;
};

TEST_F(SettingsAgainstProcessor, ApplyLeavesTheProcessorWithTheDialogsLimits) {
  CSetVolDlg dialog(window.get());
  dialog.m_pMainDlg = window.get();
  dialog.m_pSystemBlock = &window->m_SystemBlock;
  ASSERT_TRUE(dialog.Create(CSetVolDlg::IDD, window.get()));
  // Sets a spin's position and then sends the window the WM_COMMAND the spin's id would send, so
  // the dialog takes the new value.
  auto commit = [&](int spinId, int value) {
    dynamic_cast<CNumSpin*>(dialog.GetDlgItem(spinId))->SetPos(value);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(spinId, 0), 0);
  };
  // Three spins are committed and a combo selection is set, then button 1138 applies them. 800
  // reaches item 50 low byte first, as {0x20, 0x03}.
  commit(1156, 150);
  commit(1148, 70);
  commit(1161, 800);
  dynamic_cast<CComboBox*>(dialog.GetDlgItem(1163))->SetCurSel(9);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1138, BN_CLICKED), 0);

  // All 15 frames are accepted, and each system item holds the value the dialog had.
  EXPECT_EQ(Deliver(), 0);
  EXPECT_EQ(processor.Received().size(), 15u);
  EXPECT_EQ(processor.SystemItem(32), std::vector<BYTE>{150});
  EXPECT_EQ(processor.SystemItem(36), std::vector<BYTE>{70});
  EXPECT_EQ(processor.SystemItem(50), (std::vector<BYTE>{0x20, 0x03}));
  EXPECT_EQ(processor.SystemItem(51), std::vector<BYTE>{1});
  EXPECT_EQ(processor.SystemItem(24), std::vector<BYTE>{9});
  dialog.DestroyWindow();
}

TEST_F(SettingsAgainstProcessor, AMusicViewEditReachesBothInputsOfTheProcessor) {
  // Opens the music view of the input page. The two spin edits below are what must reach the
  // processor.
  window->OnMic2View();
  CMicMusicDlg& page = window->m_InputPage;
  dynamic_cast<CNumSpin*>(page.GetDlgItem(1152))->SetPos(37);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(1152, 0), 0);
  dynamic_cast<CNumSpin*>(page.GetDlgItem(1146))->SetPos(104);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(1146, 0), 0);
  SendPendingChanges();

  const std::vector<BYTE> live = processor.Image(0);
  // The edit must land in the level records of both mic 1 and mic 2 in the live program. Each
  // record must match what the model packs for that mic.
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    BYTE expected[CMIC_InData::RECORD_SIZE] = {};
    window->m_Data.GetInRoute().GetMic(i)->PackLevelRecord(expected);
    const int at = DeviceImage::MicBlock(i) + CMIC_InData::LEVEL_OFFSET;
    EXPECT_EQ(std::vector<BYTE>(live.begin() + at, live.begin() + at + CMIC_InData::RECORD_SIZE),
              std::vector<BYTE>(expected, expected + CMIC_InData::RECORD_SIZE));
  }
  EXPECT_EQ(window->m_Data.GetInRoute().GetMic(2)->GetVolume(), 37);
  EXPECT_EQ(window->m_Data.GetInRoute().GetMic(2)->GetDelay(), 104);
}

}  // namespace
