#pragma once
// The hand-off of one device record between the user-interface thread and a link worker.
//
// A setter stores its values and then raises the flag (release). The worker clears the flag with
// an exchange (acquire and release) before it reads the values: the exchange always sees the
// latest raise, and with it every value stored before that raise, so an edit is either in the
// frame being built or raises the flag again for a later frame. Nothing is lost and no value is
// read while it is being written. A raise rings the change bell, so that an idle link hears of it.
#include <atomic>

#include "model/ChangeBell.h"
#include "platform/core/Types.h"

class CChangeFlag {
public:
  CChangeFlag() = default;
  CChangeFlag(const CChangeFlag&) = delete;
  CChangeFlag& operator=(const CChangeFlag&) = delete;

  // The bell rings first: whoever listens hears of the edit before a link can see the flag.
  void Raise() {
    ChangeBell::Ring();
    m_raised.store(true, std::memory_order_release);
  }
  // Clears the flag; returns whether it was raised.
  bool Clear() { return m_raised.exchange(false, std::memory_order_acq_rel); }
  void Set(BOOL raised) {
    if (raised)
      Raise();
    else
      Clear();
  }
  BOOL IsSet() const { return m_raised.load(std::memory_order_acquire) ? TRUE : FALSE; }

private:
  std::atomic<bool> m_raised{false};
};
