/*
 * Tests CSxGroupBox in two ways. FrameStrokes is checked as a pure function that turns a frame
 * rectangle into the polylines to draw: dark and light strokes, with a gap in the top line for the
 * caption. The fixture tests check the caption, alignment and box style read from the template,
 * and the fallbacks the setters apply to values they do not recognise. The painted frame is
 * checked pixel by pixel through GetBackingPixel.
 */
#include "ControlsTestDialog.h"

namespace controls_test {
namespace {

using Stroke = CSxGroupBox::FrameStroke;

TEST(SxGroupBoxFrame, EtchedFlatAndRaisedStrokesLeaveTheCaptionGap) {
  const CRect frame(0, 0, 100, 60);
  // The etched top line lies at y 7. Each polyline starts at x 8, runs round the box and stops at
  // x 40, so x 8 to 40 stays open for the caption. The outer dark stroke spans 0..99 by 7..59, and
  // the other strokes sit one pixel inside or outside it.
  const auto etched = CSxGroupBox::FrameStrokes(frame, 7, 1, 8, 40, CSxGroupBox::kEtched);
  ASSERT_EQ(etched.size(), 4u);
  EXPECT_FALSE(etched[0].light);
  EXPECT_EQ(etched[0].points, (std::vector<CPoint>{{8, 7}, {0, 7}, {0, 59}, {99, 59}, {99, 7}, {40, 7}}));
  EXPECT_EQ(etched[1].points, (std::vector<CPoint>{{8, 8}, {1, 8}, {1, 58}}));
  EXPECT_EQ(etched[2].points, (std::vector<CPoint>{{1, 60}, {100, 60}, {100, 8}}));
  EXPECT_EQ(etched[3].points, (std::vector<CPoint>{{98, 8}, {40, 8}}));

  // The flat single stroke reaches x 100 and y 60, one pixel further than the etched outer
  // stroke's 99 and 59.
  const auto flat = CSxGroupBox::FrameStrokes(frame, 7, 2, 8, 40, CSxGroupBox::kFlat);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat[0].points, (std::vector<CPoint>{{8, 7}, {0, 7}, {0, 60}, {100, 60}, {100, 7}, {40, 7}}));

  const auto raised = CSxGroupBox::FrameStrokes(frame, 7, 2, 8, 40, CSxGroupBox::kRaised);
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_TRUE(raised[1].light);
  // The raised light stroke lies two pixels outside the frame on every side: x -2 and 102, y 5 and
  // 62.
  EXPECT_EQ(raised[1].points, (std::vector<CPoint>{{8, 5}, {-2, 5}, {-2, 62}, {102, 62}, {102, 5}, {40, 5}}));
}

TEST_F(SkinnedControls, GroupBoxTakesCaptionAndAlignmentFromItsTemplate) {
  auto* device = Item<CSxGroupBox>(kDeviceBox);
  auto* eq = Item<CSxGroupBox>(kEqBox);
  auto* names = Item<CSxGroupBox>(kNamesBox);
  ASSERT_TRUE(device && eq && names);
  EXPECT_EQ(device->GetCaption(), "Device Program");
  // The device box's template gives left alignment and the EQ box's gives centred.
  EXPECT_EQ(device->GetAlignment(), static_cast<UINT>(BS_LEFT));
  EXPECT_EQ(eq->GetAlignment(), static_cast<UINT>(BS_CENTER));
  EXPECT_EQ(device->GetBoxStyle(), CSxGroupBox::kEtched);
  EXPECT_EQ(names->GetBoxStyle(), CSxGroupBox::kFlat);
  CRect client;
  device->GetClientRect(&client);
  EXPECT_EQ(device->GetFrameRect(), client);  // no edge styles
}

TEST_F(SkinnedControls, GroupBoxSettersFallBackToTheirDefaults) {
  auto* box = Item<CSxGroupBox>(kDeviceBox);
  // 0x0400 is not an accepted alignment, so BS_LEFT is used. Box style 5 likewise falls back to
  // etched.
  box->SetAlignment(0x0400);
  EXPECT_EQ(box->GetAlignment(), static_cast<UINT>(BS_LEFT));
  box->SetAlignment(BS_RIGHT);
  EXPECT_EQ(box->GetAlignment(), static_cast<UINT>(BS_RIGHT));
  box->SetBoxStyle(5);
  EXPECT_EQ(box->GetBoxStyle(), CSxGroupBox::kEtched);
  box->SetBoxStyle(CSxGroupBox::kRaised);
  EXPECT_EQ(box->GetBoxStyle(), CSxGroupBox::kRaised);

  COLORREF dark = 0, light = 0;
  // A single colour becomes both the dark and the light frame colour.
  box->SetFrameColor(RGB(1, 2, 3), FALSE);
  box->GetFrameColors(&dark, &light);
  EXPECT_EQ(dark, RGB(1, 2, 3));
  EXPECT_EQ(light, RGB(1, 2, 3));
  // Colour 0 restores the system shadow and highlight pair.
  box->SetFrameColor(0, FALSE);
  box->GetFrameColors(&dark, &light);
  EXPECT_EQ(dark, GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(light, GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(SkinnedControls, GroupBoxFrameIsDrawnInItsColourAndInSystemColoursWhileDisabled) {
  auto* box = Item<CSxGroupBox>(kNamesBox);  // flat: one pen
  box->SetFrameColor(RGB(0, 200, 100), TRUE);
  CRect frame = box->GetFrameRect();
  // The sample point is on the left edge at mid-height, away from the caption gap.
  const int midY = (frame.top + frame.bottom) / 2;
  EXPECT_EQ(box->GetBackingPixel(frame.left, midY), RGB(0, 200, 100));
  // While the box is disabled, the frame is drawn in the system shadow colour instead of the
  // colour that was set.
  box->EnableWindow(FALSE);
  box->Invalidate(TRUE);
  EXPECT_EQ(box->GetBackingPixel(frame.left, midY), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(SkinnedControls, GroupBoxCaptionCutsTheTopLineUnlessEmpty) {
  auto* box = Item<CSxGroupBox>(kNamesBox);
  box->SetFrameColor(RGB(0, 200, 100), FALSE);
  box->SetCaption("WWWWWWWW", TRUE);
  CRect frame = box->GetFrameRect();
  // Find the frame line: the left edge's first frame-coloured row.
  int y = frame.top;
  while (y < frame.bottom && box->GetBackingPixel(frame.left, y) != RGB(0, 200, 100)) ++y;
  ASSERT_LT(y, frame.bottom);
  const int gapX = frame.left + 8 + 10;  // inside the caption's span, 8 pixels from the left
  EXPECT_NE(box->GetBackingPixel(gapX, y), RGB(0, 200, 100));
  // x + 4 lies left of where the gap starts, so the top line still shows there.
  EXPECT_EQ(box->GetBackingPixel(frame.left + 4, y), RGB(0, 200, 100));
  box->SetCaption("", TRUE);
  // An empty caption leaves no gap, so the same pixel turns frame-coloured again.
  EXPECT_EQ(box->GetBackingPixel(gapX, y), RGB(0, 200, 100));
}

}  // namespace
}  // namespace controls_test
