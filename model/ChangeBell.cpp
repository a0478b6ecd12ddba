#include "model/ChangeBell.h"

ChangeBell& ChangeBell::Instance() {
  static ChangeBell bell;
  return bell;
}

int ChangeBell::Listen(Listener listener) {
  ChangeBell& bell = Instance();
  std::lock_guard lock(bell.m_lock);
  const int token = bell.m_nextToken++;
  bell.m_listeners.emplace(token, std::move(listener));
  bell.m_anyListener = true;
  return token;
}

void ChangeBell::Unlisten(int token) {
  ChangeBell& bell = Instance();
  std::lock_guard lock(bell.m_lock);
  bell.m_listeners.erase(token);
  bell.m_anyListener = !bell.m_listeners.empty();
}

void ChangeBell::Ring() {
  // Between the ringer's raise and its look at the listeners: a worker that starts listening
  // after this look has not scanned for changes yet, and its scan sees the raise.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  ChangeBell& bell = Instance();
  if (!bell.m_anyListener.load()) return;
  std::lock_guard lock(bell.m_lock);
  for (const auto& [token, listener] : bell.m_listeners) listener();
}
