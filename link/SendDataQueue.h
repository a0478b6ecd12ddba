#pragma once
// The command engine's send queue: units in the order they were queued, element 0 the head. The
// queue owns its units from the moment they are added.
#include <deque>
#include <memory>

#include "link/SendData.h"

class CSendDataQueue {
public:
  void Add(std::unique_ptr<CSendData> unit);
  int GetCount() const { return static_cast<int>(m_units.size()); }
  bool IsEmpty() const { return m_units.empty(); }
  // nullptr when empty.
  CSendData* GetHead() const;
  // Deletes the head; an empty queue is left alone.
  void RemoveHead();
  void RemoveAll() { m_units.clear(); }
  // The unit nearest the head that matches; nullptr when none does.
  template <typename Predicate>
  CSendData* FindFirst(Predicate matches) const {
    for (const auto& unit : m_units)
      if (matches(*unit)) return unit.get();
    return nullptr;
  }

private:
  std::deque<std::unique_ptr<CSendData>> m_units;
};
