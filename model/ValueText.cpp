/*
 * Formats model values as data-view text, choosing Chinese or English by g_bChinese.
 */
#include "model/ValueText.h"

#include <cstdint>

#include "model/DataDefine.h"

namespace {
constexpr WORD kWholeMsCode = 100;
constexpr double kWholeMsStart = 10.0;
}  // namespace

CString PercentText(int value) {
  CString text;
  text.Format("%d", value);
  text += "%";
  return text;
}

CString PolarityText(BYTE polarity) {
  if (g_bChinese) return polarity ? "反相" : "正相";
  return polarity ? "Pol-" : "Pol+";
}

CString MuteText(BOOL muted) { return muted ? "Mute" : "On"; }

CString ThresholdOffText() { return g_bChinese ? "关闭" : "OFF"; }

CString DelayText(WORD code) {
  // The code is a signed 16-bit number: 65535 is -0.1 ms, not 6.5 s.
  const int signedCode = static_cast<std::int16_t>(code);
  // Code 55 gives 5.5 ms, shown as "5.500ms". Code 150 gives 150 - 100 + 10 = 60 ms, shown as
  // "60.0ms". Code 65535 gives -0.1 ms.
  const double ms = signedCode < kWholeMsCode ? signedCode * 0.1 : (signedCode - kWholeMsCode) + kWholeMsStart;
  CString text;
  if (ms >= kWholeMsStart)
    text.Format("%0.1fms", ms);
  else
    text.Format("%0.3fms", ms);
  return text;
}

CString LimiterText(WORD code) {
  if (code == kLimiterOffCode) return ThresholdOffText();
  CString text;
  // Code 300 shows as 0.0, and code 0 shows as -30.0.
  text.Format("%0.1f", code * 0.1 - 30);
  return text;
}
