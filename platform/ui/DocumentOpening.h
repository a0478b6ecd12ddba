#pragma once
// A document the desktop's opener is working on, from the start of its opener until the opener
// answers or its answer is dropped. While one stands, the same document is not handed to another
// opener: on a desktop with no program for it the opener takes seconds to give up, and each
// impatient click would otherwise end in a box of its own. Other documents, the other language's
// copy among them, are not held up by it.
#include <memory>

#include "platform/core/CString.h"

class DocumentOpening {
public:
  // The opening of path, or null when one already stands for it. Held by the opener's answer, it
  // ends at the latest when the last copy of that answer goes.
  static std::shared_ptr<DocumentOpening> Begin(const CString& path);

  DocumentOpening(const DocumentOpening&) = delete;
  DocumentOpening& operator=(const DocumentOpening&) = delete;
  ~DocumentOpening() { End(); }

  // The opener has answered: the document may be opened again, even while that answer is still
  // being told.
  void End();

private:
  explicit DocumentOpening(const CString& path) : m_path(path) {}

  CString m_path;
  bool m_ended = false;
};
