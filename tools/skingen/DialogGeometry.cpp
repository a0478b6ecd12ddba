/*
 * Reads dialog templates from text files into DialogGeometry values keyed by dialog id. Each line
 * is split into words, and its first word decides what the line does: set the dialog's id and
 * rectangle, add a control, add a SKIN piece of art, or list bitmap ids. Reading stops at an END
 * line. ToPixels turns the template's dialog units into bitmap pixels for the painters, and
 * ReadDialogGeometries refuses two files that define the same dialog id.
 */
#include "DialogGeometry.h"

#include <QFile>
#include <cmath>

namespace {

// Words of a line: a quoted string is one word (kept with its opening quote), commas and '|'
// separate, '#' starts a comment.
bool Words(const QString& line, QStringList& words) {
  int i = 0;
  while (i < line.size()) {
    QChar c = line[i];
    if (c.isSpace() || c == ',' || c == '|') { ++i; continue; }
    if (c == '#') break;
    QString word;
    if (c == '"') {
      word = QStringLiteral("\"");
      ++i;
      bool closed = false;
      while (i < line.size()) {
        QChar d = line[i++];
        // A backslash inside quotes takes the next character literally, so an escaped quote does
        // not end the word.
        if (d == '\\' && i < line.size()) { word += line[i++]; continue; }
        if (d == '"') { closed = true; break; }
        word += d;
      }
      // A quote left open fails the whole line.
      if (!closed) return false;
    } else {
      while (i < line.size() && !line[i].isSpace() && line[i] != ',' && line[i] != '|') word += line[i++];
    }
    words << word;
  }
  return true;
}

// Quoted words keep their opening quote, which is how quoted text is told apart from bare words;
// mid(1) strips it.
bool IsQuoted(const QString& word) { return word.startsWith('"'); }

bool ReadRect(const QStringList& w, int first, QRect& rect) {
  if (w.size() < first + 4) return false;
  int v[4];
  for (int k = 0; k < 4; ++k) {
    bool ok = false;
    // Base 0 lets numbers be written in hex as well as decimal.
    v[k] = w[first + k].toInt(&ok, 0);
    if (!ok) return false;
  }
  rect = QRect(v[0], v[1], v[2], v[3]);
  return true;
}

// "164", "3040-3042": one id or an inclusive range.
bool ReadIds(const QStringList& w, int first, std::vector<int>& ids) {
  for (int k = first; k < w.size(); ++k) {
    QStringList ends = w[k].split('-');
    bool ok1 = false, ok2 = true;
    int from = ends[0].toInt(&ok1);
    int to = ends.size() == 2 ? ends[1].toInt(&ok2) : from;
    // A range such as 3040-3042 adds 3040, 3041 and 3042. A reversed range, a span over 1000 or a
    // third end fails.
    if (ends.size() > 2 || !ok1 || !ok2 || to < from || to - from > 1000) return false;
    for (int id = from; id <= to; ++id) ids.push_back(id);
  }
  return true;
}

bool ReadArt(const QStringList& w, TemplateArt& art) {
  art.what = w[1];
  static const QStringList kinds = {"FRAME", "LABEL", "WELL", "RULE", "CUT"};
  if (!kinds.contains(art.what) || !ReadRect(w, 2, art.dlu)) return false;
  int k = 6;
  // The first quoted word is the Chinese text. The English text defaults to it unless a second
  // quoted word follows. Every word after them is an option.
  if (k < w.size() && IsQuoted(w[k])) art.chinese = w[k++].mid(1);
  art.english = art.chinese;
  if (k < w.size() && IsQuoted(w[k])) art.english = w[k++].mid(1);
  for (; k < w.size(); ++k) art.options << w[k];
  return true;
}

int MulDiv(int value, int numerator, int denominator) {
  // The value is rounded to the nearest integer rather than truncated.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

bool TemplateControl::Hidden() const {
  // A control is hidden only when NOT comes directly before WS_VISIBLE.
  for (int k = 1; k < styles.size(); ++k)
    if (styles[k] == "WS_VISIBLE" && styles[k - 1] == "NOT") return true;
  return false;
}

const TemplateControl* DialogGeometry::Control(int controlId) const {
  for (const TemplateControl& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

QRect ToPixels(const QRect& dlu) {
  // The right and bottom edges are converted from the ends, not from the size, so neighbouring
  // rectangles still meet after rounding. Dialog units (10,8,20,16) give left 15, top 14, right 45
  // and bottom 42, that is, QRect(15,14,30,28).
  int left = MulDiv(dlu.x(), 6, 4), top = MulDiv(dlu.y(), 14, 8);
  int right = MulDiv(dlu.x() + dlu.width(), 6, 4), bottom = MulDiv(dlu.y() + dlu.height(), 14, 8);
  return QRect(left, top, right - left, bottom - top);
}

bool ReadDialogGeometry(const QString& path, const QByteArray& text, DialogGeometry& result, QString& error) {
  DialogGeometry g;
  g.path = path;
  bool haveDialog = false;
  const QStringList lines = QString::fromUtf8(text).split('\n');
  for (int n = 0; n < lines.size(); ++n) {
    auto bad = [&](const QString& why) {
      error = QStringLiteral("%1:%2: %3").arg(path).arg(n + 1).arg(why);
      return false;
    };
    QStringList w;
    // Error messages give the line number counted from 1.
    if (!Words(lines[n], w)) return bad(QStringLiteral("unterminated text"));
    if (w.isEmpty()) continue;
    // A second DIALOG line replaces the id and rectangle of the first.
    if (w[0] == "DIALOG") {
      bool ok = false;
      g.id = w.value(1).toInt(&ok);
      if (!ok || !ReadRect(w, 2, g.dlu)) return bad(QStringLiteral("bad DIALOG line"));
      haveDialog = true;
    } else if (w[0] == "CONTROL") {
      TemplateControl c;
      bool ok = false;
      c.className = w.value(1);
      c.id = w.value(2).toInt(&ok, 0);
      if (!ok || !ReadRect(w, 3, c.dlu) || w.size() < 8 || !IsQuoted(w[7])) return bad(QStringLiteral("bad CONTROL line"));
      c.text = w[7].mid(1);
      c.styles = w.mid(8);
      g.controls.push_back(c);
    } else if (w[0] == "SKIN") {
      if (w.value(1) == "BITMAPS") {
        if (!ReadIds(w, 2, g.bitmaps)) return bad(QStringLiteral("bad bitmap id"));
        continue;
      }
      TemplateArt art;
      if (w.size() < 6 || !ReadArt(w, art)) return bad(QStringLiteral("bad SKIN line"));
      g.art.push_back(art);
    } else if (w[0] == "END") {
      // Lines after END are not read.
      break;
    }
  }
  if (!haveDialog) {
    error = path + QStringLiteral(": no DIALOG line");
    return false;
  }
  // result is written only when the whole file has been read without error.
  result = g;
  return true;
}

bool ReadDialogGeometries(const QStringList& paths, std::map<int, DialogGeometry>& result, QString& error) {
  for (const QString& path : paths) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("cannot read ") + path;
      return false;
    }
    DialogGeometry g;
    if (!ReadDialogGeometry(path, file.readAll(), g, error)) return false;
    // A duplicate id fails with a message naming both files. Dialogs read from earlier files stay
    // in result.
    if (result.count(g.id)) {
      error = QStringLiteral("%1: dialog %2 also in %3").arg(path).arg(g.id).arg(result[g.id].path);
      return false;
    }
    result[g.id] = g;
  }
  return true;
}
