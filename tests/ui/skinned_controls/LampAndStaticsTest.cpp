/*
 * Tests the lamp and the static controls. CSLamp's level-to-segment rule is checked first. Then
 * the segment rows and colours a 46-row lamp paints are checked in its backing surface. The
 * reflected colour messages of CStaticTrans and CButtonRadio are checked for the brushes and text
 * colours they return. CTransparentStatic's mapping from static styles to text flags and its
 * painted text colour are covered. CFontStatic's style bits are shown to accumulate, and its
 * background is checked from the first paint.
 */
#include <QLabel>

#include "ControlsTestDialog.h"
#include "platform/ui/ControlColour.h"
#include "platform/ui/ImageSurface.h"

namespace controls_test {
namespace {

// This is the colour of the lamp's unlit rows and side margins.
constexpr COLORREF kLampBack = RGB(76, 85, 118);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(SLampLevels, LevelsLightSegmentsFromTheBottom) {
  const std::pair<int, int> cases[] = {{100, 4}, {24, 4}, {23, 3}, {20, 3}, {19, 2}, {10, 2},
                                       {9, 1},   {1, 1},  {0, 0},  {-5, 0}};
  // The thresholds are: 24 and above light 4 segments, 20 to 23 light 3, 10 to 19 light 2, 1 to 9
  // light 1, and 0 or below light none.
  for (auto [level, lit] : cases) EXPECT_EQ(CSLamp::LitSegmentsForLevel(level), lit) << level;
}

TEST_F(SkinnedControls, LampOf46RowsDrawsElevenRowSegmentsAndClipsTheRedTop) {
  auto* lamp = Item<CSLamp>(kLamp0);
  ASSERT_NE(lamp, nullptr);
  CRect client;
  lamp->GetClientRect(&client);
  // The 46-row height comes from the template, and the row table below depends on it.
  ASSERT_EQ(client.Height(), 46);
  lamp->Layout();
  EXPECT_TRUE(lamp->IsLit(3));  // a new lamp shows every segment
  lamp->SetLevel(24);
  // h = 10: segment 0 lights rows 35..45, 1 rows 23..33, 2 rows 11..21, 3 rows -1..9 (clipped).
  struct Row {
    int y;
    COLORREF colour;
  } rows[] = {{45, kGreen}, {35, kGreen}, {34, kLampBack}, {23, kGreen}, {22, kLampBack},
              {21, kYellow}, {11, kYellow}, {10, kLampBack}, {9, kRed},    {0, kRed}};
  // x 4 lies inside the segments, past the one-pixel background margin.
  for (const Row& row : rows) EXPECT_EQ(lamp->GetBackingPixel(4, row.y), row.colour) << row.y;
  EXPECT_EQ(lamp->GetBackingPixel(0, 40), kLampBack);  // a pixel of background at either side
  EXPECT_EQ(lamp->GetBackingPixel(client.right - 1, 40), kLampBack);

  // Level 23 lights 3 segments, so the red top goes dark while the yellow segment stays lit.
  lamp->SetLevel(23);
  EXPECT_EQ(lamp->GetBackingPixel(4, 5), kLampBack);
  EXPECT_EQ(lamp->GetBackingPixel(4, 15), kYellow);
  // Clear turns off every segment, whatever level was set before.
  lamp->Clear();
  for (int i = 0; i < CSLamp::kSegments; ++i) EXPECT_FALSE(lamp->IsLit(i));
  EXPECT_EQ(lamp->GetBackingPixel(4, 40), kLampBack);
}

TEST_F(SkinnedControls, StaticTransIsRedOverItsParentUnlessGivenABackground) {
  auto* limit = Item<CStaticTrans>(kLimit);
  ASSERT_NE(limit, nullptr);
  CDC dc;
  // By default the brush is hollow and the text red, so the parent shows through.
  auto brush = reinterpret_cast<HBRUSH>(limit->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), CTLCOLOR_STATIC));
  ASSERT_NE(brush, nullptr);
  EXPECT_TRUE(brush->IsHollow());
  EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);

  // Setting a background switches to a solid brush of that colour and sets the DC's background
  // colour too.
  limit->SetBkColor(RGB(10, 20, 30));
  CDC solid;
  brush = reinterpret_cast<HBRUSH>(limit->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&solid), CTLCOLOR_STATIC));
  EXPECT_FALSE(brush->IsHollow());
  EXPECT_EQ(brush->Colour(), RGB(10, 20, 30));
  EXPECT_EQ(solid.GetBkColor(), RGB(10, 20, 30));

  // The platform draws the label in those colours.
  limit->GetBackingPixel(0, 0);  // the platform paints it
  auto* label = qobject_cast<QLabel*>(limit->GetSafeHwnd());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(SkinnedControls, ButtonRadioWritesWhiteOverItsParent) {
  auto* radio = Item<CButtonRadio>(kStereo);
  ASSERT_NE(radio, nullptr);
  CDC dc;
  auto brush = reinterpret_cast<HBRUSH>(radio->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), CTLCOLOR_BTN));
  // The radio button returns the stock NULL brush with white text.
  EXPECT_EQ(brush, GetStockObject(NULL_BRUSH));
  EXPECT_EQ(dc.GetTextColor(), RGB(255, 255, 255));
}

