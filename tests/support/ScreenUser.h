#pragma once
// Answers the screen's own modal windows (the toolkit's file dialogs and message boxes, shown by
// the real message sink) as a user would, for as long as it lives: each file dialog is first shown
// to the test's look, then takes the next queued name (none left: cancel); each message box is
// noted and answered with the next queued button (none left: Yes). Every showing is answered, a
// window shown again included, and an answer the window does not take ends it all the same: a
// box without the button asked for, or a file dialog that stays open on its name, fails the test
// by name and is closed, so a wrong question never leaves the test waiting for a user.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ScreenUser : public QObject {
public:
  ScreenUser() { qApp->installEventFilter(this); }
  ~ScreenUser() override { qApp->removeEventFilter(this); }

  void Type(const QString& name) { m_names.push_back(name); }
  void Press(QMessageBox::StandardButton button) { m_buttons.push_back(button); }
  // Called with each file dialog once it is up, before it is answered.
  void LookAtFileDialogs(std::function<void(QFileDialog&)> look) { m_look = std::move(look); }
  std::vector<std::string> Boxes() const { return m_boxes; }

protected:
  // A window is answered once it is shown and its own loop runs: the answer is queued from there.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
      QTimer::singleShot(0, this, [this, shown = QPointer<QFileDialog>(dialog)] {
        if (shown) Answer(*shown);
      });
    } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      QTimer::singleShot(0, this, [this, shown = QPointer<QMessageBox>(box)] {
        if (shown) Answer(*shown);
      });
    }
    return false;
  }

private:
  void Answer(QFileDialog& dialog) {
    if (m_look) m_look(dialog);
    if (m_names.empty()) {
      dialog.reject();
      return;
    }
    const QString name = m_names.front();
    m_names.erase(m_names.begin());
    auto* nameEdit = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (nameEdit == nullptr) {
      ADD_FAILURE() << "the file dialog has no name field to type \"" << name.toStdString() << "\" into";
      dialog.reject();
      return;
    }
    nameEdit->setText(name);
    QPointer<QFileDialog> shown(&dialog);
    QMetaObject::invokeMethod(&dialog, "accept");  // as the dialog's Save or Open button does
    // A dialog that refused the name (a file that must exist and does not) is still up: it is
    // answered again, with the next name or a cancel.
    if (shown && shown->isVisible()) Answer(*shown);
  }

  void Answer(QMessageBox& box) {
    m_boxes.push_back(box.text().toStdString());
    const QMessageBox::StandardButton button = m_buttons.empty() ? QMessageBox::Yes : m_buttons.front();
    if (!m_buttons.empty()) m_buttons.erase(m_buttons.begin());
    if (QAbstractButton* pressed = box.button(button)) {
      pressed->click();
      return;
    }
    ADD_FAILURE() << "the box \"" << box.text().toStdString() << "\" has no button " << ButtonName(button)
                  << " to press";
    if (QAbstractButton* escape = box.escapeButton()) escape->click();
    else box.done(QMessageBox::Cancel);
  }

  static std::string ButtonName(QMessageBox::StandardButton button) {
    switch (button) {
      case QMessageBox::Yes: return "Yes";
      case QMessageBox::No: return "No";
      case QMessageBox::Ok: return "OK";
      case QMessageBox::Cancel: return "Cancel";
      default: return std::to_string(static_cast<int>(button));
    }
  }

  std::vector<QString> m_names;
  std::vector<QMessageBox::StandardButton> m_buttons;
  std::vector<std::string> m_boxes;
  std::function<void(QFileDialog&)> m_look;
};
