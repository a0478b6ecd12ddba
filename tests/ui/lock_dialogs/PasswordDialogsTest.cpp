// The password dialogs: their texts by mode in both languages, the masked and filtered entries,
// and the chain run through the real modal loops, each dialog driven through its controls.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <cstring>
#include <deque>
#include <functional>

#include "LockDialogsFixture.h"
#include "platform/ui/DialogTemplate.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/DialogPlacement.h"
#include "presets/LockDlg.h"
#include "presets/LockPassword.h"
#include "presets/PasswordErrorDlg.h"
#include "presets/PasswordFlowRunner.h"
#include "presets/PasswordInfo.h"
#include "presets/PasswordOKDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/UnLockPasswordDlg.h"

namespace lock_dialogs {
namespace {

// The chain with every modal dialog driven by the next step of a script once its loop runs.
class ScriptedRunner : public CPasswordFlowRunner {
public:
  using Step = std::function<void(CDialog&)>;
  using CPasswordFlowRunner::CPasswordFlowRunner;

  // One step per modal dialog the chain opens, taken from the front in order.
  std::deque<Step> script;
  std::vector<CString> opened;  // the caption of every dialog the chain ran

protected:
  // The driver is queued before DoModal blocks, so it runs inside that dialog's own modal loop.
  INT_PTR RunModal(CDialog& dialog) override {
    DriveOnceShown(dialog);
    return dialog.DoModal();
  }

private:
  // Posts itself with a queued call. Until the dialog is both running modally and visible, it
  // posts itself again on each pass of the event loop, so a step never acts on a dialog that is
  // not yet shown. It then records the caption and runs the next step.
  void DriveOnceShown(CDialog& dialog) {
    QMetaObject::invokeMethod(qApp, [this, &dialog] {
      if (!dialog.IsModalRunning() || !dialog.IsWindowVisible()) return DriveOnceShown(dialog);
      opened.push_back(dialog.GetWindowText());
      if (script.empty()) {
        ADD_FAILURE() << "no step left for " << dialog.GetWindowText().GetString();
      } else {
        // The step is copied before pop_front destroys the deque entry it came from.
        const Step step = script.front();
        script.pop_front();
        step(dialog);
      }
      // A step that leaves its dialog open has failed; end it so the chain cannot hang.
      if (dialog.IsWindowVisible()) {
        ADD_FAILURE() << dialog.GetWindowText().GetString() << " stayed open";
        // Ending the dialog with IDCANCEL lets DoModal return, so the runner moves on instead of
        // blocking forever.
        dialog.EndDialog(IDCANCEL);
      }
    }, Qt::QueuedConnection);
  }
};

class PasswordDialogs : public DialogTest {
protected:
  static ScriptedRunner::Step Press(int id) {
    // The id is captured by value because the step runs after Press has returned.
    return [id](CDialog& d) { Click(d, id); };
  }
  static ScriptedRunner::Step CloseWindow() {
    // WM_CLOSE takes the same path as the title-bar close.
    return [](CDialog& d) { d.SendMessage(WM_CLOSE); };
  }
  static ScriptedRunner::Step TypeAndConfirm(const char* first, const char* second) {
    // The two pointers are captured by value; the tests pass only string literals, so the text
    // outlives the step.
    return [first, second](CDialog& d) {
      QTest::keyClicks(Line(d, CSetPasswordDlg::IDC_FIRST_ENTRY), first);
      QTest::keyClicks(Line(d, CSetPasswordDlg::IDC_SECOND_ENTRY), second);
      Click(d, IDOK);
    };
  }
};

// Each case opens one dialog for its state and reads one text: the control with that id, or the
// window caption when the id is 0. The fourth state field picks the unlock or the change wording
// of the info dialog.
TEST_F(PasswordDialogs, TextsFollowTheModeAndTheLanguage) {
  struct Case {
    PasswordFlowState state;
    int id;
    const char *chinese, *english;
  } cases[] = {
      {{PasswordDialog::PasswordError, PWERR_SET}, 1355, "密码设置失败!", "Password setup failed!"},
      {{PasswordDialog::PasswordError, PWERR_SET}, IDOK, "重输密码", "Reset Password"},
      {{PasswordDialog::PasswordError, PWERR_CHANGE}, 0, "密码修改失败", "Password change failed"},
      {{PasswordDialog::PasswordError, PWERR_CHANGE}, 1355, "新密码输入错误!", "New password entered wrong!"},
      {{PasswordDialog::PasswordError, PWERR_ENTRY}, 0, "密码输入错误", "Enter incorrect"},
      {{PasswordDialog::PasswordError, PWERR_ENTRY}, IDCANCEL, "退出", "Exit"},
      {{PasswordDialog::SetPassword, PWMODE_SET}, 0, "设置密码", "Set password"},
      {{PasswordDialog::SetPassword, PWMODE_SET}, 1343, "再输入密码(6位)", "Enter password again ( 6 )"},
      {{PasswordDialog::SetPassword, PWMODE_CHANGE}, 0, "修改密码", "Modify password"},
      {{PasswordDialog::SetPassword, PWMODE_CHANGE}, 1342, "请输入新密码(6位)", "Please enter new password ( 6 )"},
      {{PasswordDialog::SetPassword, PWMODE_CHANGE}, 1386, "提示：2次输入密码相同才可以设定密码",
       "Info:Only enter twice same password can setup the password"},
      {{PasswordDialog::PasswordInfo, 0, 0, FALSE}, 0, "密码修改成功", "Password Change Succeed"},
      {{PasswordDialog::PasswordInfo, 0, 0, FALSE}, 1386, "密码已修改!", "Password changed!"},
      {{PasswordDialog::PasswordInfo, 0, 0, TRUE}, 0, "锁定密码解除成功", "UnLock Succeed"},
      {{PasswordDialog::PasswordInfo, 0, 0, TRUE}, 1386, "锁定密码已解除!", "Password Unlocked!"},
      {{PasswordDialog::PasswordOK, PWMODE_CHANGE}, 1348, "解除密码", "Remove the password"},
      {{PasswordDialog::PasswordOK, PWMODE_CHANGE}, IDOK, "修改锁定项", "Modify the lock items"},
      {{PasswordDialog::UnLockPassword}, 1354, "本操作不解除密码返回到上一级!",
       "This operation does not remove the password to return to the previous level!"},
  };
  for (bool chinese : {true, false}) {
    UseLanguage(chinese);
    for (const Case& c : cases) {
      // A fresh runner for each case, so each runner's script holds exactly one step.
      ScriptedRunner runner(host, block);
      CString seen;
      // Capturing by reference is sound because RunDialog returns only after this step has closed
      // the dialog.
      runner.script.push_back([&](CDialog& d) {
        seen = c.id ? Text(d, c.id) : d.GetWindowText();
        d.SendMessage(WM_CLOSE);
      });
      runner.RunDialog(c.state);
      EXPECT_EQ(seen, chinese ? c.chinese : c.english) << int(c.state.dialog) << " " << c.id;
    }
  }
  // Closing any of these dialogs sends nothing to the host.
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(PasswordDialogs, TheEntriesAreMaskedAndTakeSixLettersOrDigitsWhateverTheWay) {
  CSetPasswordDlg dlg;
  Open(dlg);
  QLineEdit* first = Line(dlg, CSetPasswordDlg::IDC_FIRST_ENTRY);
  QLineEdit* second = Line(dlg, CSetPasswordDlg::IDC_SECOND_ENTRY);
  EXPECT_EQ(first->echoMode(), QLineEdit::Password);
  EXPECT_EQ(second->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dlg.m_FirstEntry.GetLimitText(), 6u);

  // Spaces, the dash and the dot are dropped, leaving "abc1".
  QTest::keyClicks(first, "a b-c.1");
  // A key press with no key code that carries one multi-byte character, the way an input method
  // delivers text; the entry drops it.
  QKeyEvent doubleByte(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xe5\xaf\x86"));
  QCoreApplication::sendEvent(first, &doubleByte);
  EXPECT_EQ(dlg.m_FirstEntry.GetWindowText(), "abc1");
  // Only "23" fits after "abc1"; the six-character limit drops the rest.
  QTest::keyClicks(first, "23456");
  EXPECT_EQ(dlg.m_FirstEntry.GetWindowText(), "abc123") << "a seventh character cannot be typed";

  QGuiApplication::clipboard()->setText("Ab 12c");
  second->setFocus();
  QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
  // A paste holding a space is refused whole rather than filtered, so the entry stays empty; the
  // valid six-character paste that follows goes in whole.
  EXPECT_EQ(dlg.m_SecondEntry.GetWindowText(), "");
  QGuiApplication::clipboard()->setText("Ab12cd");
  QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dlg.m_SecondEntry.GetWindowText(), "Ab12cd");
  dlg.DestroyWindow();
}

TEST_F(PasswordDialogs, TheSetPasswordDialogsOkByWhatTheEntriesHold) {
  struct Case {
    int mode;
    const char *first, *second;
    bool ends;
    PasswordFlowState next;
  } cases[] = {
      {PWMODE_SET, "", "", false, {}},
      {PWMODE_SET, "abc123", "abc124", true, {PasswordDialog::PasswordError, PWERR_SET, PWMODE_SET}},
      {PWMODE_CHANGE, "abc123", "abc124", true, {PasswordDialog::PasswordError, PWERR_CHANGE, PWMODE_CHANGE}},
      {PWMODE_CHANGE, "abc12", "abc12", true, {PasswordDialog::PasswordError, PWERR_CHANGE, PWMODE_SET}},
      {PWMODE_SET, "k4R7q2", "k4R7q2", true, {PasswordDialog::Lock}},
      {PWMODE_CHANGE, "k4R7q2", "k4R7q2", true, {PasswordDialog::PasswordInfo, 0, 0, FALSE}},
  };
  for (const Case& c : cases) {
    // The block and the calls are reset for each case, so the stored password and the single send
    // belong to this case alone.
    block = {};
    host.calls.clear();
    CSetPasswordDlg dlg;
    dlg.m_nMode = c.mode;
    Open(dlg);
    QTest::keyClicks(Line(dlg, CSetPasswordDlg::IDC_FIRST_ENTRY), c.first);
    QTest::keyClicks(Line(dlg, CSetPasswordDlg::IDC_SECOND_ENTRY), c.second);
    Click(dlg, IDOK);
    const bool stored = c.next.dialog == PasswordDialog::Lock || c.next.dialog == PasswordDialog::PasswordInfo;
    EXPECT_EQ(!dlg.IsWindowVisible(), c.ends) << c.first << " " << c.second;
    EXPECT_EQ(dlg.NextStep(), c.next) << c.first << " " << c.second;
    EXPECT_EQ(HasLockPassword(block.lockRecords[0]), stored) << c.first;
    EXPECT_EQ(host.calls, stored ? std::vector<std::string>{"send 52 0 0"} : std::vector<std::string>{}) << c.first;
    dlg.DestroyWindow();
  }
  // The engine copy holds the password from the last case that stored one.
  EXPECT_EQ(StoredLockPassword(host.engine.lockRecords[0]), "k4R7q2");
}

TEST_F(PasswordDialogs, WithoutALinkNoPasswordIsSetOrRemoved) {
  host.linkOpen = FALSE;
  std::memcpy(block.lockRecords[0].password, "old123", 6);
  const KTV_SystemBlock before = block;
  ScriptedRunner runner(host, block);
  // The chain runs set-password refused, then password-correct, remove refused, and
  // password-correct again: four dialogs, each refusal with its own link message.
  runner.script = {
      [](CDialog& d) {  // the set-password dialog stays open after its refusal
        QTest::keyClicks(Line(d, CSetPasswordDlg::IDC_FIRST_ENTRY), "k4R7q2");
        QTest::keyClicks(Line(d, CSetPasswordDlg::IDC_SECOND_ENTRY), "k4R7q2");
        Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        Click(d, IDCANCEL);
      },
      Press(CPasswordOKDlg::IDC_REMOVE_PASSWORD),
      [](CDialog& d) {
        Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        Click(d, IDCANCEL);
      },
      Press(IDCANCEL),
  };
  // Run starts the chain at this state and returns only when no further dialog follows.
  runner.Run({PasswordDialog::SetPassword, PWMODE_CHANGE});
  EXPECT_EQ(host.calls, (std::vector<std::string>{"link message", "link message"}));
  EXPECT_EQ(std::memcmp(&block, &before, sizeof block), 0);
  EXPECT_EQ(runner.opened.size(), 4u);
}

TEST_F(PasswordDialogs, TheChainRunsEachDialogAfterTheOneBeforeHasEnded) {
  std::memcpy(block.lockRecords[0].password, "old123", 6);
  // The engine is seeded with the old password; after the removal it holds six spaces, while the
  // block holds six zero bytes.
  host.engine = block;
  ScriptedRunner runner(host, block);
  runner.script = {
      Press(CPasswordOKDlg::IDC_CHANGE_PASSWORD),
      TypeAndConfirm("abc123", "abc124"),     // the entries differ
      Press(IDOK),                           // retry, in change mode again
      Press(IDCANCEL),                       // back to the password-correct prompt
      Press(CPasswordOKDlg::IDC_REMOVE_PASSWORD),
      CloseWindow(),                         // the title-bar close goes back
      Press(CPasswordOKDlg::IDC_REMOVE_PASSWORD),
      Press(IDOK),                           // "Yes"
      Press(IDOK),                           // on to the lock items
      [](CDialog& d) {
        Click(d, 2004);
        Click(d, IDOK);
      },
  };
  runner.Run({PasswordDialog::PasswordOK, PWMODE_CHANGE});

  // An empty script shows that the chain opened exactly as many dialogs as there were steps.
  EXPECT_TRUE(runner.script.empty());
  EXPECT_EQ(runner.opened, (std::vector<CString>{"锁定修改", "修改密码", "密码修改失败", "修改密码", "锁定修改",
                                                 "解除锁定密码", "锁定修改", "解除锁定密码", "锁定密码解除成功",
                                                 "选择锁定数据"}));
  // The first send and the page refresh come from the password removal; the second send and both
  // refreshes come from OK on the lock dialog.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0", "refresh pages", "send 52 0 0", "refresh combos",
                                                  "refresh pages"}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.lockRecords[0].password), 6), std::string(6, '\0'));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(host.engine.lockRecords[0].password), 6), "      ");
  EXPECT_EQ(block.lockRecords[0].lockFlags[7], TRUE);
  EXPECT_EQ(g_bLockMic[7], 1);
}

