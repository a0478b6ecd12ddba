#include "platform/ui/FileListModel.h"

#include <QFileSystemModel>
#include <QLocale>

#include "platform/ui/PlatformTexts.h"

namespace {

// The columns of the toolkit's file model.
enum Column { kSize = 1, kType = 2, kModified = 3 };

}  // namespace

// The default locale is the interface's language (UseQtTranslations makes it so on every switch);
// the system locale, which the toolkit's model writes with, stays the one the program started in.
QVariant FileListModel::data(const QModelIndex& index, int role) const {
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  const QLocale language;
  switch (index.column()) {
    case kSize:
      return files->isDir(source) ? QVariant(QString()) : QVariant(language.formattedDataSize(files->size(source)));
    case kType:
      if (files->isDir(source)) return QString::fromUtf8(FolderTypeText().GetString());
      break;
    case kModified:
      return language.toString(files->lastModified(source), QLocale::ShortFormat);
    default:
      break;
  }
  return QIdentityProxyModel::data(index, role);
}
