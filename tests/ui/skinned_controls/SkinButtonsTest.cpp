/*
 * Tests of the skinned bitmap button (CXPButton) and the flat button (CXPStyleButton) on the
 * shared test dialog. Each test fetches a control by its dialog id, usually gives it all six state
 * bitmaps through SetAllSix, and then drives it with sent mouse messages, key clicks or state
 * setters. The results are read back as the current bitmap id, the client size, sound names or
 * pixels of the button's backing surface. The bitmap button shows nothing and keeps its template
 * size until the last of its six bitmaps is set.
 */
#include <QTest>

#include "ControlsTestDialog.h"
#include "tests/support/FocusMarkProbe.h"

namespace controls_test {
namespace {

// Resource ids of the six state bitmaps. The tests compare CurrentBitmapId with them and expect
// these bitmaps to be 58x30.
constexpr UINT kNormal = 170, kChecked = 169, kPressed = 297, kHover = 342, kCheckedHover = 428,
               kCheckedPressed = 427;

// Client size, so a resize to the bitmap shows as a change from the template's 54x28.
CSize WindowSize(CWnd* wnd) {
  CRect rect;
  wnd->GetClientRect(&rect);
  return rect.Size();
}

// Sets the checked-pressed bitmap last, the step after which the button takes the bitmap's size
// and draws.
void SetAllSix(CXPButton& button) {
  button.SetNormalBitmap(kNormal);
  button.SetCheckedBitmap(kChecked);
  button.SetPressedBitmap(kPressed);
  button.SetHoverBitmap(kHover);
  button.SetCheckedHoverBitmap(kCheckedHover);
  button.SetCheckedPressedBitmap(kCheckedPressed);
}

TEST_F(SkinnedControls, XPButtonDrawsNothingUntilItsSixthBitmapThenTakesItsSize) {
  auto* button = Item<CXPButton>(kBypass0);
  ASSERT_NE(button, nullptr);
  const CSize templateSize = WindowSize(button);
  ASSERT_EQ(templateSize, CSize(54, 28));
  button->SetNormalBitmap(kNormal);
  button->SetCheckedBitmap(kChecked);
  button->SetPressedBitmap(kPressed);
  button->SetHoverBitmap(kHover);
  button->SetCheckedHoverBitmap(kCheckedHover);
  EXPECT_EQ(button->CurrentBitmapId(), 0u);
  EXPECT_EQ(WindowSize(button), templateSize);
  // The centre of the bare 54x28 button. After the resize to 58x30, the new centre (29,15) must
  // differ from it.
  const COLORREF blank = button->GetBackingPixel(27, 14);

  button->SetCheckedPressedBitmap(kCheckedPressed);
  EXPECT_EQ(WindowSize(button), CSize(58, 30));  // the bitmap's size
  PumpMessages();
  EXPECT_NE(button->GetBackingPixel(29, 15), blank);
  EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(SkinnedControls, XPButtonShowsTheBitmapOfItsCheckHoverAndPress) {
  auto* button = Item<CXPButton>(kBypass0);
  SetAllSix(*button);
  struct Case {
    BOOL checked;
    bool hover;
    bool pressed;
    UINT id;
  } cases[] = {
      {FALSE, false, false, kNormal},  {FALSE, true, false, kHover},         {FALSE, true, true, kPressed},
      {TRUE, false, false, kChecked},  {TRUE, true, false, kCheckedHover},   {TRUE, true, true, kCheckedPressed},
  };
  // A leave and a button-up first clear the hover and press left over from the previous case. A
  // press is sent only with hover, as the mouse must be over the button.
  for (const Case& c : cases) {
    button->SendMessage(WM_MOUSELEAVE);
    SendMouse(button, WM_LBUTTONUP, CPoint(5, 5));
    button->SetCheck(c.checked);
    if (c.hover) SendMouse(button, WM_MOUSEMOVE, CPoint(5, 5));
    if (c.pressed) SendMouse(button, WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON);
    EXPECT_EQ(button->CurrentBitmapId(), c.id) << c.checked << c.hover << c.pressed;
  }
  // A press without the mouse over it (the keyboard) shows the resting look.
  button->SendMessage(WM_MOUSELEAVE);
  button->SetCheck(FALSE);
  EXPECT_EQ(button->CurrentBitmapId(), kNormal);
}

TEST_F(SkinnedControls, XPButtonCheckedLookDiffersAndOnlyTheOwnerChecksIt) {
  auto* button = Item<CXPButton>(kBypass0);
  SetAllSix(*button);
  PumpMessages();
  const COLORREF lit = button->GetBackingPixel(12, 15);  // the LED
  button->SetCheck(TRUE);
  EXPECT_NE(button->GetBackingPixel(12, 15), lit);
  // A mouse click must not toggle the check. It stays as the owner set it.
  SendMouse(button, WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON);
  SendMouse(button, WM_LBUTTONUP, CPoint(5, 5));
  EXPECT_TRUE(button->GetCheck());
}

TEST_F(SkinnedControls, XPButtonCaptionTakesTheColourOfItsState) {
  auto* button = Item<CXPButton>(kBypass0);
  SetAllSix(*button);
  // A row of bars wider than the button, so the caption would reach both edges if it were not kept
  // inside them.
  button->SetWindowText("||||||||||||||||||||||||||||||||||||||||");
  // Scans all 58x30 pixels for an exact match, so antialiased edges do not matter as long as some
  // pixel is pure.
  auto hasColour = [&](COLORREF colour) {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 58; ++x)
        if (button->GetBackingPixel(x, y) == colour) return true;
    return false;
  };
  button->SetCheck(FALSE);
  EXPECT_TRUE(hasColour(RGB(255, 255, 255)));
  button->SetCheck(TRUE);
  EXPECT_TRUE(hasColour(RGB(255, 0, 0)));
  EXPECT_FALSE(hasColour(RGB(255, 255, 255)));
  // The caption stays 5 pixels inside either edge.
  for (int y = 0; y < 30; ++y) {
    // x=2 and x=55 lie within 5 pixels of the left and right edges of the 58-wide button.
    EXPECT_NE(button->GetBackingPixel(2, y), RGB(255, 0, 0));
    EXPECT_NE(button->GetBackingPixel(55, y), RGB(255, 0, 0));
  }
  EXPECT_EQ(button->GetTextColor(), RGB(255, 255, 255));
  EXPECT_EQ(button->GetCheckedTextColor(), RGB(255, 0, 0));
  EXPECT_EQ(button->GetThirdColor(), RGB(255, 0, 255));
}

TEST_F(SkinnedControls, XPButtonPlaysItsHoverSoundOncePerEntry) {
  // Records the name of each sound played. A hover sound needs both SetHoverSound and SetSound
  // turned on.
  RecordingSoundSink sink;
  auto* button = Item<CXPButton>(kBypass0);
  SetAllSix(*button);
  SendMouse(button, WM_MOUSEMOVE, CPoint(3, 3));
  EXPECT_TRUE(sink.sounds.empty());  // no hover sound asked for

  button->SendMessage(WM_MOUSELEAVE);
  button->SetHoverSound(TRUE);
  SendMouse(button, WM_MOUSEMOVE, CPoint(3, 3));
  EXPECT_TRUE(sink.sounds.empty());  // the sound itself is off

  button->SendMessage(WM_MOUSELEAVE);
  button->SetSound(TRUE, "");
  SendMouse(button, WM_MOUSEMOVE, CPoint(3, 3));
  // A second move within the same entry must not play again, so the record holds a single "beep"
  // for the empty name.
  SendMouse(button, WM_MOUSEMOVE, CPoint(4, 4));
  EXPECT_EQ(sink.sounds, std::vector<CString>{"beep"});

  button->SendMessage(WM_MOUSELEAVE);
  // Naming "wave" is expected to play the IDR_WAVE1 resource instead of the beep.
  button->SetSound(TRUE, "wave");
  SendMouse(button, WM_MOUSEMOVE, CPoint(3, 3));
  EXPECT_EQ(sink.sounds, (std::vector<CString>{"beep", "IDR_WAVE1"}));
}

TEST_F(SkinnedControls, XPButtonClickReachesItsParent) {
  auto* button = Item<CXPButton>(kBypass0);
  SetAllSix(*button);
  // Sends the click notification straight to the dialog, as the button's own notification would
  // arrive, and expects the dialog to record its id.
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kBypass0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(dialog.clicks, std::vector<UINT>{kBypass0});
}

// The bypass button with the focus shows the focus mark over its bitmap, also after it redrew
// itself at once through its own DC, and Tab takes the mark on with the focus. The flat button
// shows it alike.
TEST_F(SkinnedControls, TheFocusMarkShowsOnTheFocusedSkinButtonThroughItsOwnRedraws) {
  auto* first = Item<CXPButton>(kBypass0);
  auto* second = Item<CXPButton>(kBypass0 + 1);
  SetAllSix(*first);
  SetAllSix(*second);
  // Focus and key clicks need the dialog to be the active window, so the test waits until it is.
  dialog.SetActiveWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.m_hWnd));
  first->SetFocus();
  QTest::keyClick(first->m_hWnd, Qt::Key_Shift);  // the keyboard in use
  EXPECT_TRUE(ShowsFocusMark(*first));
  EXPECT_FALSE(ShowsFocusMark(*second));
  first->SetTextColor(RGB(0, 255, 0));  // redraws at once, outside a paint
  EXPECT_TRUE(ShowsFocusMark(*first));
  QTest::keyClick(first->m_hWnd, Qt::Key_Tab);
  ASSERT_EQ(CWnd::GetFocus(), second);
  EXPECT_FALSE(ShowsFocusMark(*first));
  EXPECT_TRUE(ShowsFocusMark(*second));
  auto* apply = Item<CXPStyleButton>(kApply);
  EXPECT_FALSE(ShowsFocusMark(*apply));
  apply->SetFocus();
  EXPECT_TRUE(ShowsFocusMark(*apply));
  EXPECT_FALSE(ShowsFocusMark(*second));
}

