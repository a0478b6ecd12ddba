#pragma once
// Modal dialogs in tests: a dialog a button opens runs its own message loop, so what the test does
// in it is handed over before the button is pressed and runs inside that loop once it shows.
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <functional>

#include "platform/ui/CWnd.h"

// Runs `action` inside the modal loop of the window `isRunning` waits for, once it is shown.
inline void WhenModal(std::function<bool()> isRunning, std::function<void()> action) {
  QMetaObject::invokeMethod(
      qApp,
      [isRunning, action] {
        if (isRunning()) action();
        else WhenModal(isRunning, action);
      },
      Qt::QueuedConnection);
}

// The modal window on top when it is a Dialog, else null.
template <typename Dialog>
Dialog* ActiveModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? dynamic_cast<Dialog*>(CWnd::FromHandle(modal)) : nullptr;
}
