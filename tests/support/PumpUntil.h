#pragma once
// Waits for an event in a window test: delivers posted messages until the condition holds; false
// when the generous bound ran out. Never a sleep standing in for the event.
#include <chrono>

#include "platform/ui/UiPlatform.h"

template <typename Condition>
bool PumpUntil(Condition condition, int boundMs = 30000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    PumpMessages();
  }
  return true;
}
