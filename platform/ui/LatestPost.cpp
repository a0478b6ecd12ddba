/*
 * A small state machine. It is Idle until a store asks for an event, Queued until that event takes
 * the values, and Pacing while the interval runs.
 */
#include "platform/ui/LatestPost.h"

bool LatestPost::Store(WPARAM wParam, LPARAM lParam) {
  std::lock_guard lock(m_lock);
  m_wParam = wParam;
  m_lParam = lParam;
  m_fresh = true;
  // The values are always overwritten, but only a store made while Idle asks for an event. The
  // others wait for TakeQueued or the interval's end.
  if (m_state != State::Idle) return false;
  m_state = State::Queued;
  return true;
}

bool LatestPost::TakeQueued(WPARAM& wParam, LPARAM& lParam) {
  std::lock_guard lock(m_lock);
  if (m_state != State::Queued) return false;
  wParam = m_wParam;
  lParam = m_lParam;
  m_fresh = false;
  m_state = State::Pacing;
  return true;
}

bool LatestPost::TakeAtIntervalEnd(WPARAM& wParam, LPARAM& lParam) {
  std::lock_guard lock(m_lock);
  if (m_state != State::Pacing) return false;
  if (!m_fresh) {
    m_state = State::Idle;
    return false;
  }
  wParam = m_wParam;
  lParam = m_lParam;
  m_fresh = false;
  return true;
}

bool LatestPost::QueueBeforeLaterPost() {
  std::lock_guard lock(m_lock);
  if (m_state != State::Pacing || !m_fresh) return false;
  m_state = State::Queued;  // the interval's end finds nothing to do; the event restarts it
  return true;
}
