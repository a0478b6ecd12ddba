/*
 * Runs the window model on Qt: each CWnd binds through a WindowHost to a QWidget and takes
 * messages on the user-interface thread. A sent message goes through WindowProc to the message-map
 * chain, then to the virtual On handlers, and last to DefWindowProc. DefWindowProc either hands
 * the current Qt event back to the host or does the fallback work itself. Posted messages are
 * queued under m_postLock from any thread and drained by DeliverPosted when a PostedMessagesEvent
 * arrives; "latest" posts collapse to their newest values. Painting goes into a backing image
 * surface that PaintNow refills when it is stale. Mouse capture is shared process-wide in
 * g_capture.
 */
#include "platform/ui/CWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "platform/core/AppName.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Mnemonics.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DisabledInputFilter.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/InputState.h"
#include "platform/ui/PressInterruption.h"
#include "platform/ui/UiPlatform.h"
#include "platform/ui/WindowHost.h"

namespace {

// Only one window in the process holds capture. The destructor and DetachHost clear it when the
// holder is their own window.
CWnd* g_capture = nullptr;

// This is false before the QApplication exists, so SendMessage refuses every message until the UI
// layer has started.
bool OnUiThread() { return qApp && QThread::currentThread() == qApp->thread(); }

// A top-level window the user may not resize still moves and resizes when the program asks.
void PlaceWidget(QWidget* widget, const QRect& geometry) {
  // A fixed-size window (minimum equals maximum) would refuse a new size, so it is refixed at the
  // target size first and stays fixed.
  if (widget->isWindow() && widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(geometry.size());
  widget->setGeometry(geometry);
}

int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  // The 64-bit product cannot overflow, and rounding is half away from zero. For example, 5*6/4 =
  // 7.5 gives (30+2)/4 = 8, and -5 gives (-30-2)/4 = -8.
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The selection of an edit: 0 to -1 selects the whole text, a negative start selects nothing.
void SelectLineText(QLineEdit* edit, int start, int end) {
  // Otherwise the length is end - start: start 2, end 5 selects three characters.
  if (start == 0 && end == -1) edit->selectAll();
  else if (start < 0) edit->deselect();
  else edit->setSelection(start, end - start);
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // Timers are stopped first so that no timeout lambda capturing this runs on a half-destroyed
  // object.
  for (auto& entry : m_timers) entry.second->stop();
  m_timers.clear();
  m_latestIntervals.clear();
  if (g_capture == this) g_capture = nullptr;
  if (m_host) {
    if (m_ownsWidget) {
      // Saved first because DetachHost sets m_hWnd to null.
      QWidget* widget = m_hWnd;
      m_host->Bind(nullptr);
      DetachHost();
      delete widget;
    } else {
      m_host->Bind(nullptr);
      DetachHost();
    }
  }
}

// Gives null for a widget with no host, or whose host is unbound.
CWnd* CWnd::FromHandle(HWND widget) {
  WindowHost* host = WindowHost::From(widget);
  return host ? host->Wnd() : nullptr;
}

const MessageMap* CWnd::GetThisMessageMap() {
  // A null base ends FindMapEntry's walk at CWnd.
  static const MessageMap map{nullptr, {}};
  return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

void CWnd::Attach(WindowHost* host) {
  // The lock is held because PostMessage reads m_hWnd from other threads.
  std::lock_guard lock(m_postLock);
  m_host = host;
  m_hWnd = host->Widget();
  host->Bind(this);
}

void CWnd::DetachHost() {
  {
    // Posts still pending when the window is detached are dropped and never delivered.
    std::lock_guard lock(m_postLock);
    m_host = nullptr;
    m_hWnd = nullptr;
    m_posted.Clear();
    m_latestPosts.clear();
  }
  for (auto& entry : m_timers) entry.second->stop();
  m_timers.clear();
  m_latestIntervals.clear();
  if (g_capture == this) g_capture = nullptr;
  // With m_current cleared, Default returns 0 until the next sent message, and SendMessage does
  // not restore a frame over it.
  m_current = nullptr;
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const CRect& rect, CWnd* parent,
                  UINT id) {
  EnsureUiApplication();
  DisabledInputFilter::Install();
  PressInterruption::Install();
  // The filters are installed even when Create then fails because a window already exists.
  if (m_hWnd) return FALSE;
  QWidget* parentWidget = parent ? parent->m_hWnd : nullptr;
  QWidget* widget = WindowHost::Create(className, style, parentWidget);
  m_className = className;
  m_style = style;
  m_id = static_cast<int>(id);
  // Attach runs before WM_CREATE, and the geometry and text are set before it too. OnCreate can
  // therefore use m_hWnd and read its text, as CStatic does for its resource id.
  Attach(WindowHost::From(widget));
  m_ownsWidget = true;
  widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  ShowOwnEnabledState();
  if (windowName && *windowName) SetWindowText(windowName);
  SendMessage(WM_CREATE);
  // A child is hidden explicitly when WS_VISIBLE is clear. A top-level window without it is left
  // untouched, since Qt top-level widgets start hidden.
  if (parentWidget || (style & WS_VISIBLE)) widget->setVisible((style & WS_VISIBLE) != 0);
  return TRUE;
}

BOOL CWnd::SubclassWindow(HWND widget) {
  WindowHost* host = WindowHost::From(widget);
  if (!host || m_hWnd) return FALSE;
  // The previous object hands over its id, styles, class, text and font, then loses its window.
  // With m_host null, its destructor no longer deletes the widget.
  if (CWnd* previous = host->Wnd()) {
    m_id = previous->m_id;
    m_style = previous->m_style;
    m_exStyle = previous->m_exStyle;
    m_className = previous->m_className;
    m_text = previous->m_text;
    m_font = previous->m_font;
    previous->DetachHost();
  }
  Attach(host);
  // Not owning the widget means this object's destruction or DestroyWindow leaves it alive;
  // DestroyWindow only hides it.
  m_ownsWidget = false;
  PreSubclassWindow();
  // The backing is marked stale so the widget repaints through the new object's handlers.
  m_backingValid = false;
  widget->update();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  // Gives FALSE when there is no parent or no direct child with that id.
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  HWND widget = m_hWnd;
  // The widget stays alive and unbound; the caller gets it back.
  if (m_host) m_host->Bind(nullptr);
  DetachHost();
  return widget;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // Children hear WM_DESTROY before their parent's window goes.
  for (QWidget* child : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (CWnd* wnd = FromHandle(child)) wnd->SendMessage(WM_DESTROY);
  // Only direct children hear WM_DESTROY here, before this window does.
  SendMessage(WM_DESTROY);
  QWidget* widget = m_hWnd;
  bool owns = m_ownsWidget;
  if (m_host) m_host->Bind(nullptr);
  DetachHost();
  // Deleting an owned widget also deletes its Qt children.
  if (owns) delete widget;
  else widget->hide();
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!OnUiThread()) {
    std::fprintf(stderr, "SendMessage(0x%x) refused off the user-interface thread\n", message);
    // Nothing runs and 0 comes back; other threads must use PostMessage.
    return 0;
  }
  CurrentMessage current{message, wParam, lParam, nullptr, false, false};
  CurrentMessage* previous = m_current;
  // Nested sends keep a stack through previous. The frame lives on this call's stack, so m_current
  // must not point to it after the return.
  m_current = &current;
  LRESULT result = WindowProc(message, wParam, lParam);
  // If a handler detached the window, m_current is already null and stays null.
  if (m_current == &current) m_current = previous;
  return result;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard lock(m_postLock);
  if (!m_hWnd) return FALSE;
  // A position posted before this message must not arrive after it: the end of a transfer finds
  // its bar at the end.
  for (auto& [latestMessage, latest] : m_latestPosts)
    if (latest->QueueBeforeLaterPost()) QueuePosted({latestMessage, 0, 0, latest});
  QueuePosted({message, wParam, lParam, nullptr});
  return TRUE;
}

BOOL CWnd::PostLatestMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard lock(m_postLock);
  if (!m_hWnd) return FALSE;
  // There is one LatestPost per message id, made on first use and reused after.
  std::shared_ptr<LatestPost>& latest = m_latestPosts[message];
  if (!latest) latest = std::make_shared<LatestPost>();
  // An entry is queued only when Store says so. Otherwise the new values wait in the LatestPost,
  // so repeated posts collapse into one delivery with the last values.
  if (latest->Store(wParam, lParam)) QueuePosted({message, 0, 0, latest});
  return TRUE;
}

void CWnd::QueuePosted(PostedMessageQueue::Entry entry) {
  // A wake is posted only when Push asks for one, so many posts can share one event.
  if (m_posted.Push(std::move(entry))) WakeForPosted();
}

// Qt's postEvent may be called from any thread and takes ownership of the event. Every caller in
// this file holds m_postLock, which keeps m_hWnd steady.
void CWnd::WakeForPosted() { QCoreApplication::postEvent(m_hWnd, new PostedMessagesEvent); }

bool CWnd::TakePosted(PostedMessageQueue::Entry& entry) {
  std::lock_guard lock(m_postLock);
  bool wakeAgain = false;
  if (!m_hWnd || !m_posted.Take(entry, wakeAgain)) return false;
  // When Take reports wakeAgain, another event is posted before this entry is handed out.
  if (wakeAgain) WakeForPosted();
  return true;
}

void CWnd::DeliverPosted(HWND widget) {
  const QPointer<QWidget> alive(widget);
  if (CWnd* wnd = FromHandle(widget)) {
    std::lock_guard lock(wnd->m_postLock);
    // WakeArrived runs under the same lock the posting threads use.
    wnd->m_posted.WakeArrived();
  }
  for (;;) {
    // A handler may have destroyed the window, or its widget.
    CWnd* wnd = alive ? FromHandle(alive) : nullptr;
    PostedMessageQueue::Entry entry;
    if (!wnd || !wnd->TakePosted(entry)) return;
    if (entry.latest) wnd->DeliverLatest(entry.message, *entry.latest);
    else wnd->WindowProc(entry.message, entry.wParam, entry.lParam);
  }
}

void CWnd::DeliverLatest(UINT message, LatestPost& latest) {
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // Nothing is delivered when TakeQueued has no values.
  if (!latest.TakeQueued(wParam, lParam)) return;
  std::unique_ptr<QTimer>& interval = m_latestIntervals[message];
  if (!interval) {
    interval = std::make_unique<QTimer>();
    interval->setSingleShot(true);
    // The timer is the connection's context, so the lambda dies with the timer when
    // m_latestIntervals drops it.
    QObject::connect(interval.get(), &QTimer::timeout, interval.get(), [this, message] { EndLatestInterval(message); });
  }
  // Each delivery restarts the single-shot interval before the handler runs.
  interval->start(LatestPost::kIntervalMs);
  WindowProc(message, wParam, lParam);
}

void CWnd::EndLatestInterval(UINT message) {
  std::shared_ptr<LatestPost> latest;
  {
    std::lock_guard lock(m_postLock);
    auto it = m_latestPosts.find(message);
    if (it == m_latestPosts.end()) return;
    // The shared_ptr is copied, so the LatestPost outlives the lock even if the map entry is
    // replaced.
    latest = it->second;
  }
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  if (!latest->TakeAtIntervalEnd(wParam, lParam)) return;
  // The timer exists, because this runs only from its own timeout.
  m_latestIntervals[message]->start(LatestPost::kIntervalMs);
  WindowProc(message, wParam, lParam);
}

BOOL CWnd::FindMapEntry(MapEntryKind kind, UINT message, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The walk goes from the most derived map out through each base. Inside a map, entries are tried
  // in order, and a handler that returns false lets the search go on.
  for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry& entry : map->entries) {
      if (entry.kind != kind) continue;
      if (kind == MapEntryKind::RegisteredMessage) {
        // A registered message's id is known only at run time, so it is read through the entry's
        // pointer.
        if (!entry.registered || *entry.registered != message) continue;
      } else if (entry.message != message) {
        continue;
      }
      // The id range is inclusive: an entry for 100 to 105 takes id 103. Reflected kinds skip this
      // test.
      if ((kind == MapEntryKind::Command || kind == MapEntryKind::Notify) && (id < entry.idFirst || id > entry.idLast))
        continue;
      if (entry.handler(*this, wParam, lParam, result)) return TRUE;
    }
  }
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (FindMapEntry(MapEntryKind::Message, message, 0, wParam, lParam, result)) return result;
  if (FindMapEntry(MapEntryKind::RegisteredMessage, message, 0, wParam, lParam, result)) return result;
  return DispatchStandard(message, wParam, lParam);
}

