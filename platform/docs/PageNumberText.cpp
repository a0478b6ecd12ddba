/*
 * Scans the pattern once, copying characters and replacing up to two "%d" in turn, first by the
 * page and then by the page count.
 */
#include "platform/docs/PageNumberText.h"

#include <string>

CString PageNumberText(const CString& pattern, int page, int pageCount) {
  const std::string& in = pattern.str();
  const int numbers[] = {page, pageCount};
  size_t used = 0;
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == 'd' && used < 2) {
      out += std::to_string(numbers[used++]);
      ++i;
    } else {
      out += in[i];
    }
  }
  return CString(out);
}
