#include "platform/ui/EditInsertGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

class EditInsertFilterObject : public QObject {
public:
  EditInsertFilterObject(QLineEdit* line, CEditInsertGuard::Rule rule) : m_line(line), m_rule(std::move(rule)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_line) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        // The paste key reaches the edit as a control character its character rule drops, so
        // the guard pastes acceptable text itself.
        if (Takes(Clipboard(QClipboard::Clipboard))) m_line->paste();
        return true;
      case QEvent::InputMethod: return FilterInputMethod(static_cast<QInputMethodEvent*>(event));
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (Takes(drop->mimeData() ? drop->mimeData()->text() : QString())) return false;
        drop->ignore();
        return true;
      }
      case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               !Takes(Clipboard(QClipboard::Selection));
      case QEvent::ContextMenu: return ShowContextMenu(static_cast<QContextMenuEvent*>(event));
      default: return false;
    }
  }

private:
  static QString Clipboard(QClipboard::Mode mode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(mode) : QString();
  }

  // The standard menu names its paste entry by object name in some versions and by its shortcut
  // in all of them.
  static bool IsPasteAction(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste")) return true;
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return !shortcut.isEmpty() && action->text().endsWith(QLatin1Char('\t') + shortcut);
  }

  bool Takes(const QString& text) const { return m_rule(CString(text.toUtf8().toStdString())) != FALSE; }

  // A refused commit still ends the composition, so no half-typed text stays on show.
  bool FilterInputMethod(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || Takes(event->commitString())) return false;
    QInputMethodEvent cleared;
    QCoreApplication::sendEvent(m_line, &cleared);
    return true;
  }

  // The edit's own menu, with Paste greyed while the clipboard holds text the edit refuses.
  bool ShowContextMenu(QContextMenuEvent* event) {
    QMenu* menu = m_line->createStandardContextMenu();
    if (!Takes(Clipboard(QClipboard::Clipboard))) {
      for (QAction* action : menu->actions())
        if (IsPasteAction(action)) action->setEnabled(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    return true;
  }

  QLineEdit* m_line;
  CEditInsertGuard::Rule m_rule;
};

CEditInsertGuard::CEditInsertGuard() = default;

CEditInsertGuard::~CEditInsertGuard() = default;

BOOL CEditInsertGuard::Install(CWnd* edit, Rule rule) {
  auto* line = edit ? qobject_cast<QLineEdit*>(edit->GetSafeHwnd()) : nullptr;
  if (!line) return FALSE;
  m_filter = std::make_unique<EditInsertFilterObject>(line, std::move(rule));
  line->installEventFilter(m_filter.get());
  return TRUE;
}
