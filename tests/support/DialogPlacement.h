#pragma once
// Where a dialog's controls lie: a control that sticks out of its dialog's client area cannot be
// seen or reached.
#include <gtest/gtest.h>

#include "platform/ui/CWnd.h"

// The control's place in its dialog's client area.
inline CRect PlaceInDialog(CWnd& dialog, CWnd& control) {
  CRect rect;
  control.GetWindowRect(&rect);
  dialog.ScreenToClient(&rect);
  return rect;
}

inline ::testing::AssertionResult LiesInsideDialog(CWnd& dialog, CWnd& control) {
  CRect client;
  dialog.GetClientRect(&client);
  const CRect rect = PlaceInDialog(dialog, control);
  if (rect.left >= client.left && rect.top >= client.top && rect.right <= client.right && rect.bottom <= client.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << rect.left << "," << rect.top << " - " << rect.right << "," << rect.bottom;
}
