/*
 * Reads the skin table, one row per non-blank line after comments are stripped. Each row has eight
 * columns: the Chinese id; the English id or "-"; the kind with slash-separated arguments; width
 * and height, or "@place" and "-"; an accent name or colour; and two captions. A quoted word keeps
 * its spaces and carries a leading quote mark until Caption strips it. CaptionsLetteredAlike later
 * gathers the captions, in one language, of button rows that share a lettering group.
 */
#include "SkinTable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QHash<QString, QColor>& NamedAccents() {
  // Names are tried before QColor's own parsing; "none" gives the same grey as "grey".
  static const QHash<QString, QColor> accents = {
      {"green", QColor(60, 220, 110)},  {"red", QColor(240, 64, 56)},    {"yellow", QColor(245, 200, 40)},
      {"orange", QColor(255, 140, 20)}, {"cyan", QColor(0, 196, 235)},   {"blue", QColor(60, 130, 255)},
      {"white", QColor(230, 234, 240)}, {"grey", QColor(120, 126, 136)}, {"none", QColor(120, 126, 136)},
  };
  return accents;
}

// Words of a row: quoted captions keep their spaces.
QStringList Split(const QString& line) {
  QStringList words;
  // A quoted word is returned with its leading quote mark, so an empty quoted caption still counts
  // as a column; an unquoted word is returned as it stands.
  static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
  auto it = word.globalMatch(line);
  while (it.hasNext()) {
    auto m = it.next();
    words << (m.captured(1).isNull() ? m.captured(2) : QStringLiteral("\"") + m.captured(1));
  }
  return words;
}

// A comment starts at a '#' outside quotes that is followed by a space or ends the line; a '#'
// followed by hex digits is a colour.
QString WithoutComment(const QString& line) {
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    // The quote state toggles on every quote mark, so a '#' inside a caption is kept. A '#'
    // followed by anything other than a space, such as "#ff8000", is kept as well.
    if (line[i] == '"') quoted = !quoted;
    if (quoted || line[i] != '#') continue;
    if (i + 1 == line.size() || line[i + 1].isSpace()) return line.left(i);
  }
  return line;
}

QString Caption(const QString& word) { return word.startsWith('"') ? word.mid(1) : word; }

}  // namespace

bool ReadSkinTable(const QString& path, std::vector<SkinRow>& rows, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read ") + path;
    return false;
  }
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  int number = 0;
  while (!in.atEnd()) {
    QString line = in.readLine();
    ++number;
    line = WithoutComment(line);
    QStringList w = Split(line);
    if (w.isEmpty()) continue;
    auto bad = [&](const QString& why) {
      error = QStringLiteral("%1:%2: %3").arg(path).arg(number).arg(why);
      return false;
    };
    // Any count other than eight fails, including a row whose caption was left unquoted and split
    // in two.
    if (w.size() != 8) return bad(QStringLiteral("expected 8 columns"));
    SkinRow row;
    row.line = number;
    bool ok1 = false, ok2 = true, ok3 = false, ok4 = false;
    row.chineseId = w[0].toInt(&ok1);
    // ok2 starts true, so "-" passes and leaves englishId at 0, which means one bitmap serves both
    // languages.
    if (w[1] != "-") row.englishId = w[1].toInt(&ok2);
    QStringList kind = w[2].split('/');
    row.kind = kind.takeFirst();
    row.kindArgs = kind;
    if (w[3].startsWith('@')) {
      // The size of a dialog or of one of its controls, so the bitmap cannot drift from the place
      // the template gives it.
      row.sizeFrom = w[3].mid(1);
      // With "@place", the height column must be "-". Width and height stay 0 until ResolveSize
      // fills them in.
      ok3 = !row.sizeFrom.isEmpty() && w[4] == "-";
      ok4 = true;
    } else {
      row.width = w[3].toInt(&ok3);
      row.height = w[4].toInt(&ok4);
      ok3 = ok3 && row.width > 0;
      ok4 = ok4 && row.height > 0;
    }
    if (!ok1 || !ok2 || !ok3 || !ok4) return bad(QStringLiteral("bad number"));
    // Names are tried first, then any string QColor accepts, such as "#ff8000".
    if (NamedAccents().contains(w[5])) row.accent = NamedAccents().value(w[5]);
    else row.accent = QColor(w[5]);
    if (!row.accent.isValid()) return bad(QStringLiteral("unknown colour ") + w[5]);
    row.chineseCaption = Caption(w[6]);
    row.englishCaption = Caption(w[7]);
    // A row without an English id draws a single bitmap for both languages, so its two captions
    // must agree.
    if (!row.englishId && row.chineseCaption != row.englishCaption)
      return bad(QStringLiteral("one id for both languages needs one caption"));
    rows.push_back(row);
  }
  return true;
}

// A row's group is the first kind argument of a button row; any other row has no group and gets
// only its own caption. Captions are collected in table order without duplicates, including the
// row's own. Example: button.dark/slots "A", button.lit/slots "A" and button.dark/slots "B" give
// {A, B} for each of the three.
QStringList CaptionsLetteredAlike(const std::vector<SkinRow>& rows, const SkinRow& row, bool english) {
  auto caption = [english](const SkinRow& r) { return english ? r.englishCaption : r.chineseCaption; };
  auto group = [](const SkinRow& r) {
    return r.kind.startsWith(QStringLiteral("button.")) && !r.kindArgs.isEmpty() ? r.kindArgs.first() : QString();
  };
  if (group(row).isEmpty()) return {caption(row)};
  QStringList captions;
  for (const SkinRow& other : rows)
    if (group(other) == group(row) && !captions.contains(caption(other))) captions << caption(other);
  return captions;
}
