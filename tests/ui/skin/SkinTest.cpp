// The drawn skin: the bitmaps the controls' owners name exist at the sizes they rely on, caps are
// keyed by their top-left pixel, and the hand cursor is there.
#include <gtest/gtest.h>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Resources.h"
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
                        {3166, 46, 22},  {196, 16, 16},   {197, 16, 16},   {198, 46, 108},  {263, 134, 35},
                        // The backgrounds the pages size themselves to, in both languages and views.
                        {164, 1280, 705}, {457, 1280, 705}, {251, 441, 342},  {616, 441, 342},  {165, 738, 342},
                        {614, 738, 342},  {724, 738, 342},  {262, 588, 342},  {625, 588, 342},  {250, 823, 340},
                        {615, 823, 340},  {700, 823, 340},  {260, 148, 164},  {623, 148, 164},  {261, 680, 177},
                        {624, 680, 177},  {627, 680, 177},  {628, 680, 177},  {193, 528, 175},  {592, 528, 175},
                        {268, 528, 175},  {593, 528, 175},  {723, 528, 175},  {725, 528, 175}};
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

TEST_F(Skin, TheApplicationIconIsThere) { EXPECT_FALSE(FindResourceData(ResourceType::Icon, 128).empty()); }

// The effect page keeps what is white in mask 700 and loses the black area right of its filter box.
TEST_F(Skin, TheEffectPageMaskCutsAwayOnlyTheAreaRightOfTheFilterBox) {
  CBitmap mask;
  ASSERT_TRUE(mask.LoadBitmap(700));
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  EXPECT_EQ(mask.GetPixel(0, 0), white);             // the filter box
  EXPECT_EQ(mask.GetPixel(822, 0), black);           // right of it
  EXPECT_EQ(mask.GetPixel(822, 339), white);         // the effect level box below
  EXPECT_EQ(mask.GetPixel(0, 339), white);
  int other = 0;
  for (int y = 0; y < 340; y += 7)
    for (int x = 0; x < 823; x += 7) other += mask.GetPixel(x, y) != white && mask.GetPixel(x, y) != black;
  EXPECT_EQ(other, 0);
}

}  // namespace
