#pragma once
// One row per bitmap: ids, the kind of face, its size, accent colour and caption in each language.
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

struct SkinRow {
  int line = 0;
  int chineseId = 0;
  int englishId = 0;      // 0: one bitmap serves both languages
  QString kind;           // "fader.v", "thumb.v", "button.lit.hover", ... (see FacePainter)
  QStringList kindArgs;   // after the kind: "fader.v/42/14/14", a button's lettering group "button.dark/slots"
  int width = 0;
  int height = 0;
  QString sizeFrom;       // "136" or "102:3640": the size of that dialog or control (see main)
  QColor accent;
  QString chineseCaption;
  QString englishCaption;
};

// The captions, in one language, of the buttons lettered alike with the row: the rows whose button
// kind names the same group ("button.dark/slots"); the row's own caption alone when it names none.
QStringList CaptionsLetteredAlike(const std::vector<SkinRow>& rows, const SkinRow& row, bool english);

// Reads the table; on a bad row returns false with the reason in error.
bool ReadSkinTable(const QString& path, std::vector<SkinRow>& rows, QString& error);
