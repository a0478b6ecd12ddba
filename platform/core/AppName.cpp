#include "platform/core/AppName.h"

#include <mutex>

namespace {

// Workers may ask for a message box, so the title is read under a lock.
std::mutex g_lock;
CString g_appName = "Sabrel";

}  // namespace

CString AfxGetAppName() {
  std::lock_guard lock(g_lock);
  return g_appName;
}

void AfxSetAppName(const CString& name) {
  std::lock_guard lock(g_lock);
  g_appName = name;
}
