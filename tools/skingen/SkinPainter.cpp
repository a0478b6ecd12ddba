/*
 * Picks the caption for the language, then sends art kinds to the art painter and every other kind
 * to the face painter, along with the captions of its lettering group.
 */
#include "SkinPainter.h"

#include "ArtPainter.h"
#include "FacePainter.h"

QImage PaintRow(const std::vector<SkinRow>& rows, const SkinRow& row, bool english,
                const std::map<int, DialogGeometry>& dialogs, QString& error) {
  const QString& caption = english ? row.englishCaption : row.chineseCaption;
  if (IsArtKind(row.kind)) return PaintArt(row, caption, english, dialogs, error);
  return PaintFace(row, caption, CaptionsLetteredAlike(rows, row, english), error);
}
