#include "platform/ui/UiPlatform.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QTimer>
#include <clocale>

#include "platform/ui/CWnd.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/PlatformStyle.h"
#include "platform/ui/QtMessageSink.h"

namespace {

// Kept reachable for the life of the process; Qt wants it to outlive every widget.
QApplication* g_application = nullptr;

void ApplySkinPalette() {
  QApplication::setStyle(new PlatformStyle);
  QPalette p;
  p.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_BTNFACE)));
  p.setColor(QPalette::Button, ToQColor(GetSysColor(COLOR_BTNFACE)));
  p.setColor(QPalette::Base, ToQColor(GetSysColor(COLOR_WINDOW)));
  p.setColor(QPalette::AlternateBase, ToQColor(RGB(30, 33, 38)));
  p.setColor(QPalette::WindowText, ToQColor(GetSysColor(COLOR_WINDOWTEXT)));
  p.setColor(QPalette::Text, ToQColor(GetSysColor(COLOR_WINDOWTEXT)));
  p.setColor(QPalette::ButtonText, ToQColor(GetSysColor(COLOR_BTNTEXT)));
  p.setColor(QPalette::Highlight, ToQColor(RGB(0, 150, 200)));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
  p.setColor(QPalette::Dark, ToQColor(GetSysColor(COLOR_BTNSHADOW)));
  p.setColor(QPalette::Disabled, QPalette::Text, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  p.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(GetSysColor(COLOR_GRAYTEXT)));
  QApplication::setPalette(p);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(12);
  QApplication::setFont(font);
}

}  // namespace

void EnsureUiApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "sabrel";
  static char* argv[] = {name, nullptr};
  g_application = new QApplication(argc, argv);
  // Qt adopts the environment's locale; numbers are always written and read the C way.
  std::setlocale(LC_NUMERIC, "C");
  ApplySkinPalette();
}

void InitUiPlatform(int& argc, char** argv) {
  if (!QApplication::instance()) {
    g_application = new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ApplySkinPalette();
  }
  InstallQtMessageSink();
}

int RunMessageLoop() { return QApplication::exec(); }

void QuitMessageLoop(int code) { QApplication::exit(code); }

void PumpMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void WaitForMessages(int boundMs) {
  // The timer's expiry is an event of this thread: the event loop's sleep ends with it at the
  // latest. It repeats: a message delivered here may run an event loop of its own (a modal
  // dialog) that takes an expiry, and a single one taken there left the sleep below without end.
  QTimer bound;
  bound.start(boundMs);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

COLORREF GetSysColor(int index) {
  // The skin is dark: charcoal faces, light text.
  switch (index) {
    case COLOR_BTNFACE: return RGB(38, 41, 46);
    case COLOR_BTNHIGHLIGHT: return RGB(92, 98, 108);
    case COLOR_BTNSHADOW: return RGB(12, 13, 16);
    case COLOR_WINDOW: return RGB(18, 20, 24);
    case COLOR_WINDOWTEXT: return RGB(222, 226, 232);
    case COLOR_BTNTEXT: return RGB(222, 226, 232);
    case COLOR_GRAYTEXT: return RGB(112, 118, 128);
    default: return RGB(38, 41, 46);
  }
}

// The font library keeps a cache for the life of the process that the leak checker of the
// sanitizer builds reports at exit; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
