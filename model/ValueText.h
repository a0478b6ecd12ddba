#pragma once
// The pieces the data-view texts of the model are made of, each in the language of g_bChinese.
#include "platform/core/CString.h"
#include "platform/core/Types.h"

// "90%".
CString PercentText(int value);
// "Pol+" / "Pol-" ("正相" / "反相"); any non-zero byte is inverted.
CString PolarityText(BYTE polarity);
// "Mute" / "On", the same in both languages.
CString MuteText(BOOL muted);
// "OFF" ("关闭").
CString ThresholdOffText();
// A delay code, read as signed 16-bit: below 100 tenths of a millisecond, from 100 whole milliseconds above 10 ms.
CString DelayText(WORD code);
// The limiter code (and an output's threshold code) that means the limiter is off.
constexpr WORD kLimiterOffCode = 500;
// "%0.1f" of a limiter code in dB (code x 0.1 - 30), or the off text for the off code.
CString LimiterText(WORD code);
