/*
 * Keeps its own int range, step and position beside the base progress control and paints the bar
 * from them: OnPaint chooses the filled length and DrawGradient fills colour bands through a
 * memory DC. Erasing is skipped because painting covers the whole client area itself.
 */
#include "controls/GradientProgressCtrl.h"

#include <cstdlib>

#include "controls/mymemdc.h"

BEGIN_MESSAGE_MAP(CGradientProgressCtrl, CProgressCtrl)
  ON_MESSAGE(PBM_SETPOS, &CGradientProgressCtrl::OnSetPosMessage)
END_MESSAGE_MAP()

CGradientProgressCtrl::CGradientProgressCtrl()
    : m_clrStart(RGB(255, 0, 0)), m_clrEnd(RGB(0, 0, 255)), m_clrBkGround(GetSysColor(COLOR_BTNFACE)) {}

void CGradientProgressCtrl::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  // Setting the range also moves the position to the lower bound, which paints as an empty bar,
  // since OnPaint needs a position above the lower bound.
  m_nPosition = lower;
  // The base control takes shorts, so its copy of the bounds is narrowed; painting reads only the
  // int copies set above.
  CProgressCtrl::SetRange(static_cast<short>(lower), static_cast<short>(upper));
}

void CGradientProgressCtrl::GetRange(int& lower, int& upper) const {
  lower = m_nLower;
  upper = m_nUpper;
}

void CGradientProgressCtrl::SetPos(int position) {
  m_nPosition = position;
  CProgressCtrl::SetPos(position);
}

// A position posted by a worker thread arrives here on the user-interface thread.
LRESULT CGradientProgressCtrl::OnSetPosMessage(WPARAM wParam, LPARAM lParam) {
  // The posted position is stored before the default handler moves the base control;
  // Invalidate(FALSE) asks for a repaint without an erase.
  m_nPosition = static_cast<int>(wParam);
  Invalidate(FALSE);
  return DefWindowProc(PBM_SETPOS, wParam, lParam);
}

void CGradientProgressCtrl::SetStep(int step) {
  m_nStep = step;
  CProgressCtrl::SetStep(step);
}

void CGradientProgressCtrl::StepIt() {
  // The step is added without a range check; a position past the upper bound paints as an empty
  // bar.
  m_nPosition += m_nStep;
  CProgressCtrl::StepIt();
}

BOOL CGradientProgressCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CGradientProgressCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Only a position strictly above the lower bound and at most the upper bound paints a bar;
  // anything else shows plain button face.
  if (m_nLower < m_nPosition && m_nPosition <= m_nUpper) {
    int extent = (GetStyle() & PBS_VERTICAL) ? client.bottom : client.right;
    // The lower bound is not subtracted: the bar shows position / upper of its length. An upper
    // bound of 0 (only with a negative lower bound) fills nothing rather than dividing by zero.
    int filled = m_nUpper ? static_cast<int>(static_cast<double>(m_nPosition) / m_nUpper * extent) : 0;
    // For position 50 with upper bound 100 on a 200-pixel bar, filled is 50 / 100 * 200 = 100.
    DrawGradient(&dc, client, filled);
  } else {
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  }
}

void CGradientProgressCtrl::DrawGradient(CDC* paint, const CRect& client, int filled) {
  CMyMemDC dc(paint);
  bool vertical = GetStyle() & PBS_VERTICAL;
  int r = GetRValue(m_clrEnd) - GetRValue(m_clrStart);
  int g = GetGValue(m_clrEnd) - GetGValue(m_clrStart);
  int b = GetBValue(m_clrEnd) - GetBValue(m_clrStart);
  bool equal = r == 0 && g == 0 && b == 0;
  if (equal) {
    r = GetRValue(m_clrStart);
    g = GetGValue(m_clrStart);
    b = GetBValue(m_clrStart);
  }
  // The count of bands is the largest component difference, so each band moves a component by at
  // most one; red to blue gives 255. It is never zero: differing colours give at least 1 and equal
  // black gives 255.
  int bands = (equal && m_clrStart == 0) ? 255 : std::max({std::abs(r), std::abs(g), std::abs(b)});
  int extent = vertical ? client.bottom : client.right;
  double length = static_cast<double>(extent) / bands;
  double rs = static_cast<double>(r) / bands, gs = static_cast<double>(g) / bands, bs = static_cast<double>(b) / bands;
  for (int i = 0; i < bands; ++i) {
    // Band edges come from a fractional length, so with 255 bands over 200 pixels some bands are
    // empty (from equals to).
    int from = static_cast<int>(i * length), to = static_cast<int>((i + 1) * length);
    CRect band = vertical ? CRect(0, from, client.right + 1, to) : CRect(from, 0, to, client.bottom + 1);
    // Masking with 0xFF keeps each component within a byte by wrapping.
    auto component = [i](BYTE start, double step) { return static_cast<BYTE>(static_cast<int>(start + i * step) & 0xFF); };
    dc.FillSolidRect(band, RGB(component(GetRValue(m_clrStart), rs), component(GetGValue(m_clrStart), gs),
                               component(GetBValue(m_clrStart), bs)));
    // The band that crosses filled is drawn whole, then the rest takes the background and the loop
    // stops, so the fill ends on a band edge at or past filled.
    if (to > filled) {
      CRect rest = vertical ? CRect(0, to, client.right, client.bottom) : CRect(to, 0, client.right, client.bottom);
      dc.FillSolidRect(rest, m_clrBkGround);
      break;
    }
  }
}
