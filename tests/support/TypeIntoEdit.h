#pragma once
// Types a value into a dialog's edit control as a user does: focus, select all, one key press per
// character, then focus back to the dialog, which commits the edit.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/CDialog.h"

// One key press per character, sent to `widget` as the keyboard sends it.
inline void PressCharacterKeys(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

inline void TypeIntoEdit(CDialog& dialog, int id, const char* text) {
  CWnd* edit = dialog.GetDlgItem(id);
  edit->SetFocus();
  QLineEdit* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
  line->selectAll();
  PressCharacterKeys(line, QString::fromUtf8(text));
  dialog.SetFocus();
}
