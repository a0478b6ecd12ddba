/*
 * Each equaliser test starts with all four lock arrays cleared and every output in a link group of
 * its own, and then the main window opens offscreen; teardown destroys the window, clears the
 * locks again and sets g_bChinese back to TRUE. Mouse sends a graph message with the flags in
 * wParam and the point packed into lParam. Drag and Tick build on it for gestures and timer steps.
 */
#pragma once
// The main window offscreen with its response graph and equaliser pages, the locks clear and
// every output in a link group of its own.
#include <gtest/gtest.h>

#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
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
#include "tests/support/UseLanguage.h"

inline void ClearLocks() {
  for (int& f : g_bLockMic) f = 0;
  for (int& f : g_bLockMusic) f = 0;
  for (int& f : g_bLockEffect) f = 0;
  for (int& f : g_bLockOutput) f = 0;
}

class EqFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ClearLocks();
    for (int k = 0; k < OUTPUT_COUNT; ++k) g_nOutLinkGroup[k] = k;
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
    // The groups are set again after the window opens, so each test starts with no outputs linked
    // whatever opening the window set.
    for (int k = 0; k < OUTPUT_COUNT; ++k) g_nOutLinkGroup[k] = k;
  }
  void TearDown() override {
    PumpMessages();
    window->DestroyWindow();
    ClearLocks();
    g_bChinese = TRUE;
  }
  CKTVStatic& Graph() { return window->m_Graph; }
  CKTV_Data& Data() { return window->m_Data; }
  CMIC_InData* Mic(int i) { return Data().GetInRoute().GetMic(i); }
  CKTV_OutData* Output(int k) { return Data().GetOutRoute().GetOutput(k); }
  void Mouse(UINT message, CPoint p, UINT flags = 0) {
    Graph().SendMessage(message, flags, MAKELPARAM(p.x, p.y));
  }
  // Press at from, move through the points, release at the last.
  void Drag(CPoint from, std::initializer_list<CPoint> path) {
    // The move before the press puts the cursor at from. The release comes at the last point,
    // which is from itself when path is empty.
    Mouse(WM_MOUSEMOVE, from);
    Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    CPoint last = from;
    for (CPoint p : path) Mouse(WM_MOUSEMOVE, last = p, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, last);
  }
  // Sends WM_TIMER with the graph's own timer id, as one timer step.
  void Tick() { Graph().SendMessage(WM_TIMER, CKTVStatic::GRAPH_TIMER); }

  std::unique_ptr<CSabrelDlg> window;
};
