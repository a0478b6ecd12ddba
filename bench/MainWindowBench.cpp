// From start to the shown main window: the window built from its template, its skins loaded, its
// pages placed and its first view chosen, against the yardstick of a bare Qt window of the same
// size constructed and shown in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace {

void Prepare() {
  EnsureUiApplication();
  RegisterSabrelResources();
  CreateInterfaceFonts();
  InitLinkBuffers();
}

void BM_BareQtWindow(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    QWidget window;
    window.resize(1280, 705);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

void BM_MainWindowShown(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    auto window = std::make_unique<CSabrelDlg>();
    if (!window->Create(CSabrelDlg::IDD)) {
      state.SkipWithError("the main window was not built");
      return;
    }
    window->ShowWindow(SW_SHOW);
    PumpMessages();
    window->DestroyWindow();
  }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
