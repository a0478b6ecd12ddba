#pragma once
// A static text drawn in its own colour (red unless told otherwise) over whatever its parent drew.
#include "platform/ui/CStatic.h"
#include "platform/ui/ControlColour.h"

class CStaticTrans : public CStatic {
public:
  static constexpr COLORREF kTransparent = static_cast<COLORREF>(-1);

  CStaticTrans();

  void SetTextColor(COLORREF colour) { m_crText = colour; }
  void SetBkColor(COLORREF colour) { m_crBack = colour; }
  COLORREF GetTextColor() const { return m_crText; }
  COLORREF GetBkColor() const { return m_crBack; }
  // The parent repaints the area under the control, which the hollow background leaves to it.
  void RedrawParentArea();

protected:
  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

private:
  COLORREF m_crText = RGB(255, 0, 0);
  COLORREF m_crBack = kTransparent;
  CBrush m_brush;

  DECLARE_MESSAGE_MAP()
};
