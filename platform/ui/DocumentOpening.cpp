#include "platform/ui/DocumentOpening.h"

#include <mutex>
#include <set>

namespace {

// The documents with an opener at work. An answer may be dropped on whatever thread lets it go,
// so the set is shared under its own lock.
std::mutex g_openingLock;
std::set<CString> g_opening;

}  // namespace

std::shared_ptr<DocumentOpening> DocumentOpening::Begin(const CString& path) {
  std::lock_guard lock(g_openingLock);
  if (!g_opening.insert(path).second) return nullptr;
  return std::shared_ptr<DocumentOpening>(new DocumentOpening(path));
}

void DocumentOpening::End() {
  std::lock_guard lock(g_openingLock);
  if (m_ended) return;
  m_ended = true;
  g_opening.erase(m_path);
}
