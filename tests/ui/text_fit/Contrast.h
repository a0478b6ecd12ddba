#pragma once
// The contrast of two colours as the accessibility guidelines measure it: from 1:1 (the same) to
// 21:1 (black on white). Text reads at 4.5:1 or more.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

constexpr double kLeastContrast = 4.5;

inline double Luminance(QColor c) {
  auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double Contrast(QColor a, QColor b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "contrast 2.90:1 (#6e747e on #2a2d33)", or nothing when the text reads.
inline std::string ContrastFault(QColor ink, QColor paper) {
  const double contrast = Contrast(ink, paper);
  if (contrast + 1e-9 >= kLeastContrast) return {};
  char why[96];
  std::snprintf(why, sizeof why, "contrast %.2f:1 (%s on %s)", contrast, ink.name().toLatin1().data(),
                paper.name().toLatin1().data());
  return why;
}
