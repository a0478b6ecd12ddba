// The signal-source dialog on its own: exclusive boxes, OK, Enter, Escape, a source the boxes do
// not hold, and its texts.
#include <gtest/gtest.h>

#include <QTest>

#include "model/DataDefine.h"
#include "model/MIC_InData.h"
#include "pages/Tarn_Signal_Dlg.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace {

// Tests the signal-source dialog on its own, shown modeless. Open stores a source number in a
// CMIC_InData with the level-changed flag cleared, points the dialog at it, then creates and shows
// the dialog. Box, ClickBox and Checked reach the check boxes by id: Checked lists the checked
// ones among ids 2500 to 2512. TearDown destroys a window that is still open and sets g_bChinese
// back to TRUE, so a test that switched language leaves the next one in Chinese. A test that opens
// the dialog twice destroys the first window itself before calling Open again, because both use
// the same dialog member.
class SignalSourceDialog : public ::testing::Test {
protected:
  // The order matters: m_pInput is set before Create, and the box for the source is already
  // checked when Open returns (Open(1) gives box 2501).
  void Open(int source) {
    EnsureUiApplication();
    RegisterSabrelResources();
    // Any number is stored as it is, even one with no box, such as 12 further down.
    input.SetSignalSource(static_cast<WORD>(source));
    // Clearing the flag first lets each test tell whether the dialog raised it.
    input.SetLevelChanged(FALSE);
    dialog.m_pInput = &input;
    // A fatal assertion in a void helper ends only Open and not the test, so the test's own checks
    // still run after a failed Create.
    ASSERT_TRUE(dialog.Create(CTarn_Signal_Dlg::IDD));
    dialog.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (dialog.GetSafeHwnd()) dialog.DestroyWindow();
    g_bChinese = TRUE;
  }
  CButton& Box(int id) { return *dynamic_cast<CButton*>(dialog.GetDlgItem(id)); }
  void ClickBox(int id) { QTest::mouseClick(Box(id).m_hWnd, Qt::LeftButton); }
  std::vector<int> Checked() {
    std::vector<int> ids;
    // The range also covers the hidden boxes 2510 to 2512, so a hidden box that got checked would
    // show up here too.
    for (int id = 2500; id <= 2512; ++id)
      if (Box(id).GetCheck() == BST_CHECKED) ids.push_back(id);
    return ids;
  }

  CMIC_InData input;
  CTarn_Signal_Dlg dialog;
};

TEST_F(SignalSourceDialog, TheBoxesStayExclusiveAndAClickStoresNothing) {
  Open(1);
  // Box ids follow the source as 2500 plus the source: 1 gives 2501, and 2505 or 2509 would be 5
  // or 9.
  EXPECT_EQ(Checked(), std::vector<int>{2501});
  ClickBox(2501);
  EXPECT_EQ(Checked(), std::vector<int>{2501}) << "a second click keeps the box checked";
  ClickBox(2505);
  EXPECT_EQ(Checked(), std::vector<int>{2505});
  ClickBox(2509);
  EXPECT_EQ(Checked(), std::vector<int>{2509});
  // Clicks only move the check: the source and the flag stay as Open set them until the dialog is
  // confirmed.
  EXPECT_EQ(input.GetSignalSource(), 1);
  EXPECT_FALSE(input.IsLevelChanged());
  for (int hidden = 2510; hidden <= 2512; ++hidden) EXPECT_FALSE(Box(hidden).IsWindowVisible());
}

TEST_F(SignalSourceDialog, OkStoresAChangedSourceOnly) {
  Open(1);
  ClickBox(2501);
  // Control 1138 is the OK button, as the language test below shows.
  QTest::mouseClick(dialog.GetDlgItem(1138)->m_hWnd, Qt::LeftButton);
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_FALSE(input.IsLevelChanged()) << "the same source raises no flag";
  dialog.DestroyWindow();

  Open(1);
  ClickBox(2507);
  QTest::mouseClick(dialog.GetDlgItem(1138)->m_hWnd, Qt::LeftButton);
  EXPECT_EQ(input.GetSignalSource(), 7);
  EXPECT_TRUE(input.IsLevelChanged());
}

