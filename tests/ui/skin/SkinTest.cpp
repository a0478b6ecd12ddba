// The drawn skin: the bitmaps the controls' owners name exist at the sizes they rely on, caps are
// keyed by their top-left pixel, and the hand cursor is there.
#include <gtest/gtest.h>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace {

struct Size {
  UINT id;
  int width;
  int height;
};

class Skin : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
  }
};

TEST_F(Skin, BitmapsHaveTheSizesTheirOwnersRelyOn) {
  const Size sizes[] = {{3000, 24, 29},  {3001, 24, 29},  {3010, 54, 153}, {3018, 54, 153}, {170, 58, 30},
                        {169, 58, 30},   {297, 58, 30},   {342, 58, 30},   {427, 58, 30},   {428, 58, 30},
                        {186, 58, 30},   {443, 58, 30},   {188, 58, 30},   {446, 58, 30},   {3160, 46, 22},
                        {3166, 46, 22},  {196, 16, 16},   {197, 16, 16},   {198, 50, 150},  {263, 220, 52}};
  for (const Size& s : sizes) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(s.id)) << s.id;
    BITMAP info;
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, s.width) << s.id;
    EXPECT_EQ(info.bmHeight, s.height) << s.id;
  }
}

// A cap's key colour (its pixel at 0, 0) appears nowhere inside it, so the mask cuts only corners.
TEST_F(Skin, FaderCapsAreKeyedOnlyAtTheirCorners) {
  for (UINT id : {3000u, 3001u, 697u, 698u, 231u, 277u, 199u, 279u, 264u, 280u}) {
    CBitmap cap;
    ASSERT_TRUE(cap.LoadBitmap(id)) << id;
    BITMAP info;
    cap.GetBitmap(&info);
    COLORREF key = cap.GetPixel(0, 0);
    int keyed = 0;
    for (int y = 0; y < info.bmHeight; ++y)
      for (int x = 0; x < info.bmWidth; ++x) keyed += cap.GetPixel(x, y) == key;
    EXPECT_EQ(keyed, 4) << id;
  }
}

TEST_F(Skin, TheHandCursorIsThere) { EXPECT_NE(LoadAppCursor(626), nullptr); }

}  // namespace