LRESULT CWnd::DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam) {
  // The point and flags are decoded for every message but read only by the mouse, key and size
  // cases.
  CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return 0;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return 0;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return 0;
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return 0;
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), point);
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_MOUSEHOVER: OnMouseHover(flags, point); return 0;
    case WM_SETCURSOR: return OnSetCursor(reinterpret_cast<CWnd*>(wParam), LOWORD(lParam), HIWORD(lParam));
    case WM_KEYDOWN: OnKeyDown(flags, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_KEYUP: OnKeyUp(flags, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_CHAR: OnChar(flags, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<CWnd*>(lParam)); return 0;
    case WM_SIZE: OnSize(flags, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    // This is TRUE whatever the handler did.
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); return TRUE;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;
    case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    // An unhandled command falls to DefWindowProc, which answers 0 unless it hands a Qt event to
    // the host.
    case WM_COMMAND: return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
      LRESULT result = 0;
      return OnNotify(wParam, lParam, &result) ? result : DefWindowProc(message, wParam, lParam);
    }
    default: return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT CWnd::Default() {
  // Outside any sent message there is nothing to repeat, so Default gives 0.
  if (!m_current) return 0;
  return DefWindowProc(m_current->message, m_current->wParam, m_current->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the first default call for the message now being sent can hand its Qt event to the host's
  // base handling. Later calls, and calls for other messages, use the switch below.
  if (m_current && m_current->message == message && !m_current->defaulted) {
    m_current->defaulted = true;
    if (m_current->event && m_host && !m_current->deferBase) {
      m_host->CallBase(m_current->event);
      return 0;
    }
  }
  switch (message) {
    case WM_PAINT:
      // This records that Qt drew the widget itself, so GetBackingPixel grabs the widget rather
      // than reading the backing.
      m_paintedByQt = true;
      return 0;
    case WM_SYSCOMMAND:
      CarryOutSystemCommand(static_cast<UINT>(wParam));
      return 0;
    case WM_ERASEBKGND: {
      auto* dc = reinterpret_cast<CDC*>(wParam);
      if (dc) {
        CRect box;
        dc->GetClipBox(&box);
        // The box is filled with the button-face colour; wParam carries the CDC that PaintNow
        // passes.
        dc->FillSolidRect(box, GetSysColor(COLOR_BTNFACE));
      }
      return TRUE;
    }
    case WM_SETTEXT: {
      if (!m_hWnd) return FALSE;
      // The text comes from m_text, not lParam; SetWindowText updates m_text before it sends the
      // message.
      QString text = QString::fromUtf8(m_text.GetString());
      if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) {
        edit->setText(text);  // also clears the user's modified state
      } else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) {
        // Buttons, labels and group titles get KeepLiteralAmpersands; edits, combos and window
        // titles get the text as it is.
        button->setText(KeepLiteralAmpersands(text));
      } else if (auto* label = qobject_cast<QLabel*>(m_hWnd)) {
        label->setText(KeepLiteralAmpersands(text));
      } else if (auto* group = qobject_cast<QGroupBox*>(m_hWnd)) {
        group->setTitle(KeepLiteralAmpersands(text));
      } else if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) {
        // A combo that is not editable ignores the text.
        if (combo->isEditable()) combo->setEditText(text);
      } else if (m_hWnd->isWindow()) {
        m_hWnd->setWindowTitle(text);
      }
      m_backingValid = false;
      m_hWnd->update();
      return TRUE;
    }
    case WM_GETDLGCODE:
      // The answer comes from StandardDialogCode for this window.
      return StandardDialogCode(this);
    case EM_SETSEL:
      if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd))
        SelectLineText(edit, static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Standard handlers: the platform's handling.

int CWnd::OnCreate() { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
// A second press within the double-click interval is still a press: a window without a
// double-click handler of its own gets it as one, through its message map, and the platform's
// own handling of the double click stays with the press's default.
void CWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  // The WORD casts keep negative coordinates as low words that GET_X_LPARAM reads back signed: -3
  // becomes 0xFFFD and then -3. m_current still names the double click, so a Default inside the
  // press handler repeats the double click to DefWindowProc.
  WindowProc(WM_LBUTTONDOWN, flags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }

namespace {

// The child window that lParam names, if it is one of wnd's children (never dereferenced before).
CWnd* ChildFromParam(const CWnd* wnd, LPARAM lParam) {
  if (!lParam || !wnd->m_hWnd) return nullptr;
  // Only direct children are compared, by the value of their CWnd pointer; a zero lParam finds
  // none.
  for (QWidget* child : wnd->m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    CWnd* c = CWnd::FromHandle(child);
    if (c && reinterpret_cast<LPARAM>(c) == lParam) return c;
  }
  return nullptr;
}

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (CWnd* child = ChildFromParam(this, lParam))
    if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return TRUE;
  // The notification code serves as the message and the control id as the id. NotifyParent from id
  // 1001 packs MAKEWPARAM(1001, code), so an entry must cover 1001 and name that code.
  return FindMapEntry(MapEntryKind::Command, HIWORD(wParam), LOWORD(wParam), wParam, lParam, result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  // hwndFrom is compared with child CWnd pointers, so reflection finds a child only when hwndFrom
  // holds that child's CWnd pointer.
  if (CWnd* child = ChildFromParam(this, reinterpret_cast<LPARAM>(header->hwndFrom)))
    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  return FindMapEntry(MapEntryKind::Notify, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, *result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND)
    return FindMapEntry(MapEntryKind::CommandReflect, HIWORD(wParam), 0, wParam, lParam, *result);
  if (message == WM_NOTIFY)
    return FindMapEntry(MapEntryKind::NotifyReflect, reinterpret_cast<NMHDR*>(lParam)->code, 0, wParam, lParam, *result);
  return FALSE;
}

void CWnd::NotifyParent(UINT code) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                        reinterpret_cast<LPARAM>(this));
}

int CWnd::MessageBox(const CString& text, const char* caption, UINT type) {
  // With no caption given, the box is titled with the application name.
  MessageBoxRequest request{this, text, caption ? CString(caption) : AfxGetAppName(), type};
  return GetMessageSink()->ShowMessageBox(request);
}

// ---------------------------------------------------------------------------------------------
// Relations, text, geometry, state

CWnd* CWnd::GetParent() const {
  if (!m_hWnd) return nullptr;
  // A top-level window reports its owner; a child reports the CWnd bound to its parent widget, or
  // null if that widget is unbound.
  if (m_hWnd->isWindow()) return m_owner;
  return FromHandle(m_hWnd->parentWidget());
}

CWnd* CWnd::GetDlgItem(int id) const {
  if (!m_hWnd) return nullptr;
  // Only direct children are searched; with duplicate ids, the first in Qt's child order wins.
  for (QWidget* child : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    CWnd* wnd = FromHandle(child);
    if (wnd && wnd->m_id == id) return wnd;
  }
  return nullptr;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD before = m_style;
  m_style = (m_style & ~remove) | add;
  // The enabled look is refreshed only when WS_DISABLED actually changed.
  if ((m_style ^ before) & WS_DISABLED) ShowOwnEnabledState();
  if (m_style != before) Invalidate(FALSE);
  // The third argument is ignored; TRUE means the style changed and a repaint without erase was
  // requested.
  return m_style != before;
}

void CWnd::SetWindowText(const CString& text) {
  m_text = text;
  SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_text.GetString()));
}

