#pragma once
// Whether a button shows the platform's focus mark, read from what the button shows: the top edge
// of the mark's rectangle is dotted, light and dark dots in turn from its left end.
#include <QImage>
#include <QWidget>

#include "platform/ui/CWnd.h"
#include "platform/ui/FocusMark.h"
#include "platform/ui/ImageSurface.h"

// What the window shows: its backing image, or what the platform drew for a standard control.
inline QImage ShownImage(CWnd& wnd) {
  CImageSurface* backing = wnd.GetBackingSurface();
  if (wnd.IsDrawnByPlatform() || backing == nullptr) return wnd.m_hWnd->grab().toImage();
  return backing->image;
}

inline bool ShowsFocusMark(CWnd& button) {
  const QImage image = ShownImage(button);
  CRect client;
  button.GetClientRect(&client);
  const CRect mark = FocusMarkRect(client);
  const QRgb light = ToQColor(GetSysColor(COLOR_BTNTEXT)).rgb();
  const QRgb dark = ToQColor(GetSysColor(COLOR_BTNSHADOW)).rgb();
  for (int x = mark.left; x <= mark.right - 2; ++x)
    if (!image.valid(x, mark.top) || image.pixel(x, mark.top) != ((x - mark.left) % 2 == 0 ? light : dark)) return false;
  return true;
}
