/*
 * One refused character rejects the whole insertion, while an empty text passes.
 */
#include "controls/EditCharFilter.h"

namespace EditCharFilter {

BOOL TakesInsertedText(const CString& text) {
  for (char c : text.str()) {
    if (!IsLetterOrDigit(static_cast<unsigned char>(c))) return FALSE;
  }
  return TRUE;
}

}  // namespace EditCharFilter
