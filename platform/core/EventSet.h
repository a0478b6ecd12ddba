#pragma once
// A small group of manual-reset events that one worker waits on together, as the transports'
// workers wait on their event arrays: a set event stays set until it is reset, and a wait reports
// the lowest-numbered set event, so the order of the events is their priority.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

class EventSet {
public:
  static constexpr int kTimeout = -1;

  explicit EventSet(int count) : m_set(static_cast<size_t>(count), false) {}

  void Set(int index) {
    {
      std::lock_guard lock(m_mutex);
      m_set[static_cast<size_t>(index)] = true;
    }
    m_changed.notify_all();
  }
  void Reset(int index) {
    std::lock_guard lock(m_mutex);
    m_set[static_cast<size_t>(index)] = false;
  }
  void ResetAll() {
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < m_set.size(); ++i) m_set[i] = false;
  }
  bool IsSet(int index) const {
    std::lock_guard lock(m_mutex);
    return m_set[static_cast<size_t>(index)];
  }

  // The lowest set event, or kTimeout when none was set within timeoutMs (0 only looks).
  int WaitAny(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    int found = kTimeout;
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0),
                       [&] { return (found = LowestSet()) != kTimeout; });
    return found;
  }

  // Waits up to timeoutMs for either of two events; true when one of them is set.
  bool WaitForEither(int first, int second, int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0), [&] {
      return m_set[static_cast<size_t>(first)] || m_set[static_cast<size_t>(second)];
    });
  }

  // Waits up to timeoutMs for one event; true when it is set. Workers pause this way so that a
  // shutdown cuts a pause short.
  bool WaitFor(int index, int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0),
                              [&] { return m_set[static_cast<size_t>(index)]; });
  }

private:
  int LowestSet() const {
    for (size_t i = 0; i < m_set.size(); ++i)
      if (m_set[i]) return static_cast<int>(i);
    return kTimeout;
  }

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<bool> m_set;
};
