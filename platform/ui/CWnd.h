#pragma once
// A window: a C++ object bound to a Qt widget. Qt events arrive as window messages and go through
// WindowProc: first the class's message map, then the virtual On... handler of a standard message.
// A handler that calls Default() (or the base class's handler) lets the platform, i.e. the Qt
// widget, do its own handling of the message at that point.
#include <map>
#include <memory>
#include <mutex>

#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PostedMessageQueue.h"
#include "platform/ui/WinDefs.h"

class QWidget;
class QEvent;
class QTimer;
class WindowHost;
class CDC;
class CFont;
class CImageSurface;
class CMenu;
class CRgn;

using HWND = QWidget*;

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  CWnd* hwndItem = nullptr;
  CDC* pDC = nullptr;
  CRect rcItem;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// A queued input message on its way to a window, as PreTranslateMessage sees it.
struct MSG {
  CWnd* hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct TRACKMOUSEEVENT {
  DWORD dwFlags = 0;
  CWnd* hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};

class CWnd : public CMessageTarget {
public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  static CWnd* FromHandle(HWND widget);

  // Creates a window of one of the standard classes ("EDIT", "BUTTON", "STATIC", "COMBOBOX",
  // "msctls_updown32", "msctls_progress32", "SysListView32", "SysIPAddress32") or a plain
  // window for any other class name, as a child of parent (or top level when parent is null).
  BOOL Create(const char* className, const char* windowName, DWORD style, const CRect& rect,
              CWnd* parent, UINT id);
  // Binds this object to an existing window made by a dialog template; the window then sends its
  // messages here. PreSubclassWindow runs first.
  BOOL SubclassWindow(HWND widget);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  virtual BOOL DestroyWindow();
  virtual void PreSubclassWindow() {}
  // Offered every key message before its window sees it, from that window up to its top-level
  // window; TRUE keeps the message from being dispatched.
  virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }

  // Messages.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  BOOL PostLatestMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default();

  // Relations and identity.
  CWnd* GetParent() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const { return m_id; }
  void SetDlgCtrlID(int id) { m_id = id; }
  DWORD GetStyle() const { return m_style; }
  DWORD GetExStyle() const { return m_exStyle; }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  const char* GetClassName() const { return m_className.GetString(); }

  // Text.
  void SetWindowText(const CString& text);
  CString GetWindowText() const;
  void GetWindowText(CString& text) const { text = GetWindowText(); }
  int GetWindowTextLength() const { return GetWindowText().GetLength(); }
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const { return m_font; }

  // Geometry (client coordinates of the parent for child windows).
  void GetClientRect(CRect* rect) const;
  void GetWindowRect(CRect* rect) const;  // screen coordinates
  void ScreenToClient(CRect* rect) const;
  void ScreenToClient(CPoint* point) const;
  void ClientToScreen(CRect* rect) const;
  void ClientToScreen(CPoint* point) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE) { MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint); }
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);

  // State.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  // The window's own state: disabling a window keeps input from it and the windows inside it, and
  // changes the state and face of none of them.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsWindow() const { return m_hWnd != nullptr; }

  // Painting: every window draws into its own backing image, which the screen shows.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
  void UpdateWindow();
  void RedrawWindow() { Invalidate(TRUE); UpdateWindow(); }
  // Pixel of the backing image, after any pending paint has run (for tests and snapshots).
  COLORREF GetBackingPixel(int x, int y);
  // Writes a PNG of the window as the screen shows it, children included.
  BOOL SaveSnapshot(const CString& path);
  CImageSurface* GetBackingSurface();
  // Whether the platform's own widget draws the window (its text included) rather than the
  // class's paint handler; known once the window has painted.
  bool IsDrawnByPlatform() const { return m_paintedByQt; }

  // Timers: SetTimer starts (or restarts) timer id; WM_TIMER arrives every elapse milliseconds.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);
  BOOL IsTimerSet(UINT_PTR id) const { return m_timers.count(id) != 0; }

  // Focus, capture and mouse tracking.
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  static BOOL ReleaseCapture();
  // Something modal takes the mouse (a box or dialog opening), or the window under the press is
  // disabled: the press under way ends as a release would end it. The window holding the capture
  // hears WM_CAPTURECHANGED, and a press the screen has delivered but no window has heard yet is
  // dropped. (Qt itself closes an open drop-down list.)
  static void InterruptPress();
  BOOL TrackMouseEvent(DWORD flags, DWORD hoverTime);
  // Makes the window's top-level window the active one, so that focus changes arrive.
  void SetActiveWindow();

  // Sends a notification code of this control to its parent as WM_COMMAND, as the standard
  // controls do (the control sees it first through its reflect entries).
  void NotifyParent(UINT code);

  // Dialog-unit conversion of the window's own template.
  void MapDialogRect(CRect* rect) const;

  // A message box owned by this window; a null caption is the application's title.
  int MessageBox(const CString& text, const char* caption = nullptr, UINT type = MB_OK);
  // Radio buttons among this window's controls with ids first..last: checks one, clears the rest;
  // the checked one's id, or 0.
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;
  // The frame of a top-level window: its icons (ICON_BIG, ICON_SMALL; returns the previous one),
  // its system menu (revert TRUE restores the standard one and returns null), its shape and its
  // opacity.
  HICON SetIcon(HICON icon, BOOL bigIcon);
  HICON GetIcon(BOOL bigIcon) const;
  CMenu* GetSystemMenu(BOOL revert);
  // Pixels of the client area outside the region are not the window's: they are not drawn and the
  // mouse reaches what lies under them. The window keeps a copy; null gives it its whole rectangle.
  int SetWindowRgn(const CRgn* region, BOOL redraw = TRUE);
  // Copies the window's region into region; its kind, or RGN_ERROR when the window has none.
  int GetWindowRgn(CRgn* region) const;
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  // The constant opacity (LWA_ALPHA, 0 clear .. 255 opaque) of a top-level window with the
  // WS_EX_LAYERED style; FALSE for other windows and for a colour key, which this platform lacks.
  BOOL SetLayeredWindowAttributes(COLORREF key, BYTE alpha, DWORD flags);
  BOOL GetLayeredWindowAttributes(COLORREF* key, BYTE* alpha, DWORD* flags) const;

