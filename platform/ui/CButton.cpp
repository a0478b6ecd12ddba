/*
 * Maps the check state and the pressed state onto the underlying QAbstractButton, and routes
 * messages. An owner-drawn button is painted by filling a DRAWITEMSTRUCT and calling DrawItem. A
 * press takes the mouse capture until its release. Losing the capture any other way brings the
 * button up without a click; m_releasing marks the capture loss that comes from the button's own
 * release.
 */
#include "platform/ui/CButton.h"

#include <QAbstractButton>

#include "platform/ui/CDC.h"

namespace {
QAbstractButton* Button(HWND w) { return qobject_cast<QAbstractButton*>(w); }
}  // namespace

void CButton::SetCheck(int check) {
  // Buttons that are not checkable ignore the call; any value other than BST_CHECKED unchecks.
  if (QAbstractButton* b = Button(m_hWnd); b && b->isCheckable()) b->setChecked(check == BST_CHECKED);
}

int CButton::GetCheck() const {
  QAbstractButton* b = Button(m_hWnd);
  return b && b->isCheckable() && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

UINT CButton::GetState() const {
  QAbstractButton* b = Button(m_hWnd);
  // A checked button held down reads BST_CHECKED | BST_PUSHED, which is 5.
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
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The default handling runs first, so the press has set the button down before the capture
      // is taken.
      const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
      HoldMouseWhilePressed();
      return result;
    }
    case WM_LBUTTONUP:
      // The capture is let go before the default handling, which then handles the release itself.
      LetGoOfMouse();
      return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_CAPTURECHANGED:
      // Any change of capture other than this button's own release lifts the button without a
      // click.
      ComeUpUnclicked();
      return CWnd::DefWindowProc(message, wParam, lParam);
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

void CButton::HoldMouseWhilePressed() {
  if (QAbstractButton* b = Button(m_hWnd); b && b->isDown()) SetCapture();
}

// The release's own click follows, so letting go here must not bring the button up first.
void CButton::LetGoOfMouse() {
  // Does nothing unless this button holds the capture, for example when the press did not leave
  // the button down.
  if (GetCapture() != this) return;
  // The flag is set only around ReleaseCapture, so ComeUpUnclicked skips the capture change that
  // this release causes.
  m_releasing = true;
  ReleaseCapture();
  m_releasing = false;
}

void CButton::ComeUpUnclicked() {
  if (m_releasing) return;
  // setDown(false) lifts the button without emitting a click.
  if (QAbstractButton* b = Button(m_hWnd); b && b->isDown()) b->setDown(false);
}
