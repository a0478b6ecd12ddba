// The front-panel password dialog behind the main window's hidden password button, opened by
// sending the button's command as its owner would.
#include <QLineEdit>

#include "SettingsFixture.h"
#include "pages/PasswordDlg.h"
#include "platform/ui/CButton.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/ModalDialogs.h"

namespace {

// The control ID of the main window's hidden password button. It is pressed only by sending its
// command.
constexpr int kPasswordButton = 1527;

class PanelPasswordDialog : public SettingsTest {
protected:
  // Sends the hidden button's command and runs `step` in the dialog it opens.
  void PressPasswordButton(const std::function<void(CPasswordDlg&)>& step) {
    // The script waits for the CPasswordDlg that the command opens and runs step inside it.
    // Finished, checked after the command returns, tells whether the step ran.
    ModalScript script({ModalScript::On<CPasswordDlg>(step)});
    window->SendMessage(WM_COMMAND, MAKEWPARAM(kPasswordButton, BN_CLICKED), 0);
    EXPECT_TRUE(script.Finished());
  }
  static CButton& LockCheck(CPasswordDlg& d) { return *dynamic_cast<CButton*>(d.GetDlgItem(CPasswordDlg::kPanelLockCheck)); }
};

TEST_F(PanelPasswordDialog, OpensOnTheDevicePasswordAndPanelLockAndOfflineChangesNothing) {
  // The dialog must open on the window's stored password and panel lock, not on values from the
  // block.
  window->m_strDevicePassword = "xyz789";
  window->m_nPanelLock = 1;
  const KTV_SystemBlock before = window->m_SystemBlock;
  PressPasswordButton([&](CPasswordDlg& d) {
    EXPECT_EQ(d.GetDlgItem(CPasswordDlg::kPasswordEdit)->GetWindowText(), "xyz789");
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.GetDlgItem(CPasswordDlg::kPasswordEdit)->m_hWnd)->echoMode(),
              QLineEdit::Password);
    EXPECT_EQ(LockCheck(d).GetCheck(), BST_CHECKED);
    EXPECT_TRUE(d.SaveSnapshot(BuildOutputPath("dialog_panel_password.png")));
    // Offline, OK shows the message once and leaves the dialog open, so the step must end the
    // dialog itself with IDCANCEL.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open without a link";
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(sink.Texts(), std::vector<CString>{"请打开连接"});
  // The whole block is compared byte for byte against its copy from before the dialog opened.
  EXPECT_EQ(std::memcmp(&before, &window->m_SystemBlock, sizeof before), 0);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(PanelPasswordDialog, OkStoresThePasswordAndTheLockAndSendsItemEighteen) {
  Connect();
  PressPasswordButton([&](CPasswordDlg& d) {
    auto* line = qobject_cast<QLineEdit*>(d.GetDlgItem(CPasswordDlg::kPasswordEdit)->m_hWnd);
    line->clear();
    // Typed key by key into the cleared line; the text includes a '-'.
    QTest::keyClicks(line, "ab-12");
    LockCheck(d).SetCheck(BST_CHECKED);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  // Item 18's payload is six password bytes followed by the lock byte. "ab-12" is stored as "ab12"
  // without the '-', padded with two 0 bytes, then 1 for the checked lock.
  const std::vector<BYTE> item = {'a', 'b', '1', '2', 0, 0, 1};
  EXPECT_EQ(std::vector<BYTE>(window->m_SystemBlock.devicePassword, window->m_SystemBlock.devicePassword + 6),
            std::vector<BYTE>(item.begin(), item.begin() + 6));
  EXPECT_EQ(window->m_SystemBlock.panelLock, 1);
  EXPECT_EQ(TakeQueued(), std::vector<std::vector<BYTE>>{SystemWrite(18, item)});
  EXPECT_TRUE(sink.Texts().empty());
}

}  // namespace
