#pragma once
// Driving modal dialogs from a test: the code under test opens a dialog and waits in its loop, so
// what the user would do there has to run inside that loop, once the dialog is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/ui/CDialog.h"

// Runs `action` inside the running modal loop once `isRunning` holds.
inline void WhenModal(std::function<bool()> isRunning, std::function<void()> action) {
  QMetaObject::invokeMethod(
      qApp,
      [isRunning, action] {
        if (isRunning()) action();
        else WhenModal(isRunning, action);
      },
      Qt::QueuedConnection);
}

// The dialog whose modal loop runs on top, once it is shown; nullptr while there is none.
inline CDialog* ShownModalDialog() {
  QWidget* modal = QApplication::activeModalWidget();
  auto* dialog = modal ? dynamic_cast<CDialog*>(CWnd::FromHandle(modal)) : nullptr;
  return dialog && dialog->IsModalRunning() && dialog->IsWindowVisible() ? dialog : nullptr;
}

// Each step runs on the next modal dialog that is shown, in the order given. A step's action may
// itself open the next dialog from inside its handler, so the following step is armed before the
// action runs. A step that leaves its dialog open is a failure and the dialog is cancelled, so a
// wrong turn ends the chain instead of hanging the test.
class ModalScript {
public:
  using Step = std::function<void(CDialog&)>;

  explicit ModalScript(std::deque<Step> steps) : m_state(std::make_shared<State>()) {
    m_state->steps = std::move(steps);
    if (!m_state->steps.empty()) Arm(m_state);
  }
  ~ModalScript() { m_state->armed = false; }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  bool Finished() const { return m_state->steps.empty(); }
  size_t StepsLeft() const { return m_state->steps.size(); }

  // A step for a dialog of class D: any other dialog there is a failure.
  template <class D>
  static Step On(std::function<void(D&)> action) {
    return [action](CDialog& dialog) {
      auto* expected = dynamic_cast<D*>(&dialog);
      if (expected == nullptr) {
        ADD_FAILURE() << "an unexpected dialog opened: " << dialog.GetWindowText().GetString();
        return;
      }
      action(*expected);
    };
  }

private:
  struct State {
    std::deque<Step> steps;
    bool armed = true;
  };

  static void Arm(const std::shared_ptr<State>& state) {
    QMetaObject::invokeMethod(
        qApp,
        [state] {
          if (!state->armed || state->steps.empty()) return;
          CDialog* dialog = ShownModalDialog();
          if (dialog == nullptr) return Arm(state);
          const Step step = std::move(state->steps.front());
          state->steps.pop_front();
          if (!state->steps.empty()) Arm(state);
          step(*dialog);
          if (dialog->IsModalRunning() && dialog->IsWindowVisible()) {
            ADD_FAILURE() << dialog->GetWindowText().GetString() << " stayed open";
            state->steps.clear();
            dialog->EndDialog(IDCANCEL);
          }
        },
        Qt::QueuedConnection);
  }

  std::shared_ptr<State> m_state;
};

// The modal window on top when it is a Dialog, else null.
template <typename Dialog>
Dialog* ActiveModal() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? dynamic_cast<Dialog*>(CWnd::FromHandle(modal)) : nullptr;
}
