#pragma once
// Opens documents with the desktop's opener program (xdg-open), which tells by its exit status
// whether anything could open the document: 0 when it did, 3 or 4 when the desktop has no program
// for the file or the one it has failed. Launching alone proves nothing: on a desktop with no PDF
// viewer the opener starts, looks, and gives up.
#include <functional>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class DocumentOpener {
public:
  static constexpr const char* kDesktopOpener = "xdg-open";

  explicit DocumentOpener(const CString& program = kDesktopOpener) : m_program(program) {}

  // Starts the opener with the path as its one argument (no shell sees it) and returns at once.
  // done hears on the user-interface thread whether the document was opened: FALSE when the opener
  // failed, could not be started or was killed. It may come long after the call: on some desktops
  // the opener waits for the viewer it started to close. Call on the user-interface thread.
  void Open(const CString& path, std::function<void(BOOL opened)> done) const;

private:
  CString m_program;
};