CString CWnd::GetWindowText() const {
  if (m_hWnd) {
    // Edits and combos report the widget's current text; others report the stored text.
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) return CString(edit->text().toUtf8().toStdString());
    if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) return CString(combo->currentText().toUtf8().toStdString());
  }
  return m_text;
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  m_font = font;
  // The pointer is kept even without a widget, so SubclassWindow can pass it on.
  if (m_hWnd && font) m_hWnd->setFont(font->GetQFont());
  if (redraw) Invalidate();
}

void CWnd::GetClientRect(CRect* rect) const {
  if (!rect) return;
  *rect = m_hWnd ? CRect(0, 0, m_hWnd->width(), m_hWnd->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* rect) const {
  // Without a widget the rectangle is left unchanged.
  if (!rect || !m_hWnd) return;
  QPoint origin = m_hWnd->mapToGlobal(QPoint(0, 0));
  *rect = CRect(origin.x(), origin.y(), origin.x() + m_hWnd->width(), origin.y() + m_hWnd->height());
}

void CWnd::ScreenToClient(CPoint* point) const {
  if (!point || !m_hWnd) return;
  QPoint p = m_hWnd->mapFromGlobal(QPoint(point->x, point->y));
  *point = {p.x(), p.y()};
}

void CWnd::ScreenToClient(CRect* rect) const {
  if (!rect) return;
  // Both corners are converted separately, so the size is kept under a plain translation.
  CPoint tl = rect->TopLeft(), br = rect->BottomRight();
  ScreenToClient(&tl);
  ScreenToClient(&br);
  *rect = CRect(tl.x, tl.y, br.x, br.y);
}

void CWnd::ClientToScreen(CPoint* point) const {
  if (!point || !m_hWnd) return;
  QPoint p = m_hWnd->mapToGlobal(QPoint(point->x, point->y));
  *point = {p.x(), p.y()};
}

void CWnd::ClientToScreen(CRect* rect) const {
  if (!rect) return;
  CPoint tl = rect->TopLeft(), br = rect->BottomRight();
  ClientToScreen(&tl);
  ClientToScreen(&br);
  *rect = CRect(tl.x, tl.y, br.x, br.y);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  if (!m_hWnd) return;
  // The top-level fixed-size rule in PlaceWidget applies here too.
  PlaceWidget(m_hWnd, QRect(x, y, width, height));
  if (repaint) Invalidate();
}

// The z-order window and every flag except SWP_NOMOVE and SWP_NOSIZE are ignored; the widget is
// placed only when its geometry changes.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  QRect g = m_hWnd->geometry();
  if (!(flags & SWP_NOMOVE)) g.moveTo(x, y);
  if (!(flags & SWP_NOSIZE)) g.setSize(QSize(cx, cy));
  if (g != m_hWnd->geometry()) PlaceWidget(m_hWnd, g);
  return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
  if (!m_hWnd) return FALSE;
  BOOL wasVisible = m_hWnd->isVisible();
  // Any command other than SW_HIDE shows the window; the previous visibility is returned.
  m_hWnd->setVisible(command != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->isVisible(); }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  const BOOL wasDisabled = !IsWindowEnabled();
  // The style bit holds the enabled state, and IsWindowEnabled reads it; Qt's state follows it
  // through ShowOwnEnabledState.
  if (enable) m_style &= ~WS_DISABLED;
  else m_style |= WS_DISABLED;
  // A disabled window hears no release: a press inside it ends now.
  if (!enable && g_capture && g_capture->m_hWnd && (g_capture == this || m_hWnd->isAncestorOf(g_capture->m_hWnd)))
    InterruptPress();
  if (wasDisabled != !enable) {
    ShowOwnEnabledState();
    Invalidate(FALSE);
  }
  // It returns whether the window was disabled before the call.
  return wasDisabled;
}

