// A long paste into a name edit held to the 15 bytes (GBK) the processor keeps, against the
// yardstick of a plain Qt line edit taking the same paste in the same run. The limited edit walks
// the pasted text once, so a paste of any length answers at once: its time stays within twice the
// plain edit's, which only takes the text in.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/ui/CEdit.h"
#include "platform/ui/UiPlatform.h"

namespace {

constexpr int kPasteChars = 32767;  // the most a line edit holds
constexpr UINT kNameBytes = 15;
constexpr UINT kEditId = 1;

// Chinese and Latin text, as a user copies it from a document.
QString LongText() {
  const QString pattern = QString::fromUtf8("大厅演唱 Hall ");
  QString text;
  text.reserve(kPasteChars + pattern.size());
  while (text.size() < kPasteChars) text += pattern;
  text.truncate(kPasteChars);
  return text;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The paste alone is timed; emptying the edit before it is not.
template <typename Empty>
double PasteMs(QLineEdit* line, Empty empty) {
  empty();
  line->setFocus();
  const auto started = std::chrono::steady_clock::now();
  line->paste();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Each iteration pastes into the plain edit and into the limited one back to back, so both meet
// the same load; the medians keep a moment of other work on the machine out of the ratio.
void BM_NameEditPaste(benchmark::State& state) {
  EnsureUiApplication();
  QGuiApplication::clipboard()->setText(LongText());
  QLineEdit plain;
  plain.show();
  CEdit limited;
  if (!limited.Create("EDIT", "", WS_VISIBLE, CRect(0, 0, 200, 24), nullptr, kEditId)) {
    state.SkipWithError("the edit was not made");
    return;
  }
  limited.SetLimitText(kNameBytes);
  auto* line = qobject_cast<QLineEdit*>(limited.GetSafeHwnd());
  std::vector<double> plainMs, limitedMs, ratios;
  for (auto _ : state) {
    const double bare = PasteMs(&plain, [&plain] { plain.clear(); });
    const double held = PasteMs(line, [&limited] { limited.SetWindowText(""); });
    if (plain.text().size() != kPasteChars || limited.GetWindowText().IsEmpty()) {
      state.SkipWithError("a paste did not arrive");
      return;
    }
    state.SetIterationTime(held / 1000.0);
    plainMs.push_back(bare);
    limitedMs.push_back(held);
    ratios.push_back(held / bare);
  }
  state.counters["pasted_chars"] = kPasteChars;
  state.counters["plain_ms"] = Median(plainMs);
  state.counters["limited_ms"] = Median(limitedMs);
  state.counters["ratio"] = Median(ratios);
  limited.DestroyWindow();
}
BENCHMARK(BM_NameEditPaste)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

}  // namespace
