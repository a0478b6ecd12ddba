#pragma once
// The value kinds of the numeric edit: how a raw device value is shown, and how typed text is read
// back, limited and turned into a raw value. Pure functions, so every kind can be checked over its
// whole range without a window.
#include "controls/NumOffWord.h"
#include "platform/core/CString.h"

struct NumKindSettings {
  int kind = 0;
  int minimum = 0;
  int maximum = 0;
  double scale = 0.0;
  double offset = 0.0;
  int temperatureCode = 71;  // air temperature in degrees C plus 50
};

// What a commit on focus loss does.
struct NumCommit {
  int messages = 0;     // "Out of Range" boxes to show first (0, 1 or 2)
  bool store = false;   // store raw
  int raw = 0;
  bool notify = false;  // rewrite the text and send WM_COMMAND
};

class NumValueKinds {
public:
  static const char* OffWord(bool chinese) { return NumOffWord::Text(chinese); }
  static const char* OutOfRangeText(bool chinese) { return chinese ? "数据超出范围" : "Out of Range"; }

  // The text of raw; FALSE when the kind leaves the text as it is (kind 6, unknown kinds).
  static bool Format(const NumKindSettings& s, int raw, bool chinese, CString& text);
  // The commit of typed text when the field loses the focus. The off word is read in either
  // language (NumOffWord), so the reading does not depend on the interface's language.
  static NumCommit Commit(const NumKindSettings& s, const CString& text, bool edited);
  // The quiet re-read of GetValue: raw changes only when the reading lies within the kind's
  // limits. messages counts boxes to show (only the Q kind shows one).
  static bool Reread(const NumKindSettings& s, const CString& text, int& raw, int& messages);
  // TRUE for the kinds whose commit runs only when the user typed (group A).
  static bool CommitsOnlyWhenEdited(int kind);
};
