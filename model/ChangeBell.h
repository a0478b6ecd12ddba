#pragma once
// Rings whenever an edit raises a change flag of the model, so that a link worker waiting for its
// next meter poll can send the edit at once instead of at the poll. The flags are many and live
// deep in the model's records; the bell is one for the process, and a ring wakes every listener
// (a spurious wake only makes a worker look for changes once more).
//
// Threads: any thread rings; listeners are called on the ringing thread and must be quick and
// take no lock the ringer may hold (a worker only sets an event).
#include <atomic>
#include <functional>
#include <map>
#include <mutex>

class ChangeBell {
public:
  using Listener = std::function<void()>;

  // Returns the token that Unlisten takes.
  static int Listen(Listener listener);
  // When it returns, the listener is not running and is never called again.
  static void Unlisten(int token);
  static void Ring();

private:
  static ChangeBell& Instance();

  std::mutex m_lock;
  std::map<int, Listener> m_listeners;
  int m_nextToken = 1;
  std::atomic<bool> m_anyListener{false};  // spares an edit the lock while nobody listens
};
