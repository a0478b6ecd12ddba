// The lock and password dialogs against the simulated processor over the network link: a
// password set and items locked in one session come back in the next, where the main panel's
// guarded controls are disabled; the password removed there is gone in the third.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

#include "link/KTVCommand.h"
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/LinkTransfers.h"
#include "mainwnd/MainPanelLocks.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "mainwnd/TransferDisplay.h"
#include "model/KTV_Data.h"
#include "platform/ui/UiPlatform.h"
#include "presets/LockPacking.h"
#include "presets/LockPassword.h"
#include "presets/PasswordFlowRunner.h"
#include "presets/PasswordOKDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/UnLockPasswordDlg.h"
#include "res/SabrelResources.h"
#include "tests/link/transports/LinkHarness.h"

namespace {

// Generous enough that a loaded machine never makes the link resend or give up.
constexpr int kEventWaitMs = 60000;
constexpr const char* kPassword = "k4R7q2";

class QuietDisplay : public TransferDisplay {
public:
  void SetProgressRange(int, int) override {}
  void SetProgressPos(int) override {}
  void EnableMainWindow(BOOL) override {}
};

// One connection to the processor: the engine and the link, and the main window's model and
// block copy as the dialogs reach them.
class Session : public CLockFlowHost {
public:
  explicit Session(sim::Processor& processor) {
    LinkTiming timing = FastTiming();
    timing.netReceiveTimeoutMs = 5000;
    m_net = std::make_unique<NetUnderTest>(processor, &m_command, &m_transfers, timing);
  }
  ~Session() override {
    m_net->Close();
    m_transfers.OnLinkClosed(LINK_NET);
  }

  // Connects, waits for the connect sequence and takes the system block over as the main
  // window does when it arrives.
  bool Connect() {
    if (!m_net->Open(&m_owner)) return false;
    m_connected = TRUE;
    m_transfers.OnLinkOpened(1, &m_owner);
    m_net->Start();
    if (!m_owner.WaitFor(WM_TRANSFER_END, 1, kEventWaitMs)) return false;
    {
      CSingleLock lock(&g_csLink);
      block = *m_command.GetSystemBlock();
    }
    MainPanelLocks::TakeSystemBlock(block);
    return true;
  }
  bool AllSent() {
    return LinkHarness::WaitUntil([&] { return m_command.GetQueueCount() == 0; }, kEventWaitMs);
  }

  BOOL IsLinkOpen() const override { return m_connected; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return *m_command.GetSystemBlock(); }
  void SendSystemField(int item, int index, int extra) override { m_transfers.SendSystemField(item, index, extra); }
  void RefreshLinkCombos() override {}
  void RefreshPages() override {}
  void ShowLinkNotOpenMessage() override { ADD_FAILURE() << "the link is open"; }

  KTV_SystemBlock block{};

private:
  RecordingMessageTarget m_owner;
  CKTV_Data m_model;
  CKTVCommand m_command;
  std::unique_ptr<ProgramImageBank> m_programs = std::make_unique<ProgramImageBank>();
  CLinkTransfers::EffectGroupRecords m_effectGroups{};
  BOOL m_connected = FALSE;
  QuietDisplay m_display;
  CLinkTransfers m_transfers{m_model, m_command, block, *m_programs, m_effectGroups, m_connected, m_display};
  std::unique_ptr<NetUnderTest> m_net;
};

// The chain with each modal dialog driven by the next step of a script once its loop runs.
class ScriptedRunner : public CPasswordFlowRunner {
public:
  using Step = std::function<void(CDialog&)>;
  using CPasswordFlowRunner::CPasswordFlowRunner;
  std::deque<Step> script;

protected:
  INT_PTR RunModal(CDialog& dialog) override {
    DriveOnceShown(dialog);
    return dialog.DoModal();
  }

private:
  void DriveOnceShown(CDialog& dialog) {
    QMetaObject::invokeMethod(qApp, [this, &dialog] {
      if (!dialog.IsModalRunning() || !dialog.IsWindowVisible()) return DriveOnceShown(dialog);
      if (!script.empty()) {
        const Step step = script.front();
        script.pop_front();
        step(dialog);
      }
      if (dialog.IsWindowVisible()) {
        ADD_FAILURE() << dialog.GetWindowText().GetString() << " stayed open";
        dialog.EndDialog(IDCANCEL);
      }
    }, Qt::QueuedConnection);
  }
};

void Click(CWnd& dialog, int id) { qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->m_hWnd)->click(); }

