#pragma once
// The standard single-line edit control.
#include "platform/ui/CWnd.h"

class CEdit : public CWnd {
public:
  // The most the user may type, in bytes of the device encoding (GBK), 0 for no limit. An edit
  // with a limit holds text for the device: the user's typing, pasting and dropping take only
  // characters GBK can hold. Text the program sets is shown whole, however long.
  void SetLimitText(UINT maximum);
  void LimitText(UINT maximum) { SetLimitText(maximum); }
  UINT GetLimitText() const;
  // TRUE when the user changed the text since the program last set it.
  BOOL GetModify() const;
  void SetModify(BOOL modified = TRUE);
  void SetSel(int start, int end);
  // Puts text in place of the selection as the user's typing would: the limit applies and the
  // edit counts as changed by the user.
  void ReplaceSel(const char* text);
  void SetReadOnly(BOOL readOnly = TRUE);
  // A non-zero character hides the text behind a mask; 0 shows it again.
  void SetPasswordChar(char mask);
  BOOL IsPasswordMasked() const;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
