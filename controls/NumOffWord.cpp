#include "controls/NumOffWord.h"

#include <string>

namespace {

// Blanks a keyboard or an input method may leave around a word: ASCII white space and the
// ideographic space.
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";

bool StartsWithBlank(const std::string& s, size_t at, size_t& length) {
  if (s.compare(at, 3, kIdeographicSpace) == 0) {
    length = 3;
    return true;
  }
  length = 1;
  const char c = s[at];
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool EndsWithBlank(const std::string& s, size_t end, size_t& length) {
  if (end >= 3 && s.compare(end - 3, 3, kIdeographicSpace) == 0) {
    length = 3;
    return true;
  }
  return StartsWithBlank(s, end - 1, length);
}

std::string WithoutBlanksAround(const std::string& s) {
  size_t begin = 0, end = s.size(), length = 0;
  while (begin < end && StartsWithBlank(s, begin, length)) begin += length;
  while (end > begin && EndsWithBlank(s, end, length)) end -= length;
  return s.substr(begin, end - begin);
}

}  // namespace

bool NumOffWord::Matches(const CString& typed) {
  CString word(WithoutBlanksAround(typed.str()).c_str());
  return word == Text(true) || word.CompareNoCase(Text(false)) == 0;
}

NumOffWord::Meaning NumOffWord::MeaningFor(int kind) {
  switch (kind) {
    case 4: case 8: case 9: case 10: return Meaning::Nothing;
    case 23: case 24: return Meaning::OffValue;
    default: return Meaning::NotRead;
  }
}
