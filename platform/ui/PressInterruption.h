#pragma once
// A press the screen has delivered can be overtaken before any window hears of it: Qt gives the
// focus first, and the window losing it may open a box (a field's value out of range) whose loop
// runs before the press goes on. Heard once the box is gone, such a press would begin a drag with
// no button held, or leave a button drawn pressed. This notes each press as the screen delivers it
// and every time the mouse is taken, so that the window layer drops a press that something modal
// overtook. Internal to the window layer.
#include <QObject>

class QMouseEvent;

class PressInterruption : public QObject {
public:
  // Installs the one filter on the application; a second call does nothing.
  static void Install();
  // Something took the mouse: a box or dialog opened, or the window under the press was disabled.
  static void NoteMouseTaken();
  // For the window a press is delivered to: whether the mouse was taken since the screen delivered
  // that press. Answers once for each press.
  static bool TakeOvertaken(const QMouseEvent* press);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
