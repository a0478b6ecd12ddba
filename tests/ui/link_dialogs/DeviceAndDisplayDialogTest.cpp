// The device-ID dialog and the transfer popup offscreen, through their controls by id.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "link/LinkGlobals.h"
#include "mainwnd/DeviceDlg.h"
#include "mainwnd/DisplayDlg.h"
#include "mainwnd/Sabrel.h"
#include "model/DataDefine.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/UseLanguage.h"

namespace {

// Fixture for the device-ID dialog and the transfer popup. SetUp selects Chinese, makes sure the
// application, resources and interface fonts exist, and zeroes g_nDeviceIDs. A test then marks a
// found ID itself by writing id at index id − 1. TearDown undoes the system lock and refills the
// ID table with 1 to DEVICE_ID_COUNT, as other tests expect. Modal tests queue their steps with
// QTimer::singleShot(0, ...), so the steps run inside DoModal's loop once the dialog is up.
class LinkDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    UseLanguage(true);  // the texts below are the Chinese ones, whatever ran before
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    // In these tests the reconnect list holds only the non-zero entries: 3 and 7 give two items,
    // and none give an empty list.
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id) g_nDeviceIDs[id - 1] = 0;
  }
  void TearDown() override {
    UseLanguage(true);
    // Only the lock test sets this flag, and clearing it keeps later dialogs from opening under
    // the lock.
    g_bLockSystem[1] = 0;
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id) g_nDeviceIDs[id - 1] = static_cast<WORD>(id);
  }
  static CString Text(CDialog& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
  static CString Selected(const CComboBox& list) {
    CString text;
    // GetCurSel returns a negative value when nothing is selected, and the result is then an empty
    // string.
    if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
    return text;
  }
};

TEST_F(LinkDialogs, TheNewIdListNeverOpensOnTheCurrentIdAndTheReconnectListHoldsTheFoundIds) {
  g_nDeviceIDs[3 - 1] = 3;
  g_nDeviceIDs[7 - 1] = 7;
  struct Case {
    int current;
    const char* newId;
  };
  // The new-ID list opens on 1 unless the current ID is 1, in which case it opens on 2: current 2
  // and current 250 both give 1.
  for (const Case& c : {Case{1, "2"}, Case{2, "1"}, Case{250, "1"}}) {
    SCOPED_TRACE(c.current);
    CDeviceDlg dlg;
    dlg.m_nCurrentId = c.current;
    ASSERT_TRUE(dlg.Create(CDeviceDlg::IDD));
    EXPECT_EQ(dlg.m_NewIdList.GetCount(), 250);
    EXPECT_EQ(Selected(dlg.m_NewIdList), c.newId);
    EXPECT_EQ(dlg.GetNewId(), std::atoi(c.newId));
    EXPECT_EQ(dlg.m_ReconnectIdList.GetCount(), 2);
    // With IDs 3 and 7 found, the reconnect list opens on its first item, 3.
    EXPECT_EQ(dlg.GetReconnectId(), 3);
    // For current 250 the label reads 当前设备ID:250.
    EXPECT_EQ(Text(dlg, 1531), CString("当前设备ID:") + CString::Formatted("%d", c.current));
    dlg.DestroyWindow();
  }
}