TEST(TransparentStaticFlags, StaticStylesMapToTextFlags) {
  struct Case {
    DWORD style;
    UINT flags;
  } cases[] = {
      {SS_LEFT, DT_WORDBREAK},
      {SS_RIGHT, DT_RIGHT | DT_WORDBREAK},
      {SS_CENTER | SS_NOPREFIX, DT_CENTER | DT_NOPREFIX | DT_WORDBREAK},
      {SS_CENTERIMAGE, DT_VCENTER | DT_SINGLELINE},
      {SS_ENDELLIPSIS, DT_WORD_ELLIPSIS | DT_END_ELLIPSIS},
      {SS_PATHELLIPSIS, DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS},
      {0x000C, 0},  // left without word wrap
  };
  // Word break is added to every style except 0x000C. SS_CENTERIMAGE maps to a single vertically
  // centred line instead of word break.
  for (const Case& c : cases) EXPECT_EQ(CTransparentStatic::TextFlagsForStyle(c.style), c.flags) << c.style;
}

TEST_F(SkinnedControls, TransparentStaticPaintsItsTextInItsColour) {
  auto* title = Item<CTransparentStatic>(kTitle);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetTextColor(), RGB(255, 255, 255));
  title->SetTextColor(RGB(255, 0, 0));
  // A row of bars draws vertical strokes, which gives the red text some pixels to find.
  title->SetWindowText("||||||||");
  CImageSurface* surface = title->GetBackingSurface();
  ASSERT_NE(surface, nullptr);
  bool red = false;
  // The scan stops at the first red pixel.
  for (int y = 0; y < surface->Height() && !red; ++y)
    for (int x = 0; x < surface->Width() && !red; ++x) red = title->GetBackingPixel(x, y) == RGB(255, 0, 0);
  EXPECT_TRUE(red);
}

TEST_F(SkinnedControls, FontStaticStylesAccumulateAndAlignmentIsSetAnew) {
  auto* message = Item<CFontStatic>(kMessage);
  ASSERT_NE(message, nullptr);
  // Style 33 sets bold and centred.
  message->SetStyledText("Reading", 20, RGB(0, 0, 128), 33);
  EXPECT_TRUE(message->IsBold());
  EXPECT_TRUE(message->IsCentred());
  EXPECT_EQ(message->GetFontHeight(), 20);
  // Style 0 leaves bold set but clears the alignment. Style bits add up, while alignment is
  // replaced.
  message->SetFontStyle(0);
  EXPECT_TRUE(message->IsBold());
  EXPECT_FALSE(message->IsCentred());
  EXPECT_FALSE(message->IsRightAligned());
  // 128 gives right alignment, 2 italic and 16 smooth, while the earlier bold stays.
  message->SetFontStyle(128 | 2 | 16);
  EXPECT_TRUE(message->IsRightAligned());
  EXPECT_TRUE(message->IsItalic());
  EXPECT_TRUE(message->IsSmooth());
  message->SetFontStyle(32 | 128);  // centre wins
  EXPECT_TRUE(message->IsCentred());
  EXPECT_FALSE(message->IsRightAligned());
  // The control carries SS_NOTIFY.
  EXPECT_TRUE(message->GetStyle() & SS_NOTIFY);
}

TEST_F(SkinnedControls, FontStaticFillsItsBackgroundFromTheStart) {
  auto* message = Item<CFontStatic>(kMessage);
  message->SetText("");
  // Before any background is set, an empty message paints the system button-face colour.
  EXPECT_EQ(message->GetBackingPixel(1, 1), GetSysColor(COLOR_BTNFACE));
  message->SetBackground(RGB(0, 64, 0));
  message->SetTextColor(RGB(255, 0, 0));  // redraws
  EXPECT_EQ(message->GetBackingPixel(1, 1), RGB(0, 64, 0));
}

}  // namespace
}  // namespace controls_test
