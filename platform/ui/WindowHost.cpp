#include "platform/ui/WindowHost.h"

#include "platform/ui/ControlColour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QWheelEvent>

#include "platform/ui/CWnd.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/FocusMark.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/InputState.h"
#include "platform/ui/PressInterruption.h"

QEvent::Type PostedMessagesEvent::Type() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

namespace {

// A dialog's close button becomes the IDCANCEL command. Enter and Escape are the dialog manager's
// (CDialog's pre-translation), so a dialog whose filter keeps them from it is never ended by them.
class DialogHost : public QtHost<QDialog> {
public:
  using QtHost<QDialog>::QtHost;
  void accept() override { Command(IDOK); }
  void reject() override { Command(IDCANCEL); }

protected:
  void keyPressEvent(QKeyEvent* e) override { e->ignore(); }

private:
  void Command(int id) {
    if (Wnd()) Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
    else id == IDOK ? QDialog::accept() : QDialog::reject();
  }
};

UINT KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  UINT flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

LPARAM PointParam(QPoint p) { return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())); }

void Notify(QWidget* w, UINT code) {
  if (CWnd* wnd = CWnd::FromHandle(w)) wnd->NotifyParent(code);
}

// The standard controls tell their parent of user actions with WM_COMMAND notifications.
void ConnectNotifications(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [w] {
      Notify(w, EN_UPDATE);
      Notify(w, EN_CHANGE);
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QObject::connect(combo, &QComboBox::activated, combo, [w] { Notify(w, CBN_SELCHANGE); });
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [w] { Notify(w, CBN_EDITCHANGE); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    QObject::connect(button, &QAbstractButton::clicked, button, [w, button] {
      CWnd* wnd = CWnd::FromHandle(w);
      DWORD type = wnd ? wnd->GetStyle() & BS_TYPEMASK : 0;
      // An automatic radio button checks itself and clears the others of its WS_GROUP group; a
      // manual check box or radio button only reports the click, and its owner sets its state.
      if (IsAutoRadioButton(wnd)) CheckRadioInGroup(wnd);
      else if (type == BS_CHECKBOX || type == BS_RADIOBUTTON) button->setChecked(!button->isChecked());
      Notify(w, BN_CLICKED);
    });
    // An owner-drawn button is drawn again as its pushed state changes.
    auto redraw = [w] {
      if (CWnd* wnd = CWnd::FromHandle(w); wnd && (wnd->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW) wnd->Invalidate(FALSE);
    };
    QObject::connect(button, &QAbstractButton::pressed, button, redraw);
    QObject::connect(button, &QAbstractButton::released, button, redraw);
  }
}

}  // namespace

QWidget* WindowHost::Create(const CString& className, DWORD style, QWidget* parent) {
  CString name = className;
  name.MakeUpper();
  QWidget* w = nullptr;
  if (name == "EDIT" || name == "SYSIPADDRESS32") {
    auto* edit = new QtHost<QLineEdit>(parent);
    if (name == "SYSIPADDRESS32") {
      static const QRegularExpression address(QStringLiteral("^(\\d{0,3}\\.){0,3}\\d{0,3}$"));
      edit->setValidator(new QRegularExpressionValidator(address, edit));
    }
    if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
    if (style & ES_READONLY) edit->setReadOnly(true);
    edit->setAlignment((style & ES_RIGHT) ? Qt::AlignRight | Qt::AlignVCenter
                       : (style & ES_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(true);
    w = edit;
  } else if (name == "BUTTON") {
    DWORD type = style & BS_TYPEMASK;
    if (type == BS_GROUPBOX) w = new QtHost<QGroupBox>(parent);
    else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) w = new QtHost<QCheckBox>(parent);
    else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
      auto* radio = new QtHost<QRadioButton>(parent);
      radio->setAutoExclusive(false);  // groups follow WS_GROUP, not the parent
      w = radio;
    }
    else {
      auto* button = new QtHost<QPushButton>(parent);
      button->setAutoDefault(false);
      w = button;
    }
    if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON) static_cast<QAbstractButton*>(w)->setCheckable(true);
    if (type == BS_CHECKBOX || type == BS_RADIOBUTTON) static_cast<QAbstractButton*>(w)->setCheckable(true);
  } else if (name == "STATIC") {
    auto* label = new QtHost<QLabel>(parent);
    label->setAlignment((style & 0x3) == SS_CENTER ? Qt::AlignHCenter | Qt::AlignTop
                        : (style & 0x3) == SS_RIGHT ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    if (style & SS_CENTERIMAGE) label->setAlignment((label->alignment() & ~Qt::AlignTop) | Qt::AlignVCenter);
    label->setWordWrap(!(style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS)));
    w = label;
  } else if (name == "COMBOBOX") {
    auto* combo = new QtHost<QComboBox>(parent);
    combo->setEditable((style & 0x3) == CBS_DROPDOWN || (style & 0x3) == CBS_SIMPLE);
    w = combo;
  } else if (name == "SYSLISTVIEW32") {
    auto* list = new QtHost<QTreeWidget>(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Printouts and exports read the columns in the order they were inserted; a column dragged to
    // a new place would make them differ from the screen.
    list->header()->setSectionsMovable(false);
    list->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    w = list;
  } else if (name == "DIALOG") {
    if (style & WS_CHILD) w = new QtHost<QWidget>(parent);
    else w = new DialogHost(parent);
  } else {
    // The up-down control, the progress bar and custom classes paint themselves.
    w = new QtHost<QWidget>(parent);
  }
  // A check box or radio button with BS_LEFTTEXT has its box on the right of its text.
  if (name == "BUTTON" && (style & BS_LEFTTEXT) && qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w))
    w->setLayoutDirection(Qt::RightToLeft);
  w->setMouseTracking(true);
  ConnectNotifications(w);
  return w;
}

