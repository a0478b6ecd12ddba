#pragma once
// One message a worker posts with PostLatestMessage, of which only the newest values matter (a
// position). Its window is woken at most once per interval for it: the first post after a quiet
// spell is delivered at once, later ones within the interval only leave their values, and the
// newest of those is delivered when the interval ends, or sooner, just before any other message
// posted to the window after them. Shared by the worker that stores and the window's thread that
// delivers.
#include <mutex>

#include "platform/ui/WinDefs.h"

class LatestPost {
public:
  static constexpr int kIntervalMs = 20;

  // Worker side: keeps the values; true when the caller must queue an event to deliver them.
  bool Store(WPARAM wParam, LPARAM lParam);
  // The queued event arrives: the values to deliver now; the interval starts.
  bool TakeQueued(WPARAM& wParam, LPARAM& lParam);
  // The interval ended: the newest values when any came in during it (the next interval starts),
  // false when none did (the next post is delivered at once).
  bool TakeAtIntervalEnd(WPARAM& wParam, LPARAM& lParam);
  // Another message is about to be posted to the window: true when values wait for the end of
  // the interval, which the caller must then queue an event for, so that they arrive first.
  bool QueueBeforeLaterPost();

private:
  enum class State { Idle, Queued, Pacing };

  std::mutex m_lock;
  WPARAM m_wParam = 0;
  LPARAM m_lParam = 0;
  State m_state = State::Idle;
  bool m_fresh = false;  // values stored since the last delivery
};
