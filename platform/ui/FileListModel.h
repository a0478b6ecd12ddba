#pragma once
// The file dialog's list as the interface's language writes it. The toolkit's file model writes
// sizes and dates in the language the program started in and leaves "Folder" untranslated; the
// dialog shows this model over it, so a dialog opened after a language switch speaks the new one.
#include <QIdentityProxyModel>

class FileListModel : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};
