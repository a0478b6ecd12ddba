#pragma once
// The command engine's send queue: units in the order they were queued, element 0 the head. The
// queue owns its units from the moment they are added.
#include <deque>
#include <functional>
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
  // Every unit, head first.
  void ForEach(const std::function<void(CSendData&)>& visit) const {
    for (const auto& unit : m_units) visit(*unit);
  }

private:
  std::deque<std::unique_ptr<CSendData>> m_units;
};