ScriptedRunner::Step Press(int id) {
  return [id](CDialog& d) { Click(d, id); };
}

// The volume and limit settings dialog as far as the chain needs it: with a password it takes
// the right one, without one it chooses "PASSWORD SETUP".
CPasswordFlowRunner::SettingsDialog TypingTheRightPassword() {
  return [](CLockFlowHost& host, KTV_SystemBlock& block) {
    const PasswordFlowState settings{PasswordDialog::Settings};
    const KTV_LockRecord& live = block.lockRecords[0];
    const PasswordEvent event = !HasLockPassword(live) ? PasswordEvent::SetupPassword
                                : IsEnteredPasswordAccepted(kPassword, live) ? PasswordEvent::PasswordAccepted
                                                                             : PasswordEvent::PasswordRefused;
    return NextPasswordStep(settings, event, host.IsLinkOpen() != FALSE).next;
  };
}

class LockDialogsOverTcp : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    InitLinkBuffers();
    g_nLinkType = LINK_NET;
    LanguageTexts::FillTexts(true);
  }
  void TearDown() override {
    g_nLinkType = LINK_NONE;
    g_nCurProgram = 0;
    g_nDeviceId = 0;
    MainPanelLocks::Publish(KTV_LockRecord{}, true);
  }

  sim::Processor processor;
};

}  // namespace

TEST_F(LockDialogsOverTcp, PasswordAndLocksHoldAcrossConnectionsUntilThePasswordIsRemoved) {
  LockFlags locked{};
  {
    Session first(processor);
    ASSERT_TRUE(first.Connect());
    ASSERT_FALSE(HasLockPassword(first.block.lockRecords[0]));
    ScriptedRunner runner(first, first.block, TypingTheRightPassword());
    runner.script = {
        [](CDialog& d) {
          QTest::keyClicks(qobject_cast<QLineEdit*>(d.GetDlgItem(CSetPasswordDlg::IDC_FIRST_ENTRY)->m_hWnd), kPassword);
          QTest::keyClicks(qobject_cast<QLineEdit*>(d.GetDlgItem(CSetPasswordDlg::IDC_SECOND_ENTRY)->m_hWnd), kPassword);
          Click(d, IDOK);
        },
        [](CDialog& d) {
          for (int id : {2012, 2052, 2056}) Click(d, id);  // the microphone group, 13.Link, 1.Load Data
          Click(d, IDOK);
        },
    };
    runner.Run({PasswordDialog::Settings});
    ASSERT_TRUE(runner.script.empty());
    locked = LockFlagsOf(first.block.lockRecords[0]);
    ASSERT_TRUE(first.AllSent());
  }
  EXPECT_EQ(locked[38], 1);

  {
    // The main window clears the locks when it starts; the connection brings them back.
    CSabrelDlg window;
    ASSERT_TRUE(window.Create(CSabrelDlg::IDD));
    Session second(processor);
    ASSERT_TRUE(second.Connect());
    EXPECT_EQ(StoredLockPassword(second.block.lockRecords[0]), kPassword);
    EXPECT_EQ(LockFlagsOf(second.block.lockRecords[0]), locked);
    EXPECT_EQ(g_bLockMic[6], 1);
    EXPECT_EQ(g_bLockOutput[2], 1);
    EXPECT_EQ(g_bLockSystem[7], 1);

    // The main panel obeys the locks read back: its link-group combos show the lock word only.
    window.RefreshLinkCombos();
    for (int id = 3630; id <= 3637; ++id) {
      EXPECT_FALSE(window.GetDlgItem(id)->IsWindowEnabled()) << id;
      EXPECT_EQ(window.m_LinkCombo[id - 3630].GetCount(), 1) << id;
    }
    window.DestroyWindow();

    ScriptedRunner runner(second, second.block, TypingTheRightPassword());
    runner.script = {Press(CPasswordOKDlg::IDC_REMOVE_PASSWORD), Press(IDOK), Press(IDCANCEL)};
    runner.Run({PasswordDialog::Settings});
    ASSERT_TRUE(runner.script.empty());
    ASSERT_TRUE(second.AllSent());
  }

  Session third(processor);
  ASSERT_TRUE(third.Connect());
  EXPECT_FALSE(HasLockPassword(third.block.lockRecords[0]));
  EXPECT_EQ(LockFlagsOf(third.block.lockRecords[0]), locked);
  const std::array<BYTE, sim::kLockBytes> device = processor.LockRecord(0);
  EXPECT_EQ(std::vector<BYTE>(device.begin() + 12, device.end()), std::vector<BYTE>(6, 0));
}
