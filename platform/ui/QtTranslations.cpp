#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The catalogue of Qt's base module: the standard dialogs, print support and the message boxes.
constexpr char kChineseCatalogue[] = "qtbase_zh_CN";

// Loaded once, kept for the life of the process as the application object is.
QTranslator* ChineseTranslator() {
  static QTranslator* translator = [] {
    auto* t = new QTranslator;
    (void)t->load(QLatin1String(kChineseCatalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return t;
  }();
  return translator;
}

// The application keeps a list, not a set: a translator installed twice would need two removals.
bool g_installed = false;

}  // namespace

void UseQtTranslations(bool chinese) {
  if (!QCoreApplication::instance()) return;
  // Texts the toolkit takes from the locale rather than from its catalogue (file types, sizes and
  // dates in the file dialog) follow the default locale.
  QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
  const bool install = chinese && !ChineseTranslator()->isEmpty();
  if (install == g_installed) return;
  if (install)
    QCoreApplication::installTranslator(ChineseTranslator());
  else
    QCoreApplication::removeTranslator(ChineseTranslator());
  g_installed = install;
}
