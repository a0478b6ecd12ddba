#pragma once
// Where a dialog's controls lie and whether their texts fit: a control that sticks out of its
// dialog's client area cannot be seen or reached, and a cut text cannot be read.
#include <gtest/gtest.h>

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"

// The control's place in its dialog's client area.
inline CRect PlaceInDialog(CWnd& dialog, CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

// Whether the control lies whole inside an area of its dialog's client area.
inline ::testing::AssertionResult LiesWithin(CWnd& dialog, CWnd& control, const CRect& area) {
  const CRect rect = PlaceInDialog(dialog, control);
  if (rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << rect.left << "," << rect.top << " - " << rect.right << "," << rect.bottom
                                       << " outside " << area.left << "," << area.top << " - " << area.right << ","
                                       << area.bottom;
}

inline ::testing::AssertionResult LiesInsideDialog(CWnd& dialog, CWnd& control) {
  CRect client;
  dialog.GetClientRect(&client);
  return LiesWithin(dialog, control, client);
}

// Room between a push button's caption and each of its edges, so the caption clears the frame.
inline constexpr int kButtonCaptionClearance = 4;

// What a label or push button shows whole, measured in the font it shows its text with (its own,
// or else the dialog's, which it takes on): a button's caption on one line clear of its edges, a
// label's text on one line, or broken at word boundaries where the label is tall enough for more.
inline ::testing::AssertionResult TextFitsControl(CWnd& dialog, CWnd& control, bool button) {
  const CString text = control.GetWindowText();
  const CRect rect = PlaceInDialog(dialog, control);
  CDC dc;
  dc.SelectObject(control.GetFont() ? control.GetFont() : dialog.GetFont());
  CSize needed = dc.GetTextExtent(text);
  const int clearance = button ? 2 * kButtonCaptionClearance : 0;
  if (!button && rect.Height() >= 2 * needed.cy) {
    CRect wrapped(0, 0, rect.Width(), rect.Height());
    dc.DrawText(text, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    needed = wrapped.Size();
  }
  if (needed.cx + clearance <= rect.Width() && needed.cy <= rect.Height()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text.GetString() << "\" needs " << needed.cx + clearance << " x "
                                       << needed.cy << " px, has " << rect.Width() << " x " << rect.Height();
}