TEST_F(PasswordDialogs, AWrongEntryGoesBackToTheSettingsDialogAndATooShortPasswordRetriesInSetMode) {
  int settingsRuns = 0;
  // Called when the entry error's retry reaches the settings dialog; it counts the runs and sends
  // the chain on to change-password.
  ScriptedRunner runner(host, block, [&](CLockFlowHost&, KTV_SystemBlock&) {
    ++settingsRuns;
    return PasswordFlowState{PasswordDialog::SetPassword, PWMODE_CHANGE};
  });
  runner.script = {
      Press(IDOK),                        // retry the entry: the settings dialog again
      TypeAndConfirm("ab12", "ab12"),     // too short
      Press(IDOK),                        // the retry opens the set mode
      TypeAndConfirm("Zz0099", "Zz0099"),
      [](CDialog& d) { QTest::keyClick(d.GetDlgItem(2004)->m_hWnd, Qt::Key_Escape); },
  };
  runner.Run({PasswordDialog::PasswordError, PWERR_ENTRY});

  EXPECT_EQ(settingsRuns, 1);
  EXPECT_EQ(runner.opened, (std::vector<CString>{"密码输入错误", "修改密码", "密码修改失败", "设置密码", "选择锁定数据"}));
  EXPECT_EQ(StoredLockPassword(block.lockRecords[0]), "Zz0099");
  // The only send comes from the new password; Escape on the lock dialog adds nothing.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"send 52 0 0"}));
}

