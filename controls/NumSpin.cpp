/*
 * Drives a CNumEdit buddy from an up-down control: range and lock pass to the edit, the spin keeps
 * its own current value, and each arrow step computes the next value, clamps it to the range and
 * writes it into the edit. Level fields step along the level grid and frequency fields along the
 * frequency table. While the mouse holds an arrow, a timer and the release report changes instead
 * of each step.
 */
#include "controls/NumSpin.h"

#include <algorithm>

#include "model/LevelGrid.h"
#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"

namespace {

constexpr int kLevelKind = 27;  // the master level, on the level grid
bool IsFrequencyKind(int kind) { return kind == 4 || kind == 8 || kind == 9; }

}  // namespace

BEGIN_MESSAGE_MAP(CNumSpin, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CNumSpin::OnDeltaPos)
END_MESSAGE_MAP()

CNumEdit* CNumSpin::TakeBuddy() {
  // The buddy is fetched again on each call and kept only if it is a CNumEdit; any other buddy
  // gives null and the edit is skipped.
  m_pBuddy = dynamic_cast<CNumEdit*>(CSpinButtonCtrl::GetBuddy());
  return m_pBuddy;
}

CWnd* CNumSpin::SetBuddy(CWnd* buddy) { return CSpinButtonCtrl::SetBuddy(buddy); }

CWnd* CNumSpin::GetBuddy() const { return CSpinButtonCtrl::GetBuddy(); }

void CNumSpin::GetRange32(int& lower, int& upper) const { CSpinButtonCtrl::GetRange32(lower, upper); }

void CNumSpin::SetRange32(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  if (CNumEdit* buddy = TakeBuddy()) {
    buddy->SetRange(lower, upper);
    // The buddy's kind is read here only, so it must be set on the edit before SetRange32; a kind
    // set later does not change the stepping.
    m_nBuddyKind = buddy->GetValueKind();
  }
  CSpinButtonCtrl::SetRange32(lower, upper);
}

int CNumSpin::GetPos() {
  // The buddy's GetValue reads typed text first, so the position follows what the user typed.
  if (CNumEdit* buddy = TakeBuddy()) m_nCurrent = buddy->GetValue();
  return m_nCurrent;
}

void CNumSpin::SetPos(int value) {
  CNumEdit* buddy = TakeBuddy();
  // The check uses the spin's own bounds, which are 0..0 until SetRange32 runs.
  if (value < m_nLower || value > m_nUpper) {
    AfxMessageBox(g_bChinese ? "Pos设定错误" : "Pos set error", MB_OK);
    return;
  }
  if (m_nBuddyKind == kLevelKind) value = LevelGrid::Snap(value);
  m_nCurrent = value;
  if (buddy) buddy->SetValue(value);
}

BOOL CNumSpin::IsEdited() {
  CNumEdit* buddy = TakeBuddy();
  return buddy && buddy->IsEdited();
}

void CNumSpin::SetLock(BOOL locked) {
  m_bLocked = locked;
  // m_pBuddy is whatever TakeBuddy last found; before any call has fetched it, the lock reaches
  // only the spin.
  if (m_pBuddy) m_pBuddy->SetLock(locked);
  EnableWindow(!locked);
}

void CNumSpin::NotifyParent() {
  m_pParent = GetParent();
  if (m_pParent) m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), 0), 0);
}

void CNumSpin::OnDeltaPos(NMHDR* header, LRESULT* result) {
  auto* updown = reinterpret_cast<NMUPDOWN*>(header);
  int d = updown->iDelta;
  // Typed but uncommitted text is the starting point, so an arrow continues from what the user
  // typed.
  int c = IsEdited() ? GetPos() : m_nCurrent;
  int next = c + d;
  if (m_nBuddyKind == kLevelKind) next = c + d * LevelGrid::StepFrom(c, d > 0);
  // With range 0..100, a current value of 100 and a delta of 1, next stays 100 and no change is
  // recorded.
  next = std::clamp(next, m_nLower, m_nUpper);
  if (next != m_nCurrent) {
    m_nCurrent = next;
    m_bChanged = TRUE;
  }
  // This runs before the buddy is updated: the buddy still holds the old value, and comparing it
  // with m_nCurrent gives the direction.
  if (IsFrequencyKind(m_nBuddyKind)) FrequencyStep();
  if (CNumEdit* buddy = TakeBuddy()) buddy->SetValue(m_nCurrent);
  *result = 0;
  // Only a step with no mouse press in progress, such as a key, notifies at once.
  if (!m_bPressed) NotifyParent();
}

// Frequency fields step along the frequency grid rather than by one hertz.
void CNumSpin::FrequencyStep() {
  CNumEdit* buddy = TakeBuddy();
  if (!buddy) return;
  int b = buddy->GetValue();
  if (m_nCurrent == b) return;
  // Moves one entry along g_dFreqTable from the index of m_nCurrent, held to the table ends and
  // the range; SetPos then sets m_nCurrent and the buddy.
  int i = FreqToTableIndex(m_nCurrent);
  int next = 0;
  if (m_nCurrent > b) {
    next = static_cast<int>(g_dFreqTable[std::min(i + 1, FREQ_POINTS - 1)]);
    next = std::min(next, m_nUpper);
  } else {
    next = static_cast<int>(g_dFreqTable[std::max(i - 1, 0)]);
    next = std::max(next, m_nLower);
  }
  SetPos(next);
}

void CNumSpin::OnLButtonDown(UINT flags, CPoint point) {
  // The timer starts with the press, so steps of a held arrow are reported at the interval rather
  // than one by one.
  SetTimer(kNotifyTimer, static_cast<UINT>(m_nNotifyInterval));
  m_bPressed = TRUE;
  CSpinButtonCtrl::OnLButtonDown(flags, point);
}

void CNumSpin::OnLButtonUp(UINT flags, CPoint point) {
  EndPress();
  CSpinButtonCtrl::OnLButtonUp(flags, point);
}

// A box opening on its own mid-press takes the mouse, and the release goes to the box.
void CNumSpin::OnCaptureChanged(CWnd* wnd) {
  if (m_bPressed) EndPress();
  CSpinButtonCtrl::OnCaptureChanged(wnd);
}

void CNumSpin::EndPress() {
  m_bPressed = FALSE;
  KillTimer(kNotifyTimer);
  // Only a change not yet reported notifies on release.
  if (m_bChanged) {
    m_bChanged = FALSE;
    NotifyParent();
  }
}

void CNumSpin::OnTimer(UINT_PTR id) {
  // Each tick clears the flag, so ticks with no new step send nothing.
  if (id == kNotifyTimer && m_bChanged && GetParent()) {
    m_bChanged = FALSE;
    NotifyParent();
  }
  // The platform's own repeat timer of a held arrow must keep running.
  CSpinButtonCtrl::OnTimer(id);
}
