#include "platform/ui/DisabledInputFilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/ui/CWnd.h"

void DisabledInputFilter::Install() {
  static QPointer<DisabledInputFilter> installed;
  if (installed || !qApp) return;
  installed = new DisabledInputFilter;
  installed->setParent(qApp);
  qApp->installEventFilter(installed);
}

bool DisabledInputFilter::InputBlockedAt(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (CWnd* wnd = CWnd::FromHandle(const_cast<QWidget*>(w)); wnd && !wnd->IsWindowEnabled()) return true;
    // A window owned by a disabled one is not disabled with it; a drop-down list is part of its box.
    if (w->isWindow() && w->windowType() != Qt::Popup) return false;
  }
  return false;
}

bool DisabledInputFilter::IsUserInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

bool DisabledInputFilter::IsDrag(const QEvent* event) {
  const QEvent::Type type = event->type();
  return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// Qt gives a widget the focus for a press or a turn of the wheel before the widget hears of it:
// such input is taken where the screen delivers it, at the top-level window, so that a click
// inside a disabled window moves no focus.
bool DisabledInputFilter::BlockedAtScreenWindow(QWindow* window, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Wheel) return false;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    const QPoint at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    QWidget* target = top->childAt(at);
    return InputBlockedAt(target ? target : top);
  }
  return false;
}

bool DisabledInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!IsUserInput(event)) return false;
  bool blocked = false;
  if (watched->isWidgetType()) blocked = InputBlockedAt(static_cast<QWidget*>(watched));
  else if (watched->isWindowType()) blocked = BlockedAtScreenWindow(static_cast<QWindow*>(watched), event);
  if (!blocked) return false;
  // A drag is refused, so the drop cursor says so; other input is accepted, so that Qt neither
  // offers it to the parents nor runs a shortcut for it.
  if (IsDrag(event)) event->ignore();
  else event->accept();
  return true;
}
