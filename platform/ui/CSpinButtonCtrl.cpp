/*
 * Holds range, position and buddy in members that DefWindowProc updates, and DefWindowProc also
 * drives the mouse. A press on an arrow captures the mouse, steps once and starts the repeat
 * timer, and a release or a lost capture stops it. Every step, whether from the mouse, the timer
 * or a buddy key, passes through Step, where the parent may refuse or change the delta before
 * SetPos32 clamps the result. A key filter installed on the buddy turns Up and Down into steps.
 */
#include "platform/ui/CSpinButtonCtrl.h"

#include <QKeyEvent>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/ui/CDC.h"
#include "platform/ui/ImageSurface.h"

namespace {

class BuddyKeyFilter : public QObject {
public:
  explicit BuddyKeyFilter(CSpinButtonCtrl* spin) : m_spin(spin) {}
  // Up and Down are consumed even while the control is disabled, so the buddy never receives them.
  // Other events pass on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (m_spin->IsWindowEnabled()) m_spin->StepByKey(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  CSpinButtonCtrl* m_spin;
};

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl() = default;

// The key filter goes with the control; Qt forgets a deleted filter by itself.
CSpinButtonCtrl::~CSpinButtonCtrl() = default;

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  return reinterpret_cast<CWnd*>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy)));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return m_buddy; }

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  lower = m_lower;
  upper = m_upper;
}

// Clamps into the range whichever bound is larger and returns the old position. It sends no
// notification.
int CSpinButtonCtrl::SetPos32(int pos) { return std::exchange(m_pos, std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper))); }

void CSpinButtonCtrl::StepByKey(int direction) { Step(direction); }

void CSpinButtonCtrl::Step(int delta) {
  NMUPDOWN record;
  // The record goes out by pointer, so the parent may rewrite iDelta, and the new position uses
  // whatever delta comes back.
  record.hdr = {this, static_cast<UINT_PTR>(GetDlgCtrlID()), UDN_DELTAPOS};
  record.iPos = m_pos;
  record.iDelta = delta;
  LRESULT refused = 0;
  if (CWnd* parent = GetParent()) {
    refused = parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
  } else {
    // With no parent, the control offers the notification to itself.
    OnChildNotify(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record), &refused);
  }
  // The result is clamped: in range 0..10, at 10 with delta +1, the position stays 10.
  if (!refused) SetPos32(m_pos + record.iDelta);
}

int CSpinButtonCtrl::ArrowAt(CPoint point) const {
  if (!m_hWnd) return 0;
  // Horizontal: the right half gives +1. Vertical: the top half gives +1. Example: 20 wide, x=10
  // gives +1.
  if (GetStyle() & UDS_HORZ) return point.x >= m_hWnd->width() / 2 ? 1 : -1;
  return point.y < m_hWnd->height() / 2 ? 1 : -1;
}

void CSpinButtonCtrl::StopRepeat() {
  KillTimer(kRepeatTimer);
  if (m_heldArrow) {
    m_heldArrow = 0;
    Invalidate(FALSE);
  }
}

