#pragma once
// The rules of a channel's high-pass and low-pass frequencies on the pages: the two never cross
// (meeting is allowed), and the subwoofer's low-pass stays under the limit of the volume settings
// while that limit is on.

namespace PassFilterRules {

inline bool HighPassFits(int hz, int lowPassHz) { return hz <= lowPassHz; }
inline bool LowPassFits(int hz, int highPassHz) { return hz >= highPassHz; }

// The low-pass frequency a page stores: capped at the limit while the subwoofer output is shown
// and the limit is on.
int CappedLowPass(int hz, bool subwooferShown, bool limitOn, int limit);

}  // namespace PassFilterRules
