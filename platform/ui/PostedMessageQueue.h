#pragma once
// The messages posted to one window, oldest first, and whether the window's thread has been woken
// for them. A burst of posts from a worker wakes the window's thread once: a wake for every
// message had the worker and the window's thread taking turns at Qt's event queue, and a fast
// link's last replies reached the window hundreds of microseconds late. The window holds its post
// lock around every call.
#include <deque>
#include <memory>

#include "platform/ui/LatestPost.h"
#include "platform/ui/WinDefs.h"

class PostedMessageQueue {
public:
  struct Entry {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::shared_ptr<LatestPost> latest;  // a PostLatestMessage delivery: the values come from it
  };

  // Queues the entry; true when the window's thread must be woken for it.
  bool Push(Entry entry);
  // A wake arrived: the window's thread takes entries until none is left.
  void WakeArrived();
  // The oldest entry, if any. wakeAgain is set when more follow it and no wake is queued: the
  // caller queues one, so that a handler running a modal loop has the rest delivered inside it.
  bool Take(Entry& entry, bool& wakeAgain);
  // The window went: nothing queued is delivered.
  void Clear();

private:
  std::deque<Entry> m_entries;
  bool m_wakeQueued = false;
};
