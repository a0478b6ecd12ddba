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
  QStringList kindArgs;   // numbers after the kind: "fader.v/42/14/14"
  int width = 0;
  int height = 0;
  QString sizeFrom;       // "136" or "102:3640": the size of that dialog or control (see main)
  QColor accent;
  QString chineseCaption;
  QString englishCaption;
};

// Reads the table; on a bad row returns false with the reason in error.
bool ReadSkinTable(const QString& path, std::vector<SkinRow>& rows, QString& error);
