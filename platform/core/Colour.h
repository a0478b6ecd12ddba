#pragma once
// Colours as the window layer stores them: COLORREF is 0x00BBGGRR, written RGB(red, green, blue).
#include "platform/core/Types.h"

using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A colour with alpha, for antialiased drawing.
struct ArgbColor {
  BYTE a = 255;
  BYTE r = 0;
  BYTE g = 0;
  BYTE b = 0;
  constexpr ArgbColor() = default;
  constexpr ArgbColor(BYTE alpha, BYTE red, BYTE green, BYTE blue) : a(alpha), r(red), g(green), b(blue) {}
  friend constexpr bool operator==(const ArgbColor&, const ArgbColor&) = default;
};