// Enter does what OK does, so a choice confirmed from the keyboard is not silently dropped.
TEST_F(SignalSourceDialog, EnterKeepsTheChoiceEscapeDropsIt) {
  Open(2);
  ClickBox(2503);
  Box(2503).SetFocus();
  // Escape hides the dialog and keeps the stored 2, even though box 2503 was clicked.
  QTest::keyClick(Box(2503).m_hWnd, Qt::Key_Escape);
  EXPECT_FALSE(dialog.IsWindowVisible());
  EXPECT_EQ(input.GetSignalSource(), 2);
  dialog.DestroyWindow();

  Open(2);
  ClickBox(2503);
  Box(2503).SetFocus();
  QTest::keyClick(Box(2503).m_hWnd, Qt::Key_Return);
  EXPECT_FALSE(dialog.IsWindowVisible());
  // Return stores the source of the checked box, 2503 minus 2500, which is 3.
  EXPECT_EQ(input.GetSignalSource(), 3);
}

TEST_F(SignalSourceDialog, ASourcePastTheBoxesChecksTheLastAsThePageShowsItAndOkWritesNothing) {
  Open(12);
  // With no box for 12, the last visible box, 2509, is checked and recorded as the chosen id.
  EXPECT_EQ(Checked(), std::vector<int>{2509});
  EXPECT_EQ(dialog.m_nChosenId, 2509);
  QTest::mouseClick(dialog.GetDlgItem(1138)->m_hWnd, Qt::LeftButton);
  // OK without a click leaves 12 in place and raises no flag.
  EXPECT_EQ(input.GetSignalSource(), 12);
  EXPECT_FALSE(input.IsLevelChanged());
}

// The last box stands for a source the boxes do not hold; clicking it is a choice the processor
// does not yet have, from the mouse or confirmed with Enter.
TEST_F(SignalSourceDialog, AClickOnTheLastBoxStoresItOverASourcePastTheBoxes) {
  // Each pass destroys its window at the end, so the next Open can create the dialog again.
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "OK");
    Open(12);
    ClickBox(2509);
    if (enter) {
      Box(2509).SetFocus();
      QTest::keyClick(Box(2509).m_hWnd, Qt::Key_Return);
    } else {
      QTest::mouseClick(dialog.GetDlgItem(1138)->m_hWnd, Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.IsWindowVisible());
    // Box 2509 stores 9, replacing 12, and the flag is raised because 9 differs from 12.
    EXPECT_EQ(input.GetSignalSource(), 9);
    EXPECT_TRUE(input.IsLevelChanged());
    dialog.DestroyWindow();
  }
}

TEST_F(SignalSourceDialog, TextsInBothLanguages) {
  // g_bChinese is set before each Open, since the texts are in place as soon as the dialog is
  // created.
  g_bChinese = FALSE;
  Open(0);
  EXPECT_EQ(dialog.GetWindowText(), "SIGNAL SELECTION");
  EXPECT_EQ(dialog.GetDlgItem(1138)->GetWindowText(), "OK");
  EXPECT_EQ(dialog.GetDlgItem(1690)->GetWindowText(), "Cancel");
  EXPECT_EQ(dialog.GetDlgItem(2504)->GetWindowText(), "7.1CH(IN5)");
  EXPECT_EQ(dialog.GetDlgItem(2509)->GetWindowText(), "ARC(HDMI6)");
  dialog.DestroyWindow();
  g_bChinese = TRUE;
  Open(0);
  EXPECT_EQ(dialog.GetWindowText(), "信号选择");
  EXPECT_EQ(dialog.GetDlgItem(1138)->GetWindowText(), "确定");
  EXPECT_EQ(dialog.GetDlgItem(1690)->GetWindowText(), "取消");
  EXPECT_EQ(dialog.GetDlgItem(2502)->GetWindowText(), "BLUETOOTH");
  EXPECT_EQ(dialog.GetDlgItem(2503)->GetWindowText(), "OPTICAL(IN4)");
}

}  // namespace
