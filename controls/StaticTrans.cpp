/*
 * Reflected control-colour messages give the static its own text colour over either a hollow brush
 * or a solid one in its back colour.
 */
#include "controls/StaticTrans.h"

#include "controls/ParentArea.h"

BEGIN_MESSAGE_MAP(CStaticTrans, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CStaticTrans::CStaticTrans() = default;

HBRUSH CStaticTrans::CtlColor(CDC* dc, UINT) {
  // The brush is a member so the returned handle outlives the call; rebuilding it each time makes
  // a changed back colour show at the next paint.
  m_brush.DeleteObject();
  if (m_crBack == kTransparent) {
    m_brush.CreateHollowBrush();
    dc->SetBkMode(TRANSPARENT);
  } else {
    m_brush.CreateSolidBrush(m_crBack);
    dc->SetBkColor(m_crBack);
  }
  dc->SetTextColor(m_crText);
  return &m_brush;
}

void CStaticTrans::RedrawParentArea() { RedrawParentUnder(*this); }
