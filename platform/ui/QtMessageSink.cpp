#include "platform/ui/QtMessageSink.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include "platform/core/AppName.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/FileListModel.h"

namespace {

template <class Fn>
auto OnUiThread(Fn fn) {
  if (QThread::currentThread() == qApp->thread()) return fn();
  decltype(fn()) result{};
  QMetaObject::invokeMethod(qApp, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
  return result;
}

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

// "Presets (*.diazq)|*.diazq|All (*.*)|*.*||" -> "Presets (*.diazq);;All (*.*)"; a bare mask
// "*.diazq" is its own filter.
QStringList QtFilters(const CString& filter) {
  QStringList parts = Q(filter).split('|');
  if (parts.size() == 1) return parts.first().isEmpty() ? QStringList() : QStringList{parts.first()};
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i].isEmpty()) out << parts[i].trimmed() + (parts[i].contains('(') ? "" : " (" + parts[i + 1] + ")");
  return out;
}

// The owner's top-level window, or the active one, so the box stays over the window it belongs to.
QWidget* OwnerWidget(CMessageTarget* owner) {
  auto* wnd = dynamic_cast<CWnd*>(owner);
  if (wnd && wnd->GetSafeHwnd()) return wnd->GetSafeHwnd()->window();
  return QApplication::activeWindow();
}

int ShowBox(const MessageBoxRequest& request) {
  // A box takes the mouse: a window in the middle of a drag hears that it lost it.
  CWnd::InterruptPress();
  QMessageBox box(OwnerWidget(request.owner));
  box.setWindowTitle(Q(request.caption.IsEmpty() ? AfxGetAppName() : request.caption));
  box.setText(Q(request.text));
  switch (request.type & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
  }
  switch (request.type & 0x0F) {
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
}

// A proposed mask such as "MusicFile/*.diazq" says where to look, not what to call the file: the
// dialog opens in its folder with no name, which a save dialog would otherwise take as it stands.
void ProposePath(QFileDialog& dialog, const QString& path) {
  if (path.isEmpty()) return;
  const QFileInfo proposed(path);
  const QString name = proposed.fileName();
  if (name.contains('*') || name.contains('?'))
    dialog.setDirectory(proposed.absolutePath());
  else
    dialog.selectFile(path);
}

QString ChooseWithDialog(const FileDialogRequest& request) {
  CWnd::InterruptPress();
  QFileDialog dialog(OwnerWidget(request.owner));
  if (!request.title.IsEmpty()) dialog.setWindowTitle(Q(request.title));
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // A save dialog always takes a new name, whatever "file must exist" asks.
  dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The caller asks before overwriting, about the name it will write, which may not be the name
  // typed here.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  QStringList filters = QtFilters(request.filter);
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  QString ext = Q(request.defaultExt);
  if (!ext.isEmpty()) dialog.setDefaultSuffix(ext.startsWith('.') ? ext.mid(1) : ext);
  // Without the toolkit's own dialog the list can speak the interface's language.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setProxyModel(new FileListModel(&dialog));
  ProposePath(dialog, Q(request.path));
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                 : QString();
}

class QtMessageSink : public MessageSink {
public:
  int ShowMessage(const CString& text, const CString& caption, UINT type) override {
    return ShowMessageBox(MessageBoxRequest{nullptr, text, caption, type});
  }

  int ShowMessageBox(const MessageBoxRequest& request) override {
    return OnUiThread([&] { return ShowBox(request); });
  }

  BOOL ChooseFile(BOOL open, const CString& filter, const CString& defaultExt, CString& path) override {
    FileDialogRequest request;
    request.open = open;
    request.filter = filter;
    request.defaultExt = defaultExt;
    request.path = path;
    if (!ChooseFileName(request)) return FALSE;
    path = request.path;
    return TRUE;
  }

  BOOL ChooseFileName(FileDialogRequest& request) override {
    QString chosen = OnUiThread([&] { return ChooseWithDialog(request); });
    if (chosen.isEmpty()) return FALSE;
    request.path = CString(chosen.toUtf8().toStdString());
    return TRUE;
  }

  // The desktop's own opener, run here rather than through the toolkit, which counts a started
  // opener as an opened document.
  void OpenDocument(const CString& path, std::function<void(BOOL opened)> done) override {
    OnUiThread([&] {
      m_opener.Open(path, std::move(done));
      return 0;
    });
  }

private:
  DocumentOpener m_opener;
};

}  // namespace

void InstallQtMessageSink() {
  static QtMessageSink sink;
  SetMessageSink(&sink);
}