void CSpinButtonCtrl::AlignToBuddy() {
  if (!m_buddy || !m_buddy->m_hWnd || !m_hWnd || !(GetStyle() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  QRect g = m_buddy->m_hWnd->geometry();
  // The control keeps its width but takes at most half the buddy and never less than 10. An
  // 80-wide buddy with a 16-wide control gives 16, and the buddy shrinks to 64.
  int w = std::max(10, std::min(m_hWnd->width(), g.width() / 2));
  if (GetStyle() & UDS_ALIGNRIGHT) {
    m_buddy->m_hWnd->setGeometry(g.x(), g.y(), g.width() - w, g.height());
    m_hWnd->setGeometry(g.x() + g.width() - w, g.y(), w, g.height());
  } else {
    m_buddy->m_hWnd->setGeometry(g.x() + w, g.y(), g.width() - w, g.height());
    m_hWnd->setGeometry(g.x(), g.y(), w, g.height());
  }
  // Raised above its siblings, the buddy among them.
  m_hWnd->raise();
}

void CSpinButtonCtrl::Paint() {
  CPaintDC dc(this);
  QPainter& p = dc.Painter();
  int w = m_hWnd->width(), h = m_hWnd->height();
  bool enabled = IsWindowEnabled();
  p.fillRect(0, 0, w, h, QColor(28, 31, 36));
  for (int half = 0; half < 2; ++half) {
    int arrow = half == 0 ? 1 : -1;
    // Half 0 is the +1 arrow: the right half when horizontal, the top half otherwise.
    QRect r = (GetStyle() & UDS_HORZ) ? QRect(half == 0 ? w / 2 : 0, 0, w / 2, h) : QRect(0, half * (h / 2), w, h / 2);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    bool held = m_heldArrow == arrow;
    face.setColorAt(0, held ? QColor(24, 26, 30) : QColor(70, 75, 84));
    face.setColorAt(1, held ? QColor(40, 43, 49) : QColor(46, 50, 57));
    p.fillRect(r.adjusted(1, 1, -1, -1), face);
    p.setPen(QColor(12, 13, 16));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QPointF c = QRectF(r).center();
    // The arrow is a quarter of the half's smaller side, at least 2 pixels.
    double s = std::max(2.0, std::min(r.width(), r.height()) / 4.0);
    QPainterPath tri;
    if (GetStyle() & UDS_HORZ) {
      double d = arrow > 0 ? s : -s;
      tri.moveTo(c.x() + d / 2, c.y());
      tri.lineTo(c.x() - d / 2, c.y() - s);
      tri.lineTo(c.x() - d / 2, c.y() + s);
    } else {
      double d = arrow > 0 ? -s : s;
      tri.moveTo(c.x(), c.y() + d / 2);
      tri.lineTo(c.x() - s, c.y() - d / 2);
      tri.lineTo(c.x() + s, c.y() - d / 2);
    }
    tri.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(tri, enabled ? QColor(0, 200, 235) : QColor(90, 95, 104));
    p.setRenderHint(QPainter::Antialiasing, false);
  }
}

LRESULT CSpinButtonCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case UDM_SETBUDDY: {
      CWnd* previous = m_buddy;
      // Resetting destroys the previous filter, so the old buddy stops stepping this control. A
      // new filter goes in only when the new buddy has a widget and UDS_ARROWKEYS is set.
      m_keyFilter.reset();
      m_buddy = reinterpret_cast<CWnd*>(wParam);
      if (m_buddy && m_buddy->m_hWnd && (GetStyle() & UDS_ARROWKEYS)) {
        if (!m_keyFilter) m_keyFilter = std::make_unique<BuddyKeyFilter>(this);
        m_buddy->m_hWnd->installEventFilter(m_keyFilter.get());
      }
      AlignToBuddy();
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(m_buddy);
    case UDM_SETRANGE32:
      m_lower = static_cast<int>(wParam);
      m_upper = static_cast<int>(lParam);
      // Re-clamps the current position into the new range.
      SetPos32(m_pos);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = m_lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = m_upper;
      return 0;
    case WM_LBUTTONDOWN: {
      int arrow = ArrowAt(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      if (!arrow || !IsWindowEnabled()) return 0;
      m_heldArrow = arrow;
      SetCapture();
      Invalidate(FALSE);
      Step(arrow);
      // The step above is the immediate one, and the timer brings the first repeat after
      // kFirstRepeatMs.
      SetTimer(kRepeatTimer, kFirstRepeatMs);
      return 0;
    }
    case WM_LBUTTONUP:
      if (m_heldArrow) {
        StopRepeat();
        if (GetCapture() == this) ReleaseCapture();
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Losing the capture ends the repeat even when no button release arrives.
      StopRepeat();
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer && m_heldArrow) {
        Step(m_heldArrow);
        // Set again with the shorter interval, so later repeats come every kRepeatMs.
        SetTimer(kRepeatTimer, kRepeatMs);
      }
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // Answered here so these never reach the default handling.
      return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
