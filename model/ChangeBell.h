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
#include <thread>

class ChangeBell {
public:
  using Listener = std::function<void()>;

  // Returns the token that Unlisten takes.
  static int Listen(Listener listener);
  // When it returns, the listener is not running and is never called again.
  static void Unlisten(int token);
  static void Ring();

  // The window's edit in progress: set on the editing thread before its first change is raised,
  // cleared once the edit is complete. A change scanner on another thread takes no change it sees
  // raised while the hold is on (it may be half of the edit) and finds them after the hold ends;
  // on the editing thread itself no edit can be halfway, and nothing is held.
  static void HoldEdits(bool on) {
    s_holder.store(std::this_thread::get_id());
    s_editsHeld.store(on);
  }
  static bool EditsHeld() { return s_editsHeld.load() && s_holder.load() != std::this_thread::get_id(); }

private:
  static ChangeBell& Instance();

  std::mutex m_lock;
  std::map<int, Listener> m_listeners;
  int m_nextToken = 1;
  std::atomic<bool> m_anyListener{false};  // spares an edit the lock while nobody listens
  static inline std::atomic<bool> s_editsHeld{false};
  static inline std::atomic<std::thread::id> s_holder{};
};