void WindowHost::Destroyed() {
  if (m_wnd) m_wnd->DetachHost();
  m_wnd = nullptr;
}

bool WindowHost::Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, QEvent* event, bool deferBase,
                          bool* defaulted) {
  CWnd::CurrentMessage current{message, wParam, lParam, event, false, deferBase};
  CWnd::CurrentMessage* previous = wnd->m_current;
  wnd->m_current = &current;
  wnd->WindowProc(message, wParam, lParam);
  if (m_wnd == wnd) wnd->m_current = previous;
  if (defaulted) *defaulted = current.defaulted;
  return true;
}

bool WindowHost::HandlePaint(CWnd* wnd) {
  if (!wnd->m_backingValid || !wnd->m_backing || wnd->m_backing->Width() != m_self->width() ||
      wnd->m_backing->Height() != m_self->height())
    wnd->PaintNow();
  if (wnd->m_paintedByQt || !wnd->m_backing) {
    // The platform draws this control: in the colours its control-colour handler asks for.
    ApplyControlColours(wnd);
    return false;
  }
  QPainter painter(m_self);
  painter.drawImage(0, 0, wnd->m_backing->image);
  return true;
}

bool WindowHost::HandleMouse(CWnd* wnd, QEvent* event) {
  auto* e = static_cast<QMouseEvent*>(event);
  UINT flags = KeyFlags(e->buttons(), e->modifiers());
  LPARAM where = PointParam(e->position().toPoint());
  UINT message = 0;
  const UINT none = 0;
  bool left = e->button() == Qt::LeftButton, right = e->button() == Qt::RightButton;
  switch (event->type()) {
    case QEvent::MouseButtonPress: message = left ? UINT(WM_LBUTTONDOWN) : right ? UINT(WM_RBUTTONDOWN) : none; break;
    case QEvent::MouseButtonDblClick: message = left ? UINT(WM_LBUTTONDBLCLK) : right ? UINT(WM_RBUTTONDOWN) : none; break;
    case QEvent::MouseButtonRelease: message = left ? UINT(WM_LBUTTONUP) : right ? UINT(WM_RBUTTONUP) : none; break;
    default: message = WM_MOUSEMOVE; break;
  }
  if (!message) return false;
  InputState::NoteMouse(e->buttons());
  if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN) &&
      PressInterruption::TakeOvertaken(e)) {
    // A box took the mouse while Qt moved the focus for this press: its button is long up.
    event->accept();
    return true;
  }
  if (message == WM_MOUSEMOVE) {
    CursorTarget target(m_self);
    wnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd), MAKELPARAM(1, WM_MOUSEMOVE));
    if (m_wnd != wnd) return true;
  }
  return Dispatch(wnd, message, flags, where, event);
}

