#pragma once
// The Qt side of a window: a widget of some Qt class that hands its events to the CWnd bound to
// it as window messages, and runs Qt's own handling of an event when the CWnd asks for it.
// Internal to the window layer.
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "platform/core/CString.h"
#include "platform/ui/WinDefs.h"

class CWnd;

// Wakes a window's thread for the messages posted to the window (its PostedMessageQueue).
class PostedMessagesEvent : public QEvent {
public:
  static QEvent::Type Type();
  PostedMessagesEvent() : QEvent(Type()) {}
};

class WindowHost {
public:
  explicit WindowHost(QWidget* self) : m_self(self) {}
  virtual ~WindowHost() = default;

  QWidget* Widget() const { return m_self; }
  CWnd* Wnd() const { return m_wnd; }
  void Bind(CWnd* wnd) { m_wnd = wnd; }
  // Qt's own handling of the event.
  virtual bool CallBase(QEvent* event) = 0;
  // Qt's own handling of a key press by the widget alone, without Qt's focus chain.
  virtual void CallKeyPress(QKeyEvent* event) = 0;

  static WindowHost* From(const QWidget* widget) {
    return widget ? dynamic_cast<WindowHost*>(const_cast<QWidget*>(widget)) : nullptr;
  }
  // A new widget for a window class and style, as a child of parent (top level when null).
  static QWidget* Create(const CString& className, DWORD style, QWidget* parent);

protected:
  // TRUE when the event was handled as a message (Qt's handling already ran if it was asked for).
  bool Translate(QEvent* event);
  void Destroyed();

private:
  bool Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, QEvent* event, bool deferBase = false,
                bool* defaulted = nullptr);
  bool HandlePaint(CWnd* wnd);
  bool HandleKeyPress(CWnd* wnd, QEvent* event);
  void PlatformKeyPress(QKeyEvent* event);
  bool HandleMouse(CWnd* wnd, QEvent* event);

  QWidget* m_self;
  CWnd* m_wnd = nullptr;
};

template <class Base>
class QtHost : public Base, public WindowHost {
public:
  template <class... Args>
  explicit QtHost(Args&&... args) : Base(std::forward<Args>(args)...), WindowHost(this) {}
  ~QtHost() override { Destroyed(); }
  bool CallBase(QEvent* event) override { return Base::event(event); }
  void CallKeyPress(QKeyEvent* event) override { Base::keyPressEvent(event); }

protected:
  bool event(QEvent* event) override { return Translate(event) ? true : Base::event(event); }
};
