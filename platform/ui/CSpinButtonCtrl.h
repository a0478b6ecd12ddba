#pragma once
// The standard up-down control: two arrows that step a position within a 32-bit range. Each step
// asks the parent first with UDN_DELTAPOS (a non-zero answer refuses it). A held arrow repeats on
// the control's own timer; with UDS_ARROWKEYS the Up and Down keys in the buddy step too, and
// with UDS_ALIGNRIGHT the control sits inside the buddy's right edge.
#include <memory>

#include "platform/ui/CWnd.h"

class QObject;

struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;
  int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;

class CSpinButtonCtrl : public CWnd {
public:
  CSpinButtonCtrl();
  ~CSpinButtonCtrl() override;

  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
  void SetRange32(int lower, int upper);
  void GetRange32(int& lower, int& upper) const;
  int SetPos32(int pos);
  int GetPos32() const { return m_pos; }

  // The timer of a held arrow's repeat (first after 400 ms, then every 100 ms).
  static constexpr UINT_PTR kRepeatTimer = 0x7FFF0550;
  static constexpr UINT kFirstRepeatMs = 400;
  static constexpr UINT kRepeatMs = 100;

  // Called by the key filter of the buddy.
  void StepByKey(int direction);

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  void Step(int delta);
  int ArrowAt(CPoint point) const;
  void Paint();
  void AlignToBuddy();
  void StopRepeat();

  CWnd* m_buddy = nullptr;
  int m_lower = 0;
  int m_upper = 100;
  int m_pos = 0;
  int m_heldArrow = 0;  // +1 up, -1 down, 0 none
  std::unique_ptr<QObject> m_keyFilter;
};
