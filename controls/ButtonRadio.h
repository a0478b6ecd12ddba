#pragma once
// A button whose text is drawn in white over its parent's background.
#include "platform/ui/CButton.h"
#include "platform/ui/ControlColour.h"

class CButtonRadio : public CButton {
public:
  CButtonRadio();

  COLORREF GetTextColor() const { return m_crText; }

protected:
  HBRUSH CtlColor(CDC* dc, UINT ctlColor);

private:
  COLORREF m_crText = RGB(255, 255, 255);

  DECLARE_MESSAGE_MAP()
};
