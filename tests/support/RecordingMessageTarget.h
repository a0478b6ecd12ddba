#pragma once
// Stands in for a window that workers post to: records every posted message and lets a test wait
// for the ones it expects.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/MessageTarget.h"

struct PostedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class RecordingMessageTarget : public CMessageTarget {
public:
  BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    {
      std::lock_guard lock(m_mutex);
      m_posted.push_back({message, wParam, lParam});
    }
    m_arrived.notify_all();
    return TRUE;
  }

  std::vector<PostedMessage> Posted() const {
    std::lock_guard lock(m_mutex);
    return m_posted;
  }
  std::vector<PostedMessage> Posted(UINT message) const {
    std::lock_guard lock(m_mutex);
    std::vector<PostedMessage> found;
    for (const PostedMessage& m : m_posted)
      if (m.message == message) found.push_back(m);
    return found;
  }
  int Count(UINT message) const { return static_cast<int>(Posted(message).size()); }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_posted.clear();
  }

  // Waits until at least count messages of that kind were posted; false when the time ran out.
  bool WaitFor(UINT message, int count = 1, int timeoutMs = 5000) const {
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
      int n = 0;
      for (const PostedMessage& m : m_posted) n += m.message == message ? 1 : 0;
      return n >= count;
    });
  }

private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_arrived;
  std::vector<PostedMessage> m_posted;
};
