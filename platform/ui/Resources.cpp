/*
 * Keeps one map, shared by the whole process, from type and id to the registered bytes; a mutex
 * guards it, so registration and lookup may run on different threads.
 */
#include "platform/ui/Resources.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::pair<ResourceType, UINT>, std::string_view> entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterResource(ResourceType type, UINT id, const unsigned char* data, std::size_t size) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Registering the same type and id again replaces the earlier view, keeping only its pointer and
  // size.
  r.entries[{type, id}] = std::string_view(reinterpret_cast<const char*>(data), size);
}

std::string_view FindResourceData(ResourceType type, UINT id) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.entries.find({type, id});
  return it == r.entries.end() ? std::string_view() : it->second;
}
