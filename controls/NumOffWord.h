#pragma once
// The off word of the numeric edit: the text a gate or limiter threshold shows when it is off, and
// what typing it means. A user types it as the field shows it in either language, in any letter
// case, with blanks around it, and always means "off": on a value that has no off state (a
// frequency, a gain, a level) it must change nothing, never read as a number.
#include "platform/core/CString.h"

class NumOffWord {
public:
  // What typing the off word does to a value of a kind.
  enum class Meaning {
    NotRead,   // the kind never reads the word (it is read as any other text)
    Nothing,   // the kind has no off state: nothing is taken, the kept value shows again
    OffValue,  // the kind's off state is taken
  };

  // The word a field shows in the interface's language.
  static const char* Text(bool chinese) { return chinese ? "关闭" : "OFF"; }
  // TRUE when typed text is the off word of either language, whatever its letter case, once the
  // blanks around it are dropped.
  static bool Matches(const CString& typed);
  static Meaning MeaningFor(int kind);
};
