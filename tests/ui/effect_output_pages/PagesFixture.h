/*
 * Opens the main window offscreen before each test and destroys it after, then puts g_bChinese and
 * g_bSubLpfLimitOn back to TRUE and clears the effect and output lock arrays, because tests change
 * these globals and they outlive the window. Tests reach the model through Data and Out. They
 * drive a page with Type, Click, Choose and Slide, which set a control or send the page the
 * message its handler reads. Text, Enabled and Visible read controls back by id, and sink collects
 * the texts the tests compare messages against.
 */
#pragma once
// The main window offscreen with its effect and output pages, driven through their controls by id.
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
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/UseLanguage.h"
#include "tests/support/TypeIntoEdit.h"

class PagesTest : public ::testing::Test {
protected:
  // UseLanguage with true runs before every test, so tests that expect English texts set
  // g_bChinese to FALSE and apply the texts themselves.
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
  }
  void TearDown() override {
    PumpMessages();
    window->DestroyWindow();
    g_bChinese = TRUE;
    g_bSubLpfLimitOn = TRUE;
    std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
    std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
  }

  CKTV_Data& Data() { return window->m_Data; }
  CKTV_OutData& Out(int o) { return *Data().GetOutRoute().GetOutput(o); }
  // The group is cast to BYTE and stored on each listed output first; the link table is then
  // updated once, from the final groups.
  void LinkOutputs(std::initializer_list<int> outputs, int group) {
    for (int o : outputs) Out(o).SetLinkGroup(static_cast<BYTE>(group));
    Data().UpdateOutputLinkTable();
  }

  template <class T>
  static T& Item(CDialog& page, int id) {
    T* item = dynamic_cast<T*>(page.GetDlgItem(id));
    // A control that is missing, or of another type, is reported by ADD_FAILURE with its id.
    if (!item) ADD_FAILURE() << "no control " << id;
    return *item;
  }
  static CString Text(CDialog& page, int id) { return page.GetDlgItem(id)->GetWindowText(); }
  static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Visible(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }

  // Types into an edit as the user does and leaves it for the page, which commits the value.
  static void Type(CDialog& page, int id, const char* text) { TypeIntoEdit(page, id, text); }
  // BN_CLICKED goes straight to the page, so a button's check changes only as the page's handler
  // sets it.
  static void Click(CDialog& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static void Choose(CDialog& page, int id, int index) {
    // The selection is set before CBN_SELCHANGE is sent, so the handler finds the new index
    // already in place.
    Item<CComboBox>(page, id).SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
  }
  static void Slide(CDialog& page, int id, int pos) {
    Item<CBitmapSlider>(page, id).SetPos(pos);
    // The slider is moved first; the message then carries the slider's id in wParam and its
    // position in lParam.
    page.SendMessage(WM_SLIDER_MOVED, static_cast<WPARAM>(id), pos);
  }
  CBitButton& PanelButton(int id) { return *dynamic_cast<CBitButton*>(window->GetDlgItem(id)); }

  // Declared before window, so members are destroyed in the reverse order and the sink outlives
  // the window.
  RecordingMessageSink sink;
  std::unique_ptr<CSabrelDlg> window;
};
