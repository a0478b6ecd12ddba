/*
 * Keeps range, position and step in members that change only inside DefWindowProc, so the setters
 * go through SendMessage. Each change repaints through Invalidate, and Paint fills the client
 * area, then a bar in proportion to the position.
 */
#include "platform/ui/CProgressCtrl.h"

#include <QPainter>
#include <utility>

#include "platform/ui/CDC.h"
#include "platform/ui/ImageSurface.h"

void CProgressCtrl::SetRange(short lower, short upper) {
  // Each bound is packed into 16 bits, and DefWindowProc sign-extends them back through short.
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}
void CProgressCtrl::SetRange32(int lower, int upper) {
  SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
void CProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = m_lower;
  upper = m_upper;
}
int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

void CProgressCtrl::Paint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  if (m_upper > m_lower && m_pos > m_lower) {
    // Example: range 0..200, position 50 and a width of 400 give 0.25 and a 100-pixel bar. Nothing
    // is drawn at or below the lower bound.
    double fraction = std::min(1.0, double(m_pos - m_lower) / double(m_upper - m_lower));
    bool vertical = GetStyle() & PBS_VERTICAL;
    CRect fill = client;
    // Vertical bars grow up from the bottom edge.
    if (vertical) fill.top = client.bottom - static_cast<int>(client.Height() * fraction);
    else fill.right = client.left + static_cast<int>(client.Width() * fraction);
    dc.FillSolidRect(fill, RGB(0, 170, 210));
  }
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case PBM_SETRANGE: {
      int previous = MAKELPARAM(static_cast<WORD>(m_lower), static_cast<WORD>(m_upper));
      m_lower = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      m_upper = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      Invalidate(FALSE);
      return previous;
    }
    case PBM_SETRANGE32:
      m_lower = static_cast<int>(wParam);
      m_upper = static_cast<int>(lParam);
      Invalidate(FALSE);
      return 0;
    case PBM_SETPOS: {
      // The position is clamped into the range whichever order the bounds are in, and the old
      // position is returned.
      int previous = std::exchange(m_pos, std::clamp(static_cast<int>(wParam), std::min(m_lower, m_upper), std::max(m_lower, m_upper)));
      Invalidate(FALSE);
      return previous;
    }
    case PBM_SETSTEP: return std::exchange(m_step, static_cast<int>(wParam));
    case PBM_STEPIT: {
      int previous = m_pos;
      m_pos += m_step;
      // The wrap carries the overshoot: with range 0..100 and step 10, position 95 becomes 105,
      // then 5.
      if (m_pos > m_upper) m_pos = m_lower + (m_pos - m_upper);
      Invalidate(FALSE);
      return previous;
    }
    case WM_PAINT:
      Paint();
      return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
