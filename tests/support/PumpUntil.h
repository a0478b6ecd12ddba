#pragma once
// Waiting for an event on the user-interface thread: posted messages are delivered until the
// condition holds, with a bound generous enough for a loaded machine (a passing test never waits
// for it). Between looks at the condition the thread sleeps until a message is posted to it, or
// for a few milliseconds at most: some conditions (what the simulated processor received) change
// on other threads without a message, and a waiting test must leave the cores to the threads it
// waits for.
#include <algorithm>
#include <chrono>

#include "platform/ui/UiPlatform.h"

constexpr int kPumpLookIntervalMs = 5;

template <typename Condition>
bool PumpUntil(Condition condition, int boundMs = 60000) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(boundMs);
  while (!condition()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left < 0) return false;
    WaitForMessages(static_cast<int>(std::min<long long>(left, kPumpLookIntervalMs)));
  }
  return true;
}
