#include "controls/StaticTrans.h"

BEGIN_MESSAGE_MAP(CStaticTrans, CStatic)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CStaticTrans::CStaticTrans() = default;

HBRUSH CStaticTrans::CtlColor(CDC* dc, UINT) {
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

void CStaticTrans::RedrawParentArea() {
  CWnd* parent = GetParent();
  if (!parent) return;
  CRect rect;
  GetWindowRect(&rect);
  parent->ScreenToClient(&rect);
  rect.DeflateRect(2, 2);
  parent->InvalidateRect(&rect, FALSE);
}
