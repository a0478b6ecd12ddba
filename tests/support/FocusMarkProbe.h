#pragma once
// Whether a control shows the platform's focus mark, read from what it shows: the mark is a
// dotted rectangle, light and dark dots in turn.
#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/FocusMark.h"
#include "platform/ui/ImageSurface.h"

// What the window shows: its backing image, or what the platform drew for a standard control.
inline QImage ShownImage(CWnd& wnd) {
  CImageSurface* backing = wnd.GetBackingSurface();
  if (wnd.IsDrawnByPlatform() || backing == nullptr) return wnd.m_hWnd->grab().toImage();
  return backing->image;
}

inline QRgb FocusMarkLight() { return ToQColor(GetSysColor(COLOR_BTNTEXT)).rgb(); }
inline QRgb FocusMarkDark() { return ToQColor(GetSysColor(COLOR_BTNSHADOW)).rgb(); }

// A button's mark: the top edge of the mark's rectangle inside the button's edge is dotted from
// its left end.
inline bool ShowsFocusMark(CWnd& button) {
  const QImage image = ShownImage(button);
  CRect client;
  button.GetClientRect(&client);
  const CRect mark = FocusMarkRect(client);
  for (int x = mark.left; x <= mark.right - 2; ++x)
    if (!image.valid(x, mark.top) || image.pixel(x, mark.top) != ((x - mark.left) % 2 == 0 ? FocusMarkLight() : FocusMarkDark()))
      return false;
  return true;
}

// The dotted runs of a picture, wherever they are: each a row of at least `shortest` pixels, light
// and dark in turn.
inline std::vector<QRect> FocusMarkRuns(const QImage& picture, int shortest = 8) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb light = FocusMarkLight() | 0xFF000000u, dark = FocusMarkDark() | 0xFF000000u;
  std::vector<QRect> runs;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int start = 0;
    for (int x = 0; x <= image.width(); ++x) {
      const bool dotted = x < image.width() && x > start && (line[x] == light || line[x] == dark) &&
                          (line[x - 1] == light || line[x - 1] == dark) && line[x] != line[x - 1];
      if (dotted) continue;
      if (x - start >= shortest) runs.emplace_back(start, y, x - start, 1);
      start = x;
    }
  }
  return runs;
}
