#pragma once
// The up-down arrows beside every numeric edit, and the owners' handle on the pair: range, value
// and lock go through the spin to its buddy CNumEdit. A step tells the parent with WM_COMMAND
// (id, 0): at once from the keyboard; while an arrow is held at most every 400 ms and once more
// on release.
#include "controls/NumEdit.h"
#include "platform/ui/CSpinButtonCtrl.h"

class CNumSpin : public CSpinButtonCtrl {
public:
  CNumSpin() = default;

  virtual CWnd* SetBuddy(CWnd* buddy);
  virtual CWnd* GetBuddy() const;
  virtual void GetRange32(int& lower, int& upper) const;
  virtual void SetRange32(int lower, int upper);
  virtual int GetPos();
  virtual void SetPos(int value);
  virtual BOOL IsEdited();
  void SetLock(BOOL locked);

  static constexpr UINT_PTR kNotifyTimer = 550;

protected:
  void OnDeltaPos(NMHDR* header, LRESULT* result);
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnCaptureChanged(CWnd* wnd) override;
  void OnTimer(UINT_PTR id) override;
  DECLARE_MESSAGE_MAP()

private:
  CNumEdit* TakeBuddy();
  void NotifyParent();
  void FrequencyStep();
  // The held arrow is let go: the last steps are told, and later steps are told at once again.
  void EndPress();

  CNumEdit* m_pBuddy = nullptr;
  int m_nCurrent = 0;
  int m_nLower = 0;
  int m_nUpper = 0;
  CWnd* m_pParent = nullptr;
  int m_nNotifyInterval = 400;
  BOOL m_bPressed = FALSE;
  BOOL m_bChanged = FALSE;
  int m_nBuddyKind = 0;
  BOOL m_bLocked = FALSE;
};
