/*
 * Opens the main window offscreen before each test and switches it to Chinese, and after each test
 * pumps pending messages, destroys the window and clears `g_bChinese` and the three lock arrays.
 * Those are process-wide globals that tests change, so clearing them lets the next test start from
 * Chinese with nothing locked. The helpers reach the input page's controls by id. They drive the
 * controls by sending the page the `WM_COMMAND` notifications the controls would send, so the
 * page's own handlers do the writing into the model.
 */
#pragma once
// The main window offscreen with its input page, and the helpers the page tests share.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/MIC_InData.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/UseLanguage.h"

class InputPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
  }
  void TearDown() override {
    // Runs messages still queued for the window before it is destroyed.
    PumpMessages();
    window->DestroyWindow();
    g_bChinese = TRUE;
    for (int& f : g_bLockMic) f = 0;
    for (int& f : g_bLockMusic) f = 0;
    for (int& f : g_bLockSystem) f = 0;
  }

  CMicMusicDlg& page() { return window->m_InputPage; }
  CMIC_InData& input(int i) { return *window->m_Data.GetInRoute().GetMic(i); }
  template <class T>
  T& PageControl(int id) { return *dynamic_cast<T*>(page().GetDlgItem(id)); }
  template <class T>
  T& PanelControl(int id) { return *dynamic_cast<T*>(window->GetDlgItem(id)); }
  bool Visible(int id) { return page().GetDlgItem(id)->IsWindowVisible(); }
  bool Enabled(int id) { return page().GetDlgItem(id)->IsWindowEnabled(); }
  CString Text(int id) { return page().GetDlgItem(id)->GetWindowText(); }

  // A value committed into a pair, as the spin reports it.
  void Commit(int spinId, int value) {
    // The position is set first because the page reads the spin's position when it handles the
    // command; the notification code sent is 0.
    PageControl<CNumSpin>(spinId).SetPos(value);
    page().SendMessage(WM_COMMAND, MAKEWPARAM(spinId, 0), 0);
  }
  void Click(int id) { page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  void Choose(int comboId, int index) {
    PageControl<CComboBox>(comboId).SetCurSel(index);
    page().SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), 0);
  }
  // Typing into an edit and Enter, as the user does.
  void TypeAndEnter(int editId, const char* text) {
    // The window must be active before focus and key events can reach the edit, so the helper
    // waits for activation.
    window->SetActiveWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->m_hWnd));
    CWnd* edit = page().GetDlgItem(editId);
    edit->SetFocus();
    auto* line = qobject_cast<QLineEdit*>(edit->m_hWnd);
    // Selecting everything first makes the typed text replace the edit's current contents instead
    // of adding to them.
    line->selectAll();
    for (QChar c : QString::fromUtf8(text)) {
      // Each character is sent as a key press carrying only its text, so the line edit inserts it
      // as typed input.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(line, &press);
    }
    QTest::keyClick(line, Qt::Key_Return);
  }

  std::unique_ptr<CSabrelDlg> window;
  // Collects the texts of messages the page shows; tests expect it to be empty, or to hold exactly
  // the expected warning.
  RecordingMessageSink sink;
};
