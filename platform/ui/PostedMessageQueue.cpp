/*
 * Entries queue in order while at most one wake is outstanding. Push asks for a wake only when
 * none is queued, and Take queues another when entries remain.
 */
#include "platform/ui/PostedMessageQueue.h"

#include <utility>

bool PostedMessageQueue::Push(Entry entry) {
  m_entries.push_back(std::move(entry));
  if (m_wakeQueued) return false;
  m_wakeQueued = true;
  return true;
}

void PostedMessageQueue::WakeArrived() { m_wakeQueued = false; }

bool PostedMessageQueue::Take(Entry& entry, bool& wakeAgain) {
  wakeAgain = false;
  if (m_entries.empty()) return false;
  entry = std::move(m_entries.front());
  m_entries.pop_front();
  if (!m_entries.empty() && !m_wakeQueued) wakeAgain = m_wakeQueued = true;
  return true;
}

void PostedMessageQueue::Clear() {
  m_entries.clear();
  m_wakeQueued = false;
}
