// The whole password chain as the user walks it, from the main window's volume-limits button over
// the network link to the simulated processor: a password is set, entered and removed, and the
// processor's live lock record follows each step.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "pages/SetVolDlg.h"
#include "presets/LockDlg.h"
#include "presets/LockPacking.h"
#include "presets/LockPassword.h"
#include "presets/PasswordErrorDlg.h"
#include "presets/PasswordInfo.h"
#include "presets/PasswordOKDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/UnLockPasswordDlg.h"
#include "tests/support/AppHarness.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PumpUntil.h"

namespace {

constexpr int kVolumeLimitsButton = 1170;
constexpr const char* kPassword = "Qz7pW3";
constexpr int kPasswordOffset = 12;
constexpr int kPasswordBytes = 6;
// Lock boxes ticked on the way: the microphone group's select-all and "1.Load Data".
constexpr int kMicSelectAllBox = 2012, kLoadDataBox = 2056;
constexpr int kMicSelectAllFlag = 8, kLoadDataFlag = 59;

using Step = ModalScript::Step;

QWidget* Widget(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd; }
bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
CString Text(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
// A click as the user makes it: nothing happens on a hidden or disabled button.
void Click(CWnd& dialog, int id) {
  QWidget* button = Widget(dialog, id);
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << id;
  qobject_cast<QAbstractButton*>(button)->click();
}
QLineEdit* Entry(CWnd& dialog, int id) { return qobject_cast<QLineEdit*>(Widget(dialog, id)); }
void Type(CWnd& dialog, int id, const char* text) { QTest::keyClicks(Entry(dialog, id), text); }

// The settings dialog's data-lock panel: the two entries of a device without a password, or the
// password entry, which shows no typed character.
void ExpectNoPasswordPanel(CSetVolDlg& d) {
  EXPECT_TRUE(Shown(d, CSetVolDlg::kNoPasswordId));
  EXPECT_TRUE(Shown(d, CSetVolDlg::kSetPasswordId));
  EXPECT_EQ(Text(d, CSetVolDlg::kNoPasswordId), "无密码");
  EXPECT_EQ(Text(d, CSetVolDlg::kSetPasswordId), "设定密码");
  EXPECT_FALSE(Shown(d, CSetVolDlg::kPasswordEditId));
  EXPECT_FALSE(Shown(d, IDOK));
}
void ExpectPasswordPanel(CSetVolDlg& d) {
  EXPECT_TRUE(Shown(d, CSetVolDlg::kPasswordEditId));
  EXPECT_EQ(Text(d, 1337), "请输入密码(6位)");
  EXPECT_EQ(Entry(d, CSetVolDlg::kPasswordEditId)->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(Shown(d, CSetVolDlg::kNoPasswordId));
  EXPECT_FALSE(Shown(d, CSetVolDlg::kSetPasswordId));
}

Step EnterPassword(const char* typed) {
  return ModalScript::On<CSetVolDlg>([typed](CSetVolDlg& d) {
    ExpectPasswordPanel(d);
    Type(d, CSetVolDlg::kPasswordEditId, typed);
    Click(d, IDOK);
  });
}

class PasswordChain : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.created);
    g_bChinese = TRUE;  // the language the program starts in
    LanguageTexts::FillTexts(true);
    ASSERT_TRUE(app.ConnectAndRead());
    processor.ClearLog();
  }
  void TearDown() override {
    for (int& flag : g_bLockMic) flag = 0;
    for (int& flag : g_bLockSystem) flag = 0;
  }

  // Clicks the volume-limits button and walks the chain it opens; the click returns when the
  // last dialog has closed.
  void WalkChain(std::deque<Step> steps) {
    ModalScript script(std::move(steps));
    Click(*window, kVolumeLimitsButton);
    EXPECT_TRUE(script.Finished()) << script.StepsLeft() << " dialogs never opened";
    EXPECT_EQ(ShownModalDialog(), nullptr);
  }

  // Every lock write the processor took, in order.
  std::vector<sim::Frame> LockWrites() const {
    std::vector<sim::Frame> writes;
    for (const sim::ReceivedFrame& r : processor.Received())
      if (r.frame.cmd == CMD_LOCK_WRITE) writes.push_back(r.frame);
    return writes;
  }
  bool WaitForLockWrites(size_t count) const {
    return PumpUntil([&] { return LockWrites().size() >= count; });
  }
  // Nothing but lock writes went out: the settings were never applied.
  bool OnlyLockWrites() const {
    for (const sim::ReceivedFrame& r : processor.Received())
      if (r.frame.cmd == CMD_WRITE && r.frame.type == BLOCK_SYSTEM) return false;
    return true;
  }
  std::vector<BYTE> DevicePassword() const {
    const std::array<BYTE, sim::kLockBytes> record = processor.LockRecord(0);
    return {record.begin() + kPasswordOffset, record.end()};
  }
  std::vector<BYTE> EnginePassword() {
    CSingleLock lock(&g_csLink);
    const BYTE* bytes = window->GetCommand().GetSystemBlock()->lockRecords[0].password;
    return {bytes, bytes + kPasswordBytes};
  }

  // The settings dialog looks for a service code in the user's settings: a folder of the
  // test's own, not this user's.
  AppHarness app{LINK_NET, "sabrel-password-chain"};
  RecordingMessageSink& sink = app.sink;
  sim::Processor& processor = app.processor;
  std::unique_ptr<CSabrelDlg>& window = app.window;
};

