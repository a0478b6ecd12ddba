/*
 * Add ignores a null unit, and GetHead and RemoveHead treat an empty queue as nothing to do.
 */
#include "link/SendDataQueue.h"

void CSendDataQueue::Add(std::unique_ptr<CSendData> unit) {
  if (unit) m_units.push_back(std::move(unit));
}

CSendData* CSendDataQueue::GetHead() const {
  return m_units.empty() ? nullptr : m_units.front().get();
}

void CSendDataQueue::RemoveHead() {
  if (!m_units.empty()) m_units.pop_front();
}
