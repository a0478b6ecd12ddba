#pragma once
// Answers the screen's own modal windows (the toolkit's file dialogs and message boxes, shown by
// the real message sink) as a user would, for as long as it lives: each file dialog is first shown
// to the test's look, then takes the next queued name (none left: cancel); each message box is
// noted and answered with the next queued button (none left: Yes).
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ScreenUser {
public:
  ScreenUser() : m_state(std::make_shared<State>()) { Look(m_state); }
  ~ScreenUser() { m_state->stopped = true; }
  ScreenUser(const ScreenUser&) = delete;
  ScreenUser& operator=(const ScreenUser&) = delete;

  void Type(const QString& name) { m_state->names.push_back(name); }
  void Press(QMessageBox::StandardButton button) { m_state->buttons.push_back(button); }
  // Called with each file dialog once it is up, before it is answered.
  void LookAtFileDialogs(std::function<void(QFileDialog&)> look) { m_state->look = std::move(look); }
  std::vector<std::string> Boxes() const { return m_state->boxes; }

private:
  struct State {
    bool stopped = false;
    bool looking = false;  // a look that waits runs the loop, in which nothing is answered
    std::vector<QString> names;
    std::vector<QMessageBox::StandardButton> buttons;
    std::vector<std::string> boxes;
    std::function<void(QFileDialog&)> look;
  };

  // Looks on every turn of whichever event loop runs, the modal windows' own loops included. The
  // next look is queued first: an answer may open a window whose loop must see it.
  static void Look(std::shared_ptr<State> state) {
    if (state->stopped) return;
    QTimer::singleShot(0, [state] { Look(state); });
    if (state->looking) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
      if (state->look) {
        state->looking = true;
        state->look(*dialog);
        state->looking = false;
      }
      if (state->names.empty()) {
        dialog->reject();
      } else {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(state->names.front());
        state->names.erase(state->names.begin());
        QMetaObject::invokeMethod(dialog, "accept");  // as the dialog's Save or Open button does
      }
    } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      state->boxes.push_back(box->text().toStdString());
      const QMessageBox::StandardButton button = state->buttons.empty() ? QMessageBox::Yes : state->buttons.front();
      if (!state->buttons.empty()) state->buttons.erase(state->buttons.begin());
      if (QAbstractButton* pressed = box->button(button)) pressed->click();
    }
  }

  std::shared_ptr<State> m_state;
};
