#pragma once
// The progress bar of the system: paints its filled part as bands of colour from a start colour
// to an end colour, from its own full-width copy of range and position. Worker threads move it by
// posting PBM_SETPOS (PostMessage), never by calling it.
#include "platform/ui/CProgressCtrl.h"

class CGradientProgressCtrl : public CProgressCtrl {
public:
  CGradientProgressCtrl();

  void SetRange(int lower, int upper);
  void SetRange32(int lower, int upper) { SetRange(lower, upper); }
  void SetPos(int position);
  int GetPos() const { return m_nPosition; }
  void SetStep(int step);
  void StepIt();
  void SetStartColor(COLORREF colour) { m_clrStart = colour; }
  void SetEndColor(COLORREF colour) { m_clrEnd = colour; }
  void GetRange(int& lower, int& upper) const;

protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  LRESULT OnSetPosMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

private:
  void DrawGradient(CDC* dc, const CRect& client, int filled);

  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nStep = 10;
  int m_nPosition = 0;
  COLORREF m_clrStart;
  COLORREF m_clrEnd;
  COLORREF m_clrBkGround;
};