// A window without a widget counts as disabled.
BOOL CWnd::IsWindowEnabled() const { return m_hWnd && !(m_style & WS_DISABLED); }

// Qt would disable and grey every window inside a disabled one: Qt's state is given only to a
// window that holds none, which Qt then draws disabled and keeps input and focus from. A window
// that holds others keeps Qt's enabled state, and DisabledInputFilter keeps the input from it.
void CWnd::ShowOwnEnabledState() {
  if (!m_hWnd) return;
  m_hWnd->setEnabled(IsWindowEnabled() || HoldsWindows());
}

bool CWnd::HoldsWindows() const {
  // The class name is compared without case.
  if (m_className.CompareNoCase("DIALOG") == 0) return true;  // its controls come after it
  // Only direct children bound to a CWnd count.
  for (QWidget* child : m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (FromHandle(child)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Painting

void CWnd::EnsureBacking() {
  // A widget of zero size still gets a 1x1 surface.
  int w = m_hWnd ? std::max(1, m_hWnd->width()) : 1;
  int h = m_hWnd ? std::max(1, m_hWnd->height()) : 1;
  // A new size replaces the surface, fills it with button face and asks for a full erase on the
  // next paint.
  if (!m_backing || m_backing->Width() != w || m_backing->Height() != h) {
    m_backing = std::make_unique<CImageSurface>(w, h);
    m_backing->image.fill(ToQColor(GetSysColor(COLOR_BTNFACE)));
    m_backingValid = false;
    m_eraseNeeded = true;
  }
}

void CWnd::PaintNow() {
  if (!m_hWnd) return;
  EnsureBacking();
  // Reset before painting; only DefWindowProc's own WM_PAINT case sets it again.
  m_paintedByQt = false;
  if (m_eraseNeeded) {
    m_eraseNeeded = false;
    CDC dc;
    dc.AttachSurface(m_backing.get());
    // The erase goes into the backing through a CDC attached to it, before WM_PAINT draws on top.
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
  }
  SendMessage(WM_PAINT);
  // The backing counts as current until Invalidate, SetWindowText, SubclassWindow or a resize
  // marks it stale.
  m_backingValid = true;
}

void CWnd::ShowBacking() {
  // This only schedules a Qt repaint of what is already in the backing.
  if (m_hWnd) m_hWnd->update();
}

void CWnd::Invalidate(BOOL erase) {
  m_backingValid = false;
  // An erase is requested only when asked for; a plain repaint draws over the old contents.
  if (erase) m_eraseNeeded = true;
  if (m_hWnd) m_hWnd->update();
}

// The rectangle is ignored and the whole window is repainted.
void CWnd::InvalidateRect(const CRect*, BOOL erase) { Invalidate(erase); }

void CWnd::UpdateWindow() {
  if (!m_hWnd) return;
  // The backing is refilled synchronously when it is stale or its size no longer matches the
  // widget.
  if (!m_backingValid || !m_backing || m_backing->Width() != m_hWnd->width() || m_backing->Height() != m_hWnd->height())
    PaintNow();
  m_hWnd->update();
}

CImageSurface* CWnd::GetBackingSurface() {
  // The surface is brought up to date first; it belongs to the window and is replaced on a resize.
  UpdateWindow();
  return m_backing.get();
}

COLORREF CWnd::GetBackingPixel(int x, int y) {
  UpdateWindow();
  // It returns 0xFFFFFFFF without a widget or for a point outside the image.
  if (!m_hWnd) return 0xFFFFFFFF;
  if (m_paintedByQt) {
    // Qt drew this window, so the backing may not hold its pixels, and the widget is grabbed
    // instead.
    QImage image = m_hWnd->grab().toImage();
    return image.valid(x, y) ? FromQRgb(image.pixel(x, y)) : 0xFFFFFFFF;
  }
  return m_backing && m_backing->image.valid(x, y) ? FromQRgb(m_backing->image.pixel(x, y)) : 0xFFFFFFFF;
}

BOOL CWnd::SaveSnapshot(const CString& path) {
  if (!m_hWnd) return FALSE;
  // Gives FALSE when there is no widget or the PNG cannot be written.
  return m_hWnd->grab().save(QString::fromUtf8(path.GetString()), "PNG");
}

// ---------------------------------------------------------------------------------------------
// The frame: icons, system menu, shape and opacity

void CWnd::CarryOutSystemCommand(UINT command) {
  if (!m_hWnd) return;
  // SC_CLOSE with any of the low four bits set is still treated as SC_CLOSE.
  switch (command & 0xFFF0) {  // the low four bits are the system's own
    case SC_CLOSE: SendMessage(WM_CLOSE); break;
    case SC_MINIMIZE: m_hWnd->showMinimized(); break;
    case SC_MAXIMIZE: m_hWnd->showMaximized(); break;
    case SC_RESTORE: m_hWnd->showNormal(); break;
    default: break;
  }
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  HICON& slot = m_icons[bigIcon ? ICON_BIG : ICON_SMALL];
  // Stored even without a widget; the previous icon in that slot is returned.
  HICON previous = std::exchange(slot, icon);
  if (m_hWnd) {
    QIcon shown;
    // The window icon is rebuilt from both slots each time, so each size stays until it is
    // replaced or cleared.
    for (HICON each : m_icons)
      if (each && !each->picture.isNull()) shown.addPixmap(QPixmap::fromImage(each->picture));
    m_hWnd->setWindowIcon(shown);
  }
  return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const { return m_icons[bigIcon ? ICON_BIG : ICON_SMALL]; }

CMenu* CWnd::GetSystemMenu(BOOL revert) {
  if (!m_hWnd) return nullptr;
  // It is built once, on the first call, together with its Alt+Space shortcut on the top-level
  // window.
  if (!m_systemMenu) {
    m_systemMenu = std::make_unique<CMenu>();
    m_systemMenu->ResetToSystemMenu();
    // Alt+Space opens it, as the desktop's own menu key would.
    QWidget* top = m_hWnd->window();
    auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), top);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, top, [top] {
      // The window is looked up when the key is pressed, so the menu shown is the one of the CWnd
      // bound to the top-level widget at that moment.
      CWnd* wnd = FromHandle(top);
      if (wnd && wnd->m_systemMenu) wnd->m_systemMenu->Popup(wnd, WM_SYSCOMMAND);
    });
  } else if (revert) {
    m_systemMenu->ResetToSystemMenu();
  }
  // A reverting call returns null, even the first one, which still builds the menu.
  return revert ? nullptr : m_systemMenu.get();
}

int CWnd::SetWindowRgn(const CRgn* region, BOOL redraw) {
  if (!m_hWnd) return 0;
  // A null or empty region clears the mask, so the whole widget shows again.
  if (region && region->Region()) m_hWnd->setMask(*region->Region());
  else m_hWnd->clearMask();
  if (redraw) {
    Invalidate();
    // The parent repaints as well, because the area the mask left uncovered has changed.
    if (QWidget* parent = m_hWnd->parentWidget()) parent->update();
  }
  return 1;
}

int CWnd::GetWindowRgn(CRgn* region) const {
  // A window without a mask reports RGN_ERROR; otherwise the kind comes from the region's box.
  if (!region || !m_hWnd || m_hWnd->mask().isEmpty()) return RGN_ERROR;
  region->SetRegion(m_hWnd->mask());
  CRect box;
  return region->GetRgnBox(&box);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  DWORD before = m_exStyle;
  m_exStyle = (m_exStyle & ~remove) | add;
  // A window that stops being layered is opaque again.
  if ((before & WS_EX_LAYERED) && !(m_exStyle & WS_EX_LAYERED) && m_hWnd) {
    m_layeredAlpha = 255;
    m_layeredFlags = 0;
    m_hWnd->setWindowOpacity(1.0);
  }
  return m_exStyle != before;
}

BOOL CWnd::SetLayeredWindowAttributes(COLORREF, BYTE alpha, DWORD flags) {
  // Only layered top-level windows take part, and colour keys are refused.
  if (!m_hWnd || !m_hWnd->isWindow() || !(m_exStyle & WS_EX_LAYERED) || (flags & LWA_COLORKEY)) return FALSE;
  m_layeredFlags = flags & LWA_ALPHA;
  // Without LWA_ALPHA the window turns opaque; alpha 128 gives an opacity of about 0.502.
  m_layeredAlpha = m_layeredFlags ? alpha : 255;
  m_hWnd->setWindowOpacity(m_layeredAlpha / 255.0);
  return TRUE;
}

BOOL CWnd::GetLayeredWindowAttributes(COLORREF* key, BYTE* alpha, DWORD* flags) const {
  if (!m_hWnd || !(m_exStyle & WS_EX_LAYERED)) return FALSE;
  // No colour key is ever stored, so it reads as 0.
  if (key) *key = 0;
  if (alpha) *alpha = m_layeredAlpha;
  if (flags) *flags = m_layeredFlags;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Timers, focus, capture

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
  if (!m_hWnd) return 0;
  // Setting an existing id reuses its QTimer and restarts it with the new interval; a QTimer
  // repeats unless made single-shot.
  auto& timer = m_timers[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    // The timer is the connection's context, so the lambda dies with the timer.
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [this, id] { SendMessage(WM_TIMER, id); });
  }
  timer->start(static_cast<int>(elapse));
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  auto it = m_timers.find(id);
  // An unknown id gives FALSE.
  if (it == m_timers.end()) return FALSE;
  it->second->stop();
  // The timer may be the one whose signal is running: let Qt delete it afterwards.
  it->second.release()->deleteLater();
  m_timers.erase(it);
  return TRUE;
}

