#pragma once
// Rings whenever an edit raises a change flag of the model, just before the flag goes up. The
// main window listens: it holds the open link back while one of its handlers edits, and tells it
// once the handler has finished, so that the edit goes out whole and at once. The flags are many and live deep in the model's
// records; the bell is one for the process, and a ring reaches every listener (a needless ring
// only makes the worker look for changes once more).
//
// Threads: any thread rings; listeners are called on the ringing thread and must be quick and
// take no lock the ringer may hold (the window only posts itself a message).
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
