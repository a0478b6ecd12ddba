#pragma once
// The control ids and bitmaps of one equaliser page: band i's control of a kind is first + i.
#include "platform/core/Types.h"

struct EqPageIds {
  UINT type, slope;
  UINT freqEdit, freqSpin;
  UINT bandwidthEdit, bandwidthSpin;
  UINT qEdit, qSpin;
  UINT gainEdit, gainSpin;
  UINT slider, bypass, allBypass;
  UINT backgroundChinese, backgroundEnglish;
};

// The six faces of a bypass button: checked, normal, pressed, hover, checked and pressed,
// checked and hover.
struct EqBypassSkins {
  UINT checked, normal, pressed, hover, checkedPressed, checkedHover;
};

// Band i's faces, lit "EQ<i + 1>" when active and grey when off; the ninth band's pressed and
// hover faces sit apart from the others'.
inline EqBypassSkins BandBypassSkins(int i) {
  if (i == 8) return {185, 186, 296, 341, 443, 444};
  const UINT u = static_cast<UINT>(i);
  return {169 + 2 * u, 170 + 2 * u, 297 + u, 342 + u, 427 + 2 * u, 428 + 2 * u};
}

// The page's all-bypass button: "ON" lit, "OFF" grey.
constexpr EqBypassSkins kAllBypassSkins{189, 188, 308, 372, 446, 445};
