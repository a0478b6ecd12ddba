#pragma once
// The standard progress bar. Its own range is 16-bit (PBM_SETRANGE) or 32-bit (PBM_SETRANGE32);
// StepIt wraps to the lower bound past the upper one. A worker thread moves it by posting
// PBM_SETPOS, never by calling it.
#include "platform/ui/CWnd.h"

class CProgressCtrl : public CWnd {
public:
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const { return m_pos; }
  int SetStep(int step);
  int StepIt();

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void Paint();
  int m_lower = 0;
  int m_upper = 100;
  int m_pos = 0;
  int m_step = 10;
};
