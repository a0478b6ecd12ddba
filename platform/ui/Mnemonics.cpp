/*
 * Doubles every lone "&" that is not followed by a letter or digit, so "A & B" becomes "A && B"
 * and shows literally. An existing "&&" is copied unchanged.
 */
#include "platform/ui/Mnemonics.h"

#include <QString>

QString KeepLiteralAmpersands(const QString& caption) {
  if (!caption.contains('&')) return caption;
  QString shown;
  shown.reserve(caption.size() + 2);
  for (int i = 0; i < caption.size(); ++i) {
    shown += caption[i];
    if (caption[i] != '&') continue;
    const bool doubled = i + 1 < caption.size() && caption[i + 1] == '&';
    if (doubled) {
      shown += caption[++i];
    } else if (i + 1 >= caption.size() || !caption[i + 1].isLetterOrNumber()) {
      shown += '&';
    }
  }
  return shown;
}
