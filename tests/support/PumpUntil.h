#pragma once
// Waiting for an event on the user-interface thread: posted messages are delivered until the
// condition holds, with a bound generous enough for a loaded machine (a passing test never waits
// for it).
#include <chrono>

#include "platform/ui/UiPlatform.h"

template <typename Condition>
bool PumpUntil(Condition condition, int boundMs = 60000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    PumpMessages();
  }
  return true;
}
