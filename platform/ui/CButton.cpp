#include "platform/ui/CButton.h"

#include <QAbstractButton>

#include "platform/ui/CDC.h"

namespace {
QAbstractButton* Button(HWND w) { return qobject_cast<QAbstractButton*>(w); }
}  // namespace

void CButton::SetCheck(int check) {
  if (QAbstractButton* b = Button(m_hWnd); b && b->isCheckable()) b->setChecked(check == BST_CHECKED);
}

int CButton::GetCheck() const {
  QAbstractButton* b = Button(m_hWnd);
  return b && b->isCheckable() && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

UINT CButton::GetState() const {
  QAbstractButton* b = Button(m_hWnd);
  return static_cast<UINT>(GetCheck()) | (b && b->isDown() ? BST_PUSHED : 0);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool ownerDrawn = (GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW;
  // An owner-drawn button is drawn again as it gains or loses the focus, with or without its
  // focus mark.
  if ((message == WM_SETFOCUS || message == WM_KILLFOCUS) && ownerDrawn) Invalidate();
  if (message == WM_PAINT && ownerDrawn) {
    CPaintDC dc(this);
    DRAWITEMSTRUCT record;
    record.CtlType = ODT_BUTTON;
    record.CtlID = static_cast<UINT>(GetDlgCtrlID());
    record.itemAction = ODA_DRAWENTIRE;
    QAbstractButton* b = Button(m_hWnd);
    if (!IsWindowEnabled()) record.itemState |= ODS_DISABLED;
    if (b && b->isDown()) record.itemState |= ODS_SELECTED;
    if (m_hWnd && m_hWnd->hasFocus()) record.itemState |= ODS_FOCUS;
    record.hwndItem = this;
    record.pDC = &dc;
    GetClientRect(&record.rcItem);
    DrawItem(&record);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