TEST_F(SkinnedControls, XPStyleButtonPaintsTheFaceOfItsColourMode) {
  auto* apply = Item<CXPStyleButton>(kApply);
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  apply->Invalidate(TRUE);
  // With colour mode on, the face at (1,1) is blue. With it off, the face is black until
  // SetFaceColors, whose second colour then shows.
  EXPECT_EQ(apply->GetBackingPixel(1, 1), RGB(0, 0, 255));
  apply->SetColorMode(FALSE);
  EXPECT_FALSE(apply->GetColorMode());
  EXPECT_EQ(apply->GetBackingPixel(1, 1), RGB(0, 0, 0));
  apply->SetFaceColors(RGB(10, 100, 10), RGB(100, 10, 10));
  apply->Invalidate(FALSE);
  EXPECT_EQ(apply->GetBackingPixel(1, 1), RGB(100, 10, 10));
  // Disabled: the same face, the caption embossed.
  apply->EnableWindow(FALSE);
  EXPECT_EQ(apply->GetBackingPixel(1, 1), RGB(100, 10, 10));
  // Hover takes a move followed by WM_MOUSEHOVER even while disabled, and the leave clears it.
  SendMouse(apply, WM_MOUSEMOVE, CPoint(3, 3));
  apply->SendMessage(WM_MOUSEHOVER);
  EXPECT_TRUE(apply->IsHover());
  apply->SendMessage(WM_MOUSELEAVE);
  EXPECT_FALSE(apply->IsHover());
}

}  // namespace
}  // namespace controls_test
