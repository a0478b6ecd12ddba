#include "controls/NumOffWord.h"

namespace {

// The blank a Chinese input method leaves; within the word it spoils it as an ASCII blank does.
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";

}  // namespace

bool NumOffWord::Matches(const CString& typed) {
  CString word = typed;
  word.Replace(kIdeographicSpace, " ");
  word.Trim();
  return word == Text(true) || word.CompareNoCase(Text(false)) == 0;
}

NumOffWord::Meaning NumOffWord::MeaningFor(int kind) {
  switch (kind) {
    case 4: case 8: case 9: case 10: return Meaning::Nothing;
    case 23: case 24: return Meaning::OffValue;
    default: return Meaning::NotRead;
  }
}
