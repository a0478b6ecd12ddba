// Every lettered button face of the skin shows its caption whole, inside the face and clear of the
// lamp, in both languages: measured through the layout the generator draws with, and on the faces
// it draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "ButtonLayout.h"
#include "DialogGeometry.h"
#include "FacePainter.h"
#include "SkinSize.h"
#include "SkinTable.h"
#include "platform/ui/UiPlatform.h"

namespace {


struct Lettered {
  SkinRow row;
  bool english;
  QString caption;
  QStringList alike;
  ButtonLayout layout;
  QString Name() const { return QStringLiteral("%1 (line %2)").arg(caption).arg(row.line); }
};

std::vector<Lettered> LetteredButtonFaces() {
  const QString res = QStringLiteral(SABREL_RES_DIR);
  QStringList templates;
  for (const QString& name : QDir(res + "/dialogs").entryList({"*.dlg"})) templates << res + "/dialogs/" + name;
  std::map<int, DialogGeometry> dialogs;
  std::vector<SkinRow> rows;
  QString error;
  EXPECT_TRUE(ReadDialogGeometries(templates, dialogs, error)) << error.toStdString();
  EXPECT_TRUE(ReadSkinTable(res + "/skins.txt", rows, error)) << error.toStdString();
  for (SkinRow& row : rows) EXPECT_TRUE(ResolveSize(row, dialogs, error)) << error.toStdString();
  std::vector<Lettered> faces;
  for (const SkinRow& row : rows) {
    if (!row.kind.startsWith(QStringLiteral("button."))) continue;
    QStringList look = row.kind.split('.');
    for (bool english : {false, true}) {
      QString caption = english ? row.englishCaption : row.chineseCaption;
      QStringList alike = CaptionsLetteredAlike(rows, row, english);
      ButtonLayout layout(QSize(row.width, row.height), !look.contains("plain"), look.contains("pressed"), alike);
      if (!caption.isEmpty()) faces.push_back({row, english, caption, alike, layout});
    }
  }
  return faces;
}

// The columns the caption's ink covers: where the face differs from the same face unlettered.
std::pair<int, int> InkColumns(const Lettered& face) {
  QString error;
  QImage lettered = PaintFace(face.row, face.caption, face.alike, error);
  QImage blank = PaintFace(face.row, QString(), face.alike, error);
  int first = lettered.width(), last = -1;
  for (int y = 0; y < lettered.height(); ++y)
    for (int x = 0; x < lettered.width(); ++x)
      if (lettered.pixel(x, y) != blank.pixel(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

// Where two pictures of one face differ visibly (a channel by more than a faint tint), or an empty
// rectangle.
QRect Differences(const QImage& a, const QImage& b) {
  constexpr int kVisible = 12;
  QRect extent;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (most > kVisible) extent |= QRect(x, y, 1, 1);
    }
  return extent;
}

// What the lamp paints, its glow included: the face unlettered against the same face with no
// lamp (a command button's face is the same face without one).
QRect LampExtent(const Lettered& face) {
  SkinRow lampless = face.row;
  QStringList look = lampless.kind.split('.');
  look.removeAll(QStringLiteral("lit"));
  look.removeAll(QStringLiteral("dark"));
  look.insert(1, QStringLiteral("plain"));
  lampless.kind = look.join('.');
  QString error;
  return Differences(PaintFace(face.row, QString(), face.alike, error), PaintFace(lampless, QString(), face.alike, error));
}

// What the caption's letters cover: the face lettered against the same face unlettered.
QRect CaptionExtent(const Lettered& face) {
  QString error;
  return Differences(PaintFace(face.row, face.caption, face.alike, error), PaintFace(face.row, QString(), face.alike, error));
}

class ButtonCaptions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureUiApplication();
    faces_ = new std::vector<Lettered>(LetteredButtonFaces());
  }
  static void TearDownTestSuite() { delete faces_; }
  static std::vector<Lettered>* faces_;
};

std::vector<Lettered>* ButtonCaptions::faces_ = nullptr;

// A slot's lamp stands beside its caption, or under it where a caption of the row would not read
// beside it; either way the caption reads.
TEST_F(ButtonCaptions, EveryProgramSlotCaptionFitsBesideOrAboveItsLampReadablyAndInOneSizePerLanguage) {
  std::map<bool, int> pixels;
  int slotFaces = 0;
  for (const Lettered& face : *faces_) {
    if (!face.row.kindArgs.contains("slots")) continue;
    ++slotFaces;
    SCOPED_TRACE(face.Name().toStdString());
    ASSERT_NE(face.layout.HasLamp(), face.layout.HasLampStrip());
    QFont font = face.layout.Lettering(face.alike);
    QRectF area = face.layout.CaptionArea();
    if (face.layout.HasLamp()) EXPECT_GT(area.left(), face.layout.LampRight());
    else EXPECT_LE(area.bottom(), face.layout.LampStrip().top());
    EXPECT_LE(face.layout.DrawnWidth(font, face.caption), area.width());
    EXPECT_GE(face.layout.Squeeze(font, face.caption), ButtonLayout::kLeastLegibleSqueeze);
    EXPECT_GE(font.pixelSize(), ButtonLayout::SmallestLegiblePixels(face.caption));
    auto [size, first] = pixels.emplace(face.english, font.pixelSize());
    if (!first) {
      EXPECT_EQ(font.pixelSize(), size->second) << "the slot buttons of one language differ in size";
    }
  }
  // Six slots in two languages, each with a normal, a hover and a selected face.
  EXPECT_EQ(slotFaces, 36);
}

TEST_F(ButtonCaptions, EveryButtonFaceDrawsItsCaptionInsideTheFaceAndClearOfTheLamp) {
  for (const Lettered& face : *faces_) {
    SCOPED_TRACE(face.Name().toStdString());
    auto [first, last] = InkColumns(face);
    ASSERT_LE(first, last) << "no caption drawn";
    double leftmost = face.layout.HasLamp() ? face.layout.LampRight() : 0;
    EXPECT_GT(first, leftmost);
    EXPECT_LT(last, face.row.width - 1);
  }
}

}  // namespace

namespace {

// A lit lamp's glow reaches past its lens; neither may lie on the caption's first letter, and a
// clear column keeps the two apart ("FEEDBACK", "DISCONNECT" and "MUTE" are lettered across the
// whole place beside the lamp).
TEST_F(ButtonCaptions, NoLampLitOrDarkCoversItsCaption) {
  int beside = 0;
  for (const Lettered& face : *faces_) {
    if (!face.layout.HasLamp()) continue;
    ++beside;
    SCOPED_TRACE(face.Name().toStdString() + (face.english ? " en" : " zh"));
    const QRect lamp = LampExtent(face);
    const QRect caption = CaptionExtent(face);
    ASSERT_FALSE(lamp.isEmpty());
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_FALSE(lamp.adjusted(0, 0, 1, 0).intersects(caption))
        << "lamp columns " << lamp.left() << ".." << lamp.right() << ", caption from column " << caption.left();
  }
  EXPECT_GT(beside, 100);
}

}  // namespace