protected:
  virtual const MessageMap* GetMessageMap() const;

public:
  static const MessageMap* GetThisMessageMap();

protected:
  // Standard messages. Each default calls Default().
  virtual int OnCreate();
  virtual void OnDestroy();
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnLButtonDblClk(UINT flags, CPoint point);
  virtual void OnRButtonDown(UINT flags, CPoint point);
  virtual void OnRButtonUp(UINT flags, CPoint point);
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  virtual void OnMouseLeave();
  virtual void OnMouseHover(UINT flags, CPoint point);
  virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  virtual void OnKeyDown(UINT nChar, UINT repeat, UINT flags);
  virtual void OnKeyUp(UINT nChar, UINT repeat, UINT flags);
  virtual void OnChar(UINT nChar, UINT repeat, UINT flags);
  virtual UINT OnGetDlgCode();
  virtual void OnSetFocus(CWnd* oldWnd);
  virtual void OnKillFocus(CWnd* newWnd);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnCaptureChanged(CWnd* wnd);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnClose();
  virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT record);
  // A command of the system menu; the default carries out SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE and
  // SC_RESTORE.
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  // The picture the window is dragged by when minimized; the default has none.
  virtual HCURSOR OnQueryDragIcon();
  // WM_COMMAND and WM_NOTIFY: reflected to the child that sent them first, then the map.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification the control sent to its parent, offered to the control itself first.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

private:
  friend class WindowHost;
  friend class CDialog;
  friend class CDC;
  friend class CPaintDC;
  friend class CClientDC;

  struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    QEvent* event = nullptr;  // the Qt event the message came from, if any
    bool defaulted = false;
    bool deferBase = false;  // Qt's handling runs after the message (keys: WM_KEYDOWN then WM_CHAR)
  };

  BOOL FindMapEntry(MapEntryKind kind, UINT message, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result);
  LRESULT DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(WindowHost* host);
  void DetachHost();
  void EnsureBacking();
  void PaintNow();
  void ShowBacking();
  void CarryOutSystemCommand(UINT command);
  void ShowOwnEnabledState();
  bool HoldsWindows() const;

  int m_id = 0;
  DWORD m_style = 0;
  DWORD m_exStyle = 0;
  CString m_className;
  CString m_text;
  CFont* m_font = nullptr;
  WindowHost* m_host = nullptr;
  bool m_ownsWidget = false;
  CWnd* m_owner = nullptr;  // a top-level window's owner, which GetParent reports
  CurrentMessage* m_current = nullptr;
  std::unique_ptr<CImageSurface> m_backing;
  bool m_backingValid = false;
  bool m_eraseNeeded = true;
  bool m_paintedByQt = false;
  bool m_trackLeave = false;
  std::map<UINT_PTR, std::unique_ptr<QTimer>> m_timers;
  // The window's thread, woken for what was posted to the window of widget: delivers it, oldest
  // first, until none is left or a handler has destroyed the window.
  static void DeliverPosted(HWND widget);
  bool TakePosted(PostedMessageQueue::Entry& entry);
  void QueuePosted(PostedMessageQueue::Entry entry);  // under m_postLock
  void WakeForPosted();                                // under m_postLock
  void DeliverLatest(UINT message, LatestPost& latest);
  void EndLatestInterval(UINT message);
  std::mutex m_postLock;  // PostMessage from workers against the window going away
  PostedMessageQueue m_posted;  // under m_postLock
  std::map<UINT, std::shared_ptr<LatestPost>> m_latestPosts;  // by message, under m_postLock
  std::map<UINT, std::unique_ptr<QTimer>> m_latestIntervals;  // by message, the window's thread only
  HICON m_icons[2] = {nullptr, nullptr};  // ICON_SMALL, ICON_BIG
  std::unique_ptr<CMenu> m_systemMenu;
  BYTE m_layeredAlpha = 255;
  DWORD m_layeredFlags = 0;
};

// The key state of a virtual key as the input seen so far left it: bit 15 set while it is down.
short GetKeyState(int virtualKey);
// The system colours of the skin.
COLORREF GetSysColor(int index);