TEST_F(PasswordChain, SetEnterAndRemoveThePasswordFromTheMainWindow) {
  const std::vector<BYTE> password(kPassword, kPassword + kPasswordBytes);
  ASSERT_FALSE(HasLockPassword(window->GetSystemBlock().lockRecords[0]));

  // No password yet: "PASSWORD SETUP", a change of mind back to the settings, then a password
  // typed twice and two locks chosen.
  WalkChain({
      ModalScript::On<CSetVolDlg>([](CSetVolDlg& d) {
        ExpectNoPasswordPanel(d);
        Click(d, CSetVolDlg::kSetPasswordId);
      }),
      ModalScript::On<CSetPasswordDlg>([](CSetPasswordDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "设置密码");
        EXPECT_EQ(Text(d, IDCANCEL), "返回上一级");
        Click(d, IDCANCEL);
      }),
      ModalScript::On<CSetVolDlg>([](CSetVolDlg& d) {
        ExpectNoPasswordPanel(d);
        Click(d, CSetVolDlg::kSetPasswordId);
      }),
      ModalScript::On<CSetPasswordDlg>([](CSetPasswordDlg& d) {
        for (int id : {CSetPasswordDlg::IDC_FIRST_ENTRY, CSetPasswordDlg::IDC_SECOND_ENTRY}) {
          EXPECT_EQ(Entry(d, id)->echoMode(), QLineEdit::Password);
          Type(d, id, kPassword);
        }
        Click(d, IDOK);
      }),
      ModalScript::On<CLockDlg>([](CLockDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "选择锁定数据");
        Click(d, kMicSelectAllBox);
        Click(d, kLoadDataBox);
        Click(d, IDOK);
      }),
  });
  // One write from the set-password dialog and one from the lock dialog, both with the password.
  ASSERT_TRUE(WaitForLockWrites(2));
  std::vector<sim::Frame> writes = LockWrites();
  ASSERT_EQ(writes.size(), 2u);
  for (const sim::Frame& w : writes) {
    EXPECT_EQ(w.slot, 0);
    ASSERT_EQ(w.payload.size(), static_cast<size_t>(sim::kLockBytes));
    EXPECT_EQ(std::vector<BYTE>(w.payload.begin() + kPasswordOffset, w.payload.end()), password);
  }
  EXPECT_EQ(DevicePassword(), password);
  EXPECT_EQ(EnginePassword(), password);
  const LockFlags locked = LockFlagsOf(window->GetSystemBlock().lockRecords[0]);
  EXPECT_EQ(locked[kMicSelectAllFlag], 1);
  EXPECT_EQ(locked[kLoadDataFlag], 1);
  EXPECT_EQ(g_bLockSystem[7], 1);

  // The password is asked for now: a wrong one, "Reset password", then the right one, and the
  // password removed.
  WalkChain({
      EnterPassword("wrong1"),
      ModalScript::On<CPasswordErrorDlg>([](CPasswordErrorDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "密码输入错误");
        EXPECT_EQ(Text(d, CPasswordErrorDlg::IDC_MESSAGE), "密码输入错误!");
        EXPECT_EQ(Text(d, IDOK), "重输密码");
        Click(d, IDOK);
      }),
      EnterPassword(kPassword),
      ModalScript::On<CPasswordOKDlg>([](CPasswordOKDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "锁定修改");
        Click(d, CPasswordOKDlg::IDC_REMOVE_PASSWORD);
      }),
      ModalScript::On<CUnLockPasswordDlg>([](CUnLockPasswordDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "解除锁定密码");
        Click(d, IDOK);
      }),
      ModalScript::On<CPasswordInfo>([](CPasswordInfo& d) {
        EXPECT_EQ(d.GetWindowText(), "锁定密码解除成功");
        EXPECT_EQ(Text(d, CPasswordInfo::IDC_MESSAGE), "锁定密码已解除!");
        Click(d, IDCANCEL);
      }),
  });
  ASSERT_TRUE(WaitForLockWrites(3));
  writes = LockWrites();
  ASSERT_EQ(writes.size(), 3u);
  // The locks stay; only the password goes: zeros on the processor, spaces in the engine's copy.
  EXPECT_EQ(std::vector<BYTE>(writes[2].payload.begin(), writes[2].payload.begin() + kPasswordOffset),
            std::vector<BYTE>(writes[1].payload.begin(), writes[1].payload.begin() + kPasswordOffset));
  EXPECT_EQ(DevicePassword(), std::vector<BYTE>(kPasswordBytes, 0));
  EXPECT_EQ(EnginePassword(), std::vector<BYTE>(kPasswordBytes, ' '));
  EXPECT_EQ(LockFlagsOf(window->GetSystemBlock().lockRecords[0]), locked);

  // Without a password the panel offers the two entries again; the close box leaves it.
  WalkChain({ModalScript::On<CSetVolDlg>([](CSetVolDlg& d) {
    ExpectNoPasswordPanel(d);
    d.SendMessage(WM_CLOSE, 0, 0);
  })});
  EXPECT_EQ(LockWrites().size(), 3u);
  EXPECT_TRUE(OnlyLockWrites());
  EXPECT_TRUE(sink.Texts().empty());
}

}  // namespace
