#pragma once
// Something that takes posted window messages: a window, or in tests a recorder. Worker threads
// reach windows only through this, so they never touch a widget themselves.
#include <cstdint>

#include "platform/core/Types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_USER = 0x0400;

class CMessageTarget {
public:
  virtual ~CMessageTarget() = default;
  // Queues the message for the target's own thread and returns at once. Safe from any thread;
  // messages posted to one target arrive in the order they were posted.
  virtual BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
  // For a message whose newest values are all that matter (a position): a window takes it at
  // most once per short interval, always ending with the newest values, so a fast worker does
  // not wake it for every step; a message posted later never arrives before them. Targets that
  // keep no queue take every one.
  virtual BOOL PostLatestMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return PostMessage(message, wParam, lParam);
  }
};
