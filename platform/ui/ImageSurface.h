#pragma once
// The pixels behind a window's backing image, a bitmap or a memory DC. Monochrome surfaces hold
// only black (0) and white (1) pixels, as masks do.
#include <QImage>

#include "platform/core/Colour.h"

class CImageSurface {
public:
  CImageSurface() = default;
  CImageSurface(int width, int height, bool mono = false) { Reset(width, height, mono); }

  void Reset(int width, int height, bool mono = false) {
    image = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
    image.fill(mono ? Qt::black : Qt::white);
    monochrome = mono;
  }
  int Width() const { return image.width(); }
  int Height() const { return image.height(); }

  QImage image;
  bool monochrome = false;
};

inline QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF FromQRgb(QRgb c) { return RGB(static_cast<BYTE>(qRed(c)), static_cast<BYTE>(qGreen(c)), static_cast<BYTE>(qBlue(c))); }
