// Every caption drawn into the skin's bitmaps, in both languages, as skingen draws it: each stays
// whole inside its place and its bitmap, in a font and a squeeze across that still read, and stands
// out from the face behind it by a contrast of at least 4.5:1. A failure names the bitmap by id and
// the caption.
#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ButtonLayout.h"
#include "CaptionProbe.h"
#include "DialogGeometry.h"
#include "SkinPainter.h"
#include "SkinSize.h"
#include "SkinTable.h"
#include "platform/ui/UiPlatform.h"
#include "tests/ui/text_fit/Contrast.h"

namespace {

// Antialiased edges may spill a pixel past the place a caption is measured in.
constexpr double kSpill = 1;

std::string Pixels(double across, double down) {
  return std::to_string(qRound(across)) + "x" + std::to_string(qRound(down));
}

// What is wrong with one lettered caption, if anything.
std::vector<std::string> Faults(const LetteredCaption& c, bool dimmable) {
  std::vector<std::string> faults;
  const QRectF place = c.place.adjusted(-kSpill, -kSpill, kSpill, kSpill);
  if (!place.contains(c.ink))
    faults.push_back("needs " + Pixels(c.ink.width(), c.ink.height()) + " in " + Pixels(c.place.width(), c.place.height()));
  if (!QRectF(QPointF(0, 0), QSizeF(c.bitmap)).adjusted(-kSpill, -kSpill, kSpill, kSpill).contains(c.ink))
    faults.push_back("runs off its bitmap");
  if (c.squeeze < ButtonLayout::kLeastLegibleSqueeze)
    faults.push_back("squeezed across to " + std::to_string(qRound(c.squeeze * 100)) + "%");
  if (c.font.pixelSize() < ButtonLayout::SmallestLegiblePixels(c.text))
    faults.push_back("lettered " + std::to_string(c.font.pixelSize()) + " px high");
  if (!dimmable) {
    const std::string contrast = ContrastFault(c.colour, c.face);
    if (!contrast.empty()) faults.push_back(contrast);
  }
  return faults;
}

struct Skin {
  std::vector<SkinRow> rows;
  std::map<int, DialogGeometry> dialogs;
};

Skin ReadSkin() {
  const QString res = QStringLiteral(SABREL_RES_DIR);
  QStringList templates;
  for (const QString& name : QDir(res + "/dialogs").entryList({"*.dlg"})) templates << res + "/dialogs/" + name;
  Skin skin;
  QString error;
  EXPECT_TRUE(ReadDialogGeometries(templates, skin.dialogs, error)) << error.toStdString();
  EXPECT_TRUE(ReadSkinTable(res + "/skins.txt", skin.rows, error)) << error.toStdString();
  for (SkinRow& row : skin.rows) EXPECT_TRUE(ResolveSize(row, skin.dialogs, error)) << error.toStdString();
  return skin;
}

TEST(SkinCaptionFit, EveryCaptionOfEveryBitmapIsWholeLegibleAndStandsOutInBothLanguages) {
  EnsureUiApplication();
  const Skin skin = ReadSkin();
  std::vector<std::string> failures;
  int lettered = 0;
  for (const SkinRow& row : skin.rows) {
    // As skingen draws them: one bitmap per language, or one in Chinese that serves both.
    std::vector<std::pair<int, bool>> bitmaps{{row.chineseId, false}};
    if (row.englishId) bitmaps.emplace_back(row.englishId, true);
    // A disabled button may be dim.
    const bool dimmable = row.kind.split('.').contains(QStringLiteral("disabled"));
    for (auto [id, english] : bitmaps) {
      CaptionProbe previous = SetCaptionProbe([&, id = id](const LetteredCaption& c) {
        ++lettered;
        for (const std::string& fault : Faults(c, dimmable))
          failures.push_back("bitmap " + std::to_string(id) + " \"" + c.text.toStdString() + "\": " + fault);
      });
      QString error;
      EXPECT_FALSE(PaintRow(skin.rows, row, english, skin.dialogs, error).isNull()) << id << ": " << error.toStdString();
      SetCaptionProbe(previous);
    }
  }
  EXPECT_GT(lettered, 0);
  std::ostringstream all;
  for (const std::string& f : failures) all << "\n  " << f;
  EXPECT_TRUE(failures.empty()) << failures.size() << " captions fail:" << all.str();
}

}  // namespace
