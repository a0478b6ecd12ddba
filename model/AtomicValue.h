#pragma once
// A model value that the user-interface thread writes while a link worker reads it to pack a
// record. Relaxed order is enough for the values themselves: what orders them is the change flag
// raised after the store and cleared before the read (CChangeFlag), so an edit made while a record
// is being packed raises the flag again and goes out in a later frame.
#include <atomic>

template <typename T> class CAtomicValue {
public:
  constexpr CAtomicValue() : m_value(T{}) {}
  constexpr CAtomicValue(T value) : m_value(value) {}
  CAtomicValue(const CAtomicValue& other) : m_value(other.Get()) {}
  CAtomicValue& operator=(const CAtomicValue& other) {
    Set(other.Get());
    return *this;
  }
  CAtomicValue& operator=(T value) {
    Set(value);
    return *this;
  }

  T Get() const { return m_value.load(std::memory_order_relaxed); }
  void Set(T value) { m_value.store(value, std::memory_order_relaxed); }
  operator T() const { return Get(); }

private:
  std::atomic<T> m_value;
};
