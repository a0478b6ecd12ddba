#pragma once
// The geometry of a dialog template as the background painter needs it: the dialog's size, its
// controls' places, and the SKIN lines the window layer skips (frames, labels, wells drawn into the
// background, and the bitmaps the window asks for). Places are kept in dialog units; ToPixels maps
// them exactly as the window layer does, so a frame lands where its controls land.
#include <QRect>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct TemplateControl {
  QString className;
  int id = 0;
  QRect dlu;
  QString text;
  QStringList styles;
  bool Hidden() const;  // NOT WS_VISIBLE
};

// SKIN FRAME|LABEL|WELL|RULE|CUT x y w h ["zh" ["en"]] [option...]
struct TemplateArt {
  QString what;
  QRect dlu;
  QString chinese;
  QString english;
  // LEFT RIGHT (CENTER by default), SMALL BIG BOLD, DIM ACCENT; IF=<word> or UNLESS=<word> draw the
  // line only on the background variants whose kind does or does not name the word.
  QStringList options;
  const QString& Text(bool english) const { return english ? this->english : chinese; }
};

struct DialogGeometry {
  QString path;
  int id = 0;
  QRect dlu;
  std::vector<TemplateControl> controls;
  std::vector<TemplateArt> art;
  std::vector<int> bitmaps;  // SKIN BITMAPS: every bitmap the window loads
  const TemplateControl* Control(int controlId) const;
};

// Dialog units to pixels, rounding as the window layer's MapDialogRect does.
QRect ToPixels(const QRect& dlu);

// Reads one template; false with the reason (file and line) in error.
bool ReadDialogGeometry(const QString& path, const QByteArray& text, DialogGeometry& result, QString& error);
// Every template by id; false on an unreadable template or an id used twice.
bool ReadDialogGeometries(const QStringList& paths, std::map<int, DialogGeometry>& result, QString& error);