namespace {

constexpr char16_t kDeleteCharacter = 0x7F;

// The window and its ancestors may take the key before it is dispatched.
bool PreTranslated(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{wnd, message, wParam, lParam};
  for (QWidget* w = wnd->m_hWnd; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (CWnd* target = CWnd::FromHandle(w); target && target->PreTranslateMessage(&msg)) return true;
  return false;
}

}  // namespace

bool WindowHost::HandleKeyPress(CWnd* wnd, QEvent* event) {
  auto* e = static_cast<QKeyEvent*>(event);
  ShowKeyboardCues(m_self);
  UINT vk = InputState::VirtualKey(e->key());
  InputState::NoteKey(vk, true);
  if (vk && PreTranslated(wnd, WM_KEYDOWN, vk, 1)) return true;
  QString text = e->text();
  // Delete is a key without a character, whatever text X11 gives it (DEL): a window that filters
  // characters must not be able to swallow it.
  bool hasText = !text.isEmpty() && text.at(0) != QChar(kDeleteCharacter);
  WPARAM repeat = e->isAutoRepeat() ? 0x40000000 : 0;
  bool keyDefaulted = false, charDefaulted = true;
  if (vk) {
    Dispatch(wnd, WM_KEYDOWN, vk, 1 | static_cast<LPARAM>(repeat), event, true, &keyDefaulted);
    if (m_wnd != wnd) return true;
  } else {
    keyDefaulted = true;
  }
  if (hasText) {
    Dispatch(wnd, WM_CHAR, text.at(0).unicode(), 1, event, true, &charDefaulted);
    if (m_wnd != wnd) return true;
  }
  if (keyDefaulted && charDefaulted) PlatformKeyPress(e);
  // A key message goes to its window alone: Qt must not offer it to the parents again.
  e->accept();
  return true;
}

// The control's own handling of a key. Moving between controls (Tab, and the arrows on a button)
// is the dialog manager's work, which a window's pre-translation may have kept the key from.
void WindowHost::PlatformKeyPress(QKeyEvent* event) {
  int key = event->key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
    CallKeyPress(event);
    return;
  }
  bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (arrow && qobject_cast<QAbstractButton*>(m_self)) return;
  CallBase(event);
}

bool WindowHost::Translate(QEvent* event) {
  CWnd* wnd = m_wnd;
  if (!wnd) return false;
  QEvent::Type type = event->type();
  if (type == PostedMessagesEvent::Type()) {
    CWnd::DeliverPosted(m_self);
    return true;
  }
  switch (type) {
    case QEvent::Paint:
      return HandlePaint(wnd);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return HandleMouse(wnd, event);
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      int delta = e->angleDelta().y() ? e->angleDelta().y() : e->angleDelta().x();
      WPARAM wp = MAKEWPARAM(static_cast<WORD>(KeyFlags(e->buttons(), e->modifiers())),
                             static_cast<WORD>(static_cast<short>(delta)));
      return Dispatch(wnd, WM_MOUSEWHEEL, wp, PointParam(e->globalPosition().toPoint()), event);
    }
    case QEvent::KeyPress:
      return HandleKeyPress(wnd, event);
    case QEvent::KeyRelease: {
      auto* e = static_cast<QKeyEvent*>(event);
      UINT vk = InputState::VirtualKey(e->key());
      InputState::NoteKey(vk, false);
      if (!vk) return false;
      Dispatch(wnd, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001), event);
      event->accept();
      return true;
    }
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::PopupFocusReason) return false;
      if (reason == Qt::MouseFocusReason) HideKeyboardCues(m_self);
      return Dispatch(wnd, WM_SETFOCUS, 0, 0, event);
    }
    case QEvent::FocusOut: {
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
      CWnd* next = CWnd::FromHandle(QApplication::focusWidget());
      return Dispatch(wnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next == wnd ? nullptr : next), 0, event);
    }
    case QEvent::Leave:
      if (wnd->m_trackLeave) {
        wnd->m_trackLeave = false;
        wnd->SendMessage(WM_MOUSELEAVE);
      }
      return false;
    case QEvent::Resize:
      wnd->m_backingValid = false;
      wnd->m_eraseNeeded = true;
      Dispatch(wnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(m_self->width()), static_cast<WORD>(m_self->height())),
               event);
      return true;
    case QEvent::Hide:
      if (CWnd::GetCapture() == wnd) CWnd::ReleaseCapture();
      return false;
    case QEvent::EnabledChange:
      wnd->m_backingValid = false;
      m_self->update();
      return false;
    case QEvent::Close: {
      bool defaulted = false;
      Dispatch(wnd, WM_CLOSE, 0, 0, event, false, &defaulted);
      if (!defaulted) event->ignore();
      return true;
    }
    default:
      return false;
  }
}
