/*
 * Reflects the colour message so the button's text is drawn in m_crText, with a hollow brush
 * leaving the parent's background showing.
 */
#include "controls/ButtonRadio.h"

BEGIN_MESSAGE_MAP(CButtonRadio, CButton)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CButtonRadio::CButtonRadio() = default;

HBRUSH CButtonRadio::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(m_crText);
  dc->SetBkMode(TRANSPARENT);
  return GetStockObject(NULL_BRUSH);
}
