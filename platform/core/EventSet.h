#pragma once
// A small group of manual-reset events that one worker waits on together, as the transports'
// workers wait on their event arrays: a set event stays set until it is reset, and a wait reports
// the lowest-numbered set event, so the order of the events is their priority.
#include <atomic>
#include <bit>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class EventSet {
public:
  static constexpr int kTimeout = -1;
  static constexpr int kMaxEvents = 32;

  explicit EventSet(int count) { assert(count > 0 && count <= kMaxEvents); (void)count; }

  // Setting takes the mutex, so that a waiter between its look and its sleep cannot miss it;
  // looking and resetting need not: a worker does both several times for every frame.
  void Set(int index) {
    {
      std::lock_guard lock(m_mutex);
      m_set.fetch_or(Bit(index));
    }
    m_changed.notify_all();
  }
  void Reset(int index) { m_set.fetch_and(~Bit(index)); }
  void ResetAll() { m_set.store(0); }
  bool IsSet(int index) const { return (m_set.load() & Bit(index)) != 0; }

  // The lowest set event, or kTimeout when none was set within timeoutMs (0 only looks).
  int WaitAny(int timeoutMs) {
    int found = LowestSet();
    if (found != kTimeout || timeoutMs <= 0) return found;
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return (found = LowestSet()) != kTimeout; });
    return found;
  }

  // Waits up to timeoutMs for either of two events; true when one of them is set.
  bool WaitForEither(int first, int second, int timeoutMs) { return WaitForAnyOf(Bit(first) | Bit(second), timeoutMs); }

  // Waits up to timeoutMs for one event; true when it is set. Workers pause this way so that a
  // shutdown cuts a pause short.
  bool WaitFor(int index, int timeoutMs) { return WaitForAnyOf(Bit(index), timeoutMs); }

private:
  static std::uint32_t Bit(int index) { return std::uint32_t{1} << index; }

  int LowestSet() const {
    const std::uint32_t set = m_set.load();
    return set == 0 ? kTimeout : std::countr_zero(set);
  }

  bool WaitForAnyOf(std::uint32_t events, int timeoutMs) {
    const auto anySet = [&] { return (m_set.load() & events) != 0; };
    if (anySet() || timeoutMs <= 0) return anySet();
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), anySet);
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::atomic<std::uint32_t> m_set{0};
};
