// The main window in each of its views, composed from the real templates and skin the way the
// windows will show them: backgrounds, pages at the places the main window gives them (the effect
// page cut by its mask), and every skinned control's face at its template place. The pictures are
// written to the build folder for a look; the test holds that no face leaves its window and no two
// faces of one window cover each other.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>
#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/BuildOutput.h"

namespace {

QImage Bitmap(UINT id) {
  std::string_view data = FindResourceData(ResourceType::Bitmap, id);
  return QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()));
}

// A control's face: the bitmap it shows, and for a fader the cap and the cap's offset across.
struct Face {
  int control;
  UINT bitmap;
  UINT cap = 0;
  int capAcross = 0;
  bool horizontal = false;
};

struct Window {
  UINT dialog;
  UINT background;
  CPoint at;  // client position in the main window
  std::vector<Face> faces;
  UINT mask = 0;
};

QRect PixelRect(const DialogTemplate& t, int control) {
  for (const DialogItemTemplate& item : t.items) {
    if (item.id != control) continue;
    CRect r = item.rect;
    CWnd().MapDialogRect(&r);
    return QRect(r.left, r.top, r.Width(), r.Height());
  }
  return {};
}

std::vector<Face> MainPanelFaces() {
  std::vector<Face> faces;
  for (int i = 0; i < 8; ++i) {
    faces.push_back({3600 + i, i == 0 ? 3050u : 3040u});
    faces.push_back({3640 + i, static_cast<UINT>(i == 0 ? 3210 : 3180 + i)});
    faces.push_back({3610 + i, i == 3 ? 3163u : 3160u});
  }
  for (int i = 0; i < 3; ++i) {
    faces.push_back({3620 + i, i == 0 ? 3085u : 3081u});
    faces.push_back({1160 + i, static_cast<UINT>(i == 0 ? 3269 : 3260 + i)});
  }
  for (int control : {3623, 3624, 3625}) faces.push_back({control, 3170});
  const int slotButtons[] = {3650, 3651, 3652, 3653, 3655, 3654};
  for (int k = 1; k <= 6; ++k) faces.push_back({slotButtons[k - 1], static_cast<UINT>(k == 1 ? 3471 + k : 3459 + k)});
  const std::pair<int, UINT> commands[] = {{1102, 3320}, {1168, 3332}, {1167, 3350}, {1170, 3344}, {1166, 3326},
                                           {1151, 3360}, {1152, 3372}, {1138, 3303}};
  for (auto [control, bitmap] : commands) faces.push_back({control, bitmap});
  for (int control : {1616, 1618, 1617}) faces.push_back({control, 696, 697, 18});
  faces.push_back({1520, 230, 231, 26});
  return faces;
}

std::vector<Face> EqualiserFaces(int bands, int slider, int bypass, int allBypass) {
  std::vector<Face> faces;
  for (int i = 0; i < bands; ++i) {
    faces.push_back({slider + i, static_cast<UINT>(3010 + i), 3000, 18});
    faces.push_back({bypass + i, static_cast<UINT>(i == 8 ? 186 : 170 + 2 * i)});
  }
  faces.push_back({allBypass, 188});
  return faces;
}

const std::vector<Window> EffectView() {
  return {{102, 164, {0, 0}, MainPanelFaces()},
          {133, 251, {5, 360}, EqualiserFaces(5, 3590, 3580, 1138)},
          {136, 250, {451, 360},
           {{1141, 3020}, {1605, 3020}, {1606, 3023}, {1629, 3456}, {1139, 3456}, {1140, 3457}, {1138, 3415},
            {1537, 198, 199, 22}},
           700}};
}

const std::vector<Window> OutputView() {
  return {{102, 164, {0, 0}, MainPanelFaces()},
          {139, 262, {5, 360}, EqualiserFaces(7, 1446, 1439, 1438)},
          {137, 260, {595, 360}, {{1503, 3440}, {1500, 263, 264, 2, true}}},
          {138, 261, {595, 524},
           {{1623, 4000}, {1661, 4020}, {1488, 266, 267, 23}, {1489, 266, 267, 23}, {1490, 266, 267, 23},
            {1497, 3415}, {1498, 3415}, {1499, 3418}, {1870, 3450}, {1140, 3450}, {1138, 3453}, {1634, 3415},
            {1636, 198, 199, 22}, {1141, 197}}}};
}

const std::vector<Window> InputView() {
  return {{102, 164, {0, 0}, MainPanelFaces()},
          {134, 165, {5, 360}, EqualiserFaces(9, 1369, 1359, 1368)},
          {135, 193, {746, 525}, {{1141, 3400}, {1138, 3430}, {1140, 3415}, {1139, 196}, {1526, 198, 199, 22}}}};
}

// The input page's fader stands where its Part puts it, against the mute's left edge.
bool MayTouch(UINT dialog, int a, int b) {
  return dialog == 135 && ((a == 1526 && b == 1140) || (a == 1140 && b == 1526));
}

class WindowPictures : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
  }

  // Paints the view and reports faces that leave their window or cover another.
  void Compose(const std::vector<Window>& view, const char* file) {
    QImage canvas = Bitmap(164);
    ASSERT_FALSE(canvas.isNull());
    QPainter p(&canvas);
    for (const Window& w : view) {
      DialogTemplate t;
      CString error;
      ASSERT_TRUE(LoadDialogTemplate(w.dialog, t, error)) << error.GetString();
      QImage background = Bitmap(w.background).convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(background.isNull()) << w.background;
      if (w.mask) background.setAlphaChannel(Bitmap(w.mask).convertToFormat(QImage::Format_Grayscale8));
      p.drawImage(w.at.x, w.at.y, background);
      std::map<int, QRect> placed;
      for (const Face& f : w.faces) {
        QRect place = PixelRect(t, f.control);
        ASSERT_FALSE(place.isNull()) << w.dialog << "/" << f.control;
        QImage face = Bitmap(f.bitmap);
        ASSERT_FALSE(face.isNull()) << f.bitmap;
        QRect drawn(place.topLeft(), face.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), background.size()).contains(drawn))
            << "face " << f.bitmap << " of " << w.dialog << "/" << f.control << " leaves its window";
        for (const auto& [other, rect] : placed)
          EXPECT_TRUE(!rect.intersects(drawn) || MayTouch(w.dialog, other, f.control))
              << w.dialog << ": faces of " << other << " and " << f.control << " overlap";
        placed[f.control] = drawn;
        p.drawImage(drawn.translated(w.at.x, w.at.y).topLeft(), face);
        if (f.cap) {
          QImage cap = Bitmap(f.cap).convertToFormat(QImage::Format_ARGB32);
          cap.setAlphaChannel(cap.createMaskFromColor(cap.pixel(0, 0), Qt::MaskOutColor));
          QPoint at = f.horizontal ? QPoint(face.width() / 3, f.capAcross)
                                   : QPoint(f.capAcross, face.height() / 3 - cap.height() / 2);
          p.drawImage(drawn.topLeft() + at + QPoint(w.at.x, w.at.y), cap);
        }
      }
    }
    p.end();
    EXPECT_TRUE(canvas.save(QString::fromUtf8(BuildOutputPath(file).GetString())));
  }
};

TEST_F(WindowPictures, EffectView) { Compose(EffectView(), "main_window_effect_view.png"); }
TEST_F(WindowPictures, OutputView) { Compose(OutputView(), "main_window_output_view.png"); }
TEST_F(WindowPictures, InputView) { Compose(InputView(), "main_window_input_view.png"); }

}  // namespace
