/*
 * Caps the subwoofer low-pass at its limit; the crossing checks are inline. For example, 200 under
 * a limit of 120 becomes 120, but only when both flags hold.
 */
#include "pages/PassFilterRules.h"

#include <algorithm>

namespace PassFilterRules {

int CappedLowPass(int hz, bool subwooferShown, bool limitOn, int limit) {
  return subwooferShown && limitOn ? std::min(hz, limit) : hz;
}

}  // namespace PassFilterRules
