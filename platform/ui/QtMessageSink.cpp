#include "platform/ui/QtMessageSink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include "platform/core/MessageSink.h"
#include "platform/ui/CWnd.h"

namespace {

template <class Fn>
auto OnUiThread(Fn fn) {
  if (QThread::currentThread() == qApp->thread()) return fn();
  decltype(fn()) result{};
  QMetaObject::invokeMethod(qApp, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
  return result;
}

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

// "Presets (*.diazq)|*.diazq|All (*.*)|*.*||" -> "Presets (*.diazq);;All (*.*)"
QString QtFilter(const CString& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i].isEmpty()) out << parts[i].trimmed() + (parts[i].contains('(') ? "" : " (" + parts[i + 1] + ")");
  return out.join(QStringLiteral(";;"));
}

class QtMessageSink : public MessageSink {
public:
  int ShowMessage(const CString& text, const CString& caption, UINT type) override {
    return OnUiThread([&] {
      // A box takes the mouse: a window in the middle of a drag hears that it lost it.
      CWnd::ReleaseCapture();
      QMessageBox box;
      box.setWindowTitle(caption.IsEmpty() ? QStringLiteral("Sabrel") : Q(caption));
      box.setText(Q(text));
      switch (type & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
      }
      switch (type & 0x0F) {
        case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
      }
      switch (box.exec()) {
        case QMessageBox::Cancel: return static_cast<int>(IDCANCEL);
        case QMessageBox::Yes: return static_cast<int>(IDYES);
        case QMessageBox::No: return static_cast<int>(IDNO);
        default: return static_cast<int>(IDOK);
      }
    });
  }

  BOOL ChooseFile(BOOL open, const CString& filter, const CString& defaultExt, CString& path) override {
    QString chosen = OnUiThread([&] {
      CWnd::ReleaseCapture();
      QFileDialog dialog;
      dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
      dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
      dialog.setNameFilter(QtFilter(filter));
      if (!defaultExt.IsEmpty()) dialog.setDefaultSuffix(Q(defaultExt).remove(0, Q(defaultExt).startsWith('.') ? 1 : 0));
      if (!path.IsEmpty()) dialog.selectFile(Q(path));
      return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                     : QString();
    });
    if (chosen.isEmpty()) return FALSE;
    path = CString(chosen.toUtf8().toStdString());
    return TRUE;
  }

  BOOL OpenDocument(const CString& path) override {
    return OnUiThread([&] { return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path))) ? TRUE : FALSE; });
  }
};

}  // namespace

void InstallQtMessageSink() {
  static QtMessageSink sink;
  SetMessageSink(&sink);
}