CWnd* CWnd::SetFocus() {
  // The previous focus is reported as the CWnd bound to the focused widget, or null.
  CWnd* previous = GetFocus();
  if (m_hWnd) m_hWnd->setFocus(Qt::OtherFocusReason);
  return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(QApplication::focusWidget()); }

void CWnd::SetActiveWindow() {
  if (!m_hWnd) return;
  QWidget* top = m_hWnd->window();
  // Both calls are made so the top-level window ends up active.
  top->activateWindow();
  QApplication::setActiveWindow(top);
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = g_capture;
  // Setting capture on the window that holds it sends nothing.
  if (previous == this) return previous;
  g_capture = this;
  // The previous holder is told, with the new holder in lParam.
  if (previous) previous->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(this));
  return previous;
}

CWnd* CWnd::GetCapture() { return g_capture; }

BOOL CWnd::ReleaseCapture() {
  CWnd* previous = g_capture;
  g_capture = nullptr;
  // Always TRUE, even when nothing held capture; the former holder gets lParam 0.
  if (previous) previous->SendMessage(WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

void CWnd::InterruptPress() {
  // The press is noted as interrupted before capture is released, which sends WM_CAPTURECHANGED.
  PressInterruption::NoteMouseTaken();
  ReleaseCapture();
}

BOOL CWnd::TrackMouseEvent(DWORD flags, DWORD) {
  // Only TME_LEAVE is recorded; the hover time and other flags are ignored.
  if (flags & TME_LEAVE) m_trackLeave = true;
  return TRUE;
}

void CWnd::MapDialogRect(CRect* rect) const {
  if (!rect) return;
  // One dialog unit is 1.5 pixels across and 1.75 pixels down.
  *rect = CRect(MulDiv(rect->left, 6, 4), MulDiv(rect->top, 14, 8), MulDiv(rect->right, 6, 4),
                MulDiv(rect->bottom, 14, 8));
}

short GetKeyState(int virtualKey) {
  // Only the down state is reported, with the high bit set, which makes the short negative; the
  // toggle bit is never set.
  return InputState::IsDown(static_cast<UINT>(virtualKey)) ? static_cast<short>(0x8000) : 0;
}
