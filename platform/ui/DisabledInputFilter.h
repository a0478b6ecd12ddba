#pragma once
// Keeps the user's input from windows that are disabled, and from every window inside them.
// Internal to the window layer.
//
// Qt disables a widget's children with it, and draws them disabled; on the platform the Parts
// were written for a parent's state is its own, and its children keep their state and face. So a
// window that holds other windows is disabled in its own state alone (CWnd::EnableWindow), and
// this filter, installed on the application, takes the input Qt would still deliver inside it.
#include <QObject>

class QWidget;
class QWindow;

class DisabledInputFilter : public QObject {
public:
  // Installs the one filter on the application; a second call does nothing.
  static void Install();
  // Whether input meant for widget is kept from it: it, or a window it lies in, is disabled.
  static bool InputBlockedAt(const QWidget* widget);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Keys, the mouse, the wheel, touch, text from an input method and dropped text.
  static bool IsUserInput(const QEvent* event);
  static bool IsDrag(const QEvent* event);
  static bool BlockedAtScreenWindow(QWindow* window, QEvent* event);
};
