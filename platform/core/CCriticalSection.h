#pragma once
// A lock that the thread holding it may take again.
#include <mutex>

class CCriticalSection {
public:
  void Lock() { m_mutex.lock(); }
  void Unlock() { m_mutex.unlock(); }
  // For std::lock_guard and std::unique_lock.
  void lock() { m_mutex.lock(); }
  void unlock() { m_mutex.unlock(); }
  bool try_lock() { return m_mutex.try_lock(); }

private:
  std::recursive_mutex m_mutex;
};

// Holds a critical section for the lifetime of a scope.
class CSingleLock {
public:
  explicit CSingleLock(CCriticalSection* section) : m_section(section) { m_section->Lock(); }
  ~CSingleLock() { m_section->Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

private:
  CCriticalSection* m_section;
};