TEST_F(LinkDialogs, TheDeviceDialogReturnsTheChoiceAndTheChosenIds) {
  UseLanguage(false);
  g_nDeviceIDs[5 - 1] = 5;
  g_nDeviceIDs[9 - 1] = 9;
  CDeviceDlg dlg;
  dlg.m_nCurrentId = 5;
  // A zero-delay timer fires only once DoModal's loop is running, so the checks see the dialog
  // created and shown.
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(dlg.GetWindowText(), "Device ID");
    EXPECT_EQ(Text(dlg, 1109), "Change Current Device ID");
    EXPECT_EQ(Text(dlg, 1110), "Re-Connect to Device");
    EXPECT_EQ(Text(dlg, 1559), "To");
    EXPECT_EQ(Text(dlg, IDOK), "OK");
    EXPECT_EQ(Text(dlg, IDCANCEL), "Cancel");
    CRect rect;
    dlg.GetWindowRect(&rect);
    // The dialog is expected at a fixed place and size, 400 by 180.
    EXPECT_EQ(rect, CRect(500, 350, 900, 530));
    // Control 1110 is the reconnect choice, so GetAction gives kReconnect after OK.
    QTest::mouseClick(dlg.GetDlgItem(1110)->m_hWnd, Qt::LeftButton);
    // Index 41 is ID 42 because the list starts at 1. SetCurSel sends no change notification, so
    // CBN_SELCHANGE is sent by hand.
    dlg.m_NewIdList.SetCurSel(41);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1283, CBN_SELCHANGE), 0);
    // Index 1 of a reconnect list holding 5 and 9 is 9.
    dlg.m_ReconnectIdList.SetCurSel(1);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1106, CBN_SELCHANGE), 0);
    QTest::mouseClick(dlg.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetAction(), CDeviceDlg::kReconnect);
  EXPECT_EQ(dlg.GetNewId(), 42);
  EXPECT_EQ(dlg.GetReconnectId(), 9);
}

TEST_F(LinkDialogs, UnderTheSystemLockNoNewIdIsOfferedAndOnlyCancelWorks) {
  g_bLockSystem[1] = 1;
  CDeviceDlg dlg;
  dlg.m_nCurrentId = 4;
  QTimer::singleShot(0, [&] {
    // Under the lock, the new-ID controls, the label and OK are all disabled, so Cancel is the
    // only way out.
    for (int id : {1109, 1559, 1531, 1283, static_cast<int>(IDOK)}) EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(dlg.m_NewIdList.GetCount(), 1);
    // The list's only item is g_strText[0], and it reads back as ID 0.
    EXPECT_EQ(Selected(dlg.m_NewIdList), g_strText[0]);
    EXPECT_EQ(dlg.GetNewId(), 0);
    // An empty reconnect list gives ID 0.
    EXPECT_EQ(dlg.GetReconnectId(), 0);
    QTest::mouseClick(dlg.GetDlgItem(IDCANCEL)->m_hWnd, Qt::LeftButton);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(LinkDialogs, ThePopupStepsToItsTotalBlinksIgnoresTheCloseBoxAndEndsWhenTheFlagDrops) {
  BOOL running = TRUE;
  CDisplayDlg popup;
  // The popup reads the flag through this pointer. Dropping it to FALSE and ticking once more ends
  // DoModal with IDOK.
  popup.m_pRunning = &running;
  popup.m_nTotal = 2;
  std::vector<int> shown;
  std::vector<COLORREF> colours;
  bool visibleAfterClose = false;
  BYTE alpha = 0;
  QTimer::singleShot(0, [&] {
    EXPECT_FALSE(popup.m_Text.IsWindowVisible());
    EXPECT_EQ(popup.m_Text.GetWindowText(), "transmitting Data");
    CRect client, bar;
    popup.GetClientRect(&client);
    popup.m_Progress.GetWindowRect(&bar);
    EXPECT_EQ(bar.Size(), client.Size());
    popup.GetLayeredWindowAttributes(nullptr, &alpha, nullptr);
    // Four ticks with a total of 2 give positions 0, 1, 2 and 2.
    for (int tick = 0; tick < 4; ++tick) {
      popup.OnTimer(CDisplayDlg::kStepTimer);
      shown.push_back(popup.m_Progress.GetPos());
      // The text colour alternates between red and navy on each tick, starting with red.
      colours.push_back(popup.m_Text.GetTextColor());
    }
    // A close request while the flag is still TRUE leaves the popup visible.
    popup.SendMessage(WM_CLOSE);
    visibleAfterClose = popup.IsWindowVisible();
    running = FALSE;
    popup.OnTimer(CDisplayDlg::kStepTimer);
  });
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_TRUE(visibleAfterClose);
  // The popup is half transparent, with a layered alpha of 128 out of 255.
  EXPECT_EQ(alpha, 128);
  // The position is clamped to the total: it never passes the end of the bar.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 128), RGB(255, 0, 0), RGB(0, 0, 128)}));
}

}  // namespace
