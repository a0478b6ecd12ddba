#pragma once
// The standard single-line edit control.
#include "platform/ui/CWnd.h"

class CEdit : public CWnd {
public:
  void SetLimitText(UINT maximum);
  void LimitText(UINT maximum) { SetLimitText(maximum); }
  // TRUE when the user changed the text since the program last set it.
  BOOL GetModify() const;
  void SetModify(BOOL modified = TRUE);
  void SetSel(int start, int end);
  void SetReadOnly(BOOL readOnly = TRUE);
  // A non-zero character hides the text behind a mask; 0 shows it again.
  void SetPasswordChar(char mask);
  BOOL IsPasswordMasked() const;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
