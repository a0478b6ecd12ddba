// From start to the shown main window: the window built from its template, its skins loaded, its
// pages placed and its first view chosen, against the yardstick of a bare Qt window of the same
// size constructed and shown in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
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

// The first main window of the process, which also pays for what later ones find ready (the
// skins and glyphs Qt keeps once drawn): what a user starting the program waits for.
double FirstWindowShownMs() {
  const auto started = std::chrono::steady_clock::now();
  CSabrelDlg window;
  if (!window.Create(CSabrelDlg::IDD)) return -1;
  window.ShowWindow(SW_SHOW);
  PumpMessages();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  window.DestroyWindow();
  return ms;
}

// Only the way to the shown window is timed; taking the window down again (closing its three
// ports, which never opened) is reported beside it.
void BM_MainWindowShown(benchmark::State& state) {
  Prepare();
  static const double firstMs = FirstWindowShownMs();
  state.counters["first_window_ms"] = firstMs;
  double teardownSeconds = 0;
  for (auto _ : state) {
    auto window = std::make_unique<CSabrelDlg>();
    if (!window->Create(CSabrelDlg::IDD)) {
      state.SkipWithError("the main window was not built");
      return;
    }
    window->ShowWindow(SW_SHOW);
    PumpMessages();
    state.PauseTiming();
    const auto teardown = std::chrono::steady_clock::now();
    window->DestroyWindow();
    window.reset();
    teardownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - teardown).count();
    state.ResumeTiming();
  }
  state.counters["teardown_ms"] = 1000.0 * teardownSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
