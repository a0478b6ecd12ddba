#include "platform/ui/PressInterruption.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <optional>

namespace {

// The press the screen delivered last, known by its timestamp (the window's copy of the event
// keeps it), and how often the mouse had been taken when it arrived.
struct ArrivedPress {
  quint64 timestamp;
  unsigned takenCount;
};

unsigned g_takenCount = 0;
std::optional<ArrivedPress> g_arrived;

bool IsPress(const QEvent* event) {
  return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

}  // namespace

void PressInterruption::Install() {
  static QPointer<PressInterruption> installed;
  if (installed || !qApp) return;
  installed = new PressInterruption;
  installed->setParent(qApp);
  qApp->installEventFilter(installed);
}

void PressInterruption::NoteMouseTaken() { ++g_takenCount; }

bool PressInterruption::TakeOvertaken(const QMouseEvent* press) {
  if (!g_arrived || g_arrived->timestamp != press->timestamp()) return false;
  const bool overtaken = g_arrived->takenCount != g_takenCount;
  g_arrived.reset();
  return overtaken;
}

// The screen hands a press to the top-level window before Qt moves the focus for it.
bool PressInterruption::eventFilter(QObject* watched, QEvent* event) {
  if (watched->isWindowType() && IsPress(event))
    g_arrived = ArrivedPress{static_cast<const QMouseEvent*>(event)->timestamp(), g_takenCount};
  return false;
}