// Every label and button of each password dialog, in each mode and language, shows its text whole,
// and every control lies within the dialog; the English dialogs are written as pictures.
TEST_F(PasswordDialogs, EveryTextFitsItsControlAndEveryControlLiesInsideTheDialog) {
  // Each case is checked in both languages against its dialog template; only the English runs
  // write a picture.
  struct Case {
    PasswordFlowState state;
    const char* picture;
  } cases[] = {
      {{PasswordDialog::PasswordOK, PWMODE_CHANGE}, "dialog_password_ok_en.png"},
      {{PasswordDialog::PasswordError, PWERR_SET}, "dialog_password_error_set_en.png"},
      {{PasswordDialog::PasswordError, PWERR_CHANGE}, "dialog_password_error_change_en.png"},
      {{PasswordDialog::PasswordError, PWERR_ENTRY}, "dialog_password_error_entry_en.png"},
      {{PasswordDialog::SetPassword, PWMODE_SET}, "dialog_set_password_en.png"},
      {{PasswordDialog::SetPassword, PWMODE_CHANGE}, "dialog_change_password_en.png"},
      {{PasswordDialog::UnLockPassword}, "dialog_unlock_password_en.png"},
      {{PasswordDialog::PasswordInfo, 0, 0, FALSE}, "dialog_password_changed_en.png"},
      {{PasswordDialog::PasswordInfo, 0, 0, TRUE}, "dialog_password_removed_en.png"},
  };
  for (bool chinese : {true, false}) {
    UseLanguage(chinese);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(chinese ? "Chinese " : "English ") + c.picture);
      ScriptedRunner runner(host, block);
      runner.script.push_back([&](CDialog& d) {
        DialogTemplate layout;
        CString error;
        // A failed ASSERT returns from the step before WM_CLOSE, and the runner then ends the
        // still-visible dialog itself.
        ASSERT_TRUE(LoadDialogTemplate(d.GetTemplateId(), layout, error)) << error.GetString();
        for (const DialogItemTemplate& item : layout.items) {
          SCOPED_TRACE(item.id);
          CWnd& control = *d.GetDlgItem(item.id);
          // Hidden controls are skipped; only what is shown must fit inside the dialog.
          if (!control.IsWindowVisible()) continue;
          EXPECT_TRUE(LiesInsideDialog(d, control));
          if (item.className == "STATIC" || item.className == "BUTTON") {
            // Buttons are checked with their own flag, separately from labels.
            EXPECT_TRUE(TextFitsControl(d, control, item.className == "BUTTON"));
          }
        }
        if (!chinese) {
          EXPECT_TRUE(d.SaveSnapshot(BuildOutputPath(c.picture)));
        }
        d.SendMessage(WM_CLOSE);
      });
      runner.RunDialog(c.state);
    }
  }
}

TEST_F(PasswordDialogs, PictureOfTheSetPasswordDialog) {
  CSetPasswordDlg dlg;
  Open(dlg);
  // Six typed characters, so the picture shows a full masked entry.
  QTest::keyClicks(Line(dlg, CSetPasswordDlg::IDC_FIRST_ENTRY), "k4R7q2");
  ASSERT_TRUE(dlg.SaveSnapshot(BuildOutputPath("dialog_set_password.png")));
  dlg.DestroyWindow();
}

}  // namespace
}  // namespace lock_dialogs
