// The bitmap slider: geometry, dragging with its timer, keys and wheel, masks, capture loss.
#include <QWheelEvent>

#include "ControlsFixture.h"

namespace controls_test {
namespace {

// Every test starts from the same slider: the 20 x 200 channel, the 20 x 20 keyed thumb with its
// active face, no margins, vertical, range 0 to 450, at position 0. The thumb's centre runs from
// row 10 to row 190, so 180 pixels of travel cover the range and row y gives (y - 10) * 450 / 180,
// e.g. row 100 gives 225.
class BitmapSliderTest : public ControlsTest {
protected:
  void SetUp() override {
    ControlsTest::SetUp();
    CBitmapSlider& s = dlg.m_slider;
    ASSERT_TRUE(s.SetChannelBitmap(kChannel, 0, FALSE));
    ASSERT_TRUE(s.SetThumbBitmap(kThumb, kThumbActive, TRUE, 0xFF000000, 0, 0));
    s.SetMargin(0, 0, 0, 0);
    s.SetVertical(TRUE);
    s.SetRange(0, 450, FALSE);
    s.SetPos(0);
  }
  // Sends a vertical wheel event straight to the slider's widget at (5, 5); 120 is one notch, and
  // -120 moves the same way as the Down key.
  void Wheel(int delta) {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(dlg.m_slider.m_hWnd, &e);
  }
  void Key(Qt::Key key) { QTest::keyClick(dlg.m_slider.m_hWnd, key); }
  CBitmapSlider& slider() { return dlg.m_slider; }
};

TEST_F(BitmapSliderTest, TakesTheChannelSizeAndPlacesTheThumbCentre) {
  CRect r;
  slider().GetClientRect(&r);
  // The control has taken the size of the channel bitmap.
  EXPECT_EQ(r, CRect(0, 0, 20, 200));
  // Position 0: the thumb's centre row is 10; its keyed corner shows the channel through.
  EXPECT_EQ(slider().GetBackingPixel(10, 10), kThumbColour);
  EXPECT_EQ(slider().GetBackingPixel(0, 0), kChannelColour);
  EXPECT_EQ(slider().GetBackingPixel(10, 25), kChannelColour);
  // At 450 the thumb fills rows 180 to 199, so row 179 is the last channel row above it.
  slider().SetPos(450);
  EXPECT_EQ(slider().GetBackingPixel(10, 190), kThumbColour);
  EXPECT_EQ(slider().GetBackingPixel(10, 179), kChannelColour);
  EXPECT_EQ(slider().GetBackingPixel(0, 180), kChannelColour);  // keyed corner of the thumb at 180
  // Positions outside the range are clamped to its ends.
  slider().SetPos(999);
  EXPECT_EQ(slider().GetPos(), 450);
  slider().SetPos(-5);
  EXPECT_EQ(slider().GetPos(), 0);
}

TEST_F(BitmapSliderTest, AClickFarFromTheThumbJumpsAndTheTimerPostsMovingOnlyAfterAMove) {
  // Row 100 is outside the thumb at rows 0 to 19, so the press jumps, putting the centre under the
  // cursor.
  QTest::mousePress(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
  EXPECT_EQ(slider().GetPos(), 225);
  EXPECT_TRUE(slider().IsTimerSet(CBitmapSlider::kMovingTimer));
  EXPECT_EQ(CWnd::GetFocus(), &slider());  // a click takes the focus
  // Ticks are sent by hand; the first one reports the jump made by the press.
  slider().SendMessage(WM_TIMER, CBitmapSlider::kMovingTimer);
  slider().SendMessage(WM_TIMER, CBitmapSlider::kMovingTimer);  // no move since: nothing
  QTest::mouseMove(slider().m_hWnd, QPoint(10, 150));
  slider().SendMessage(WM_TIMER, CBitmapSlider::kMovingTimer);
  QTest::mouseRelease(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 150));
  EXPECT_FALSE(slider().IsTimerSet(CBitmapSlider::kMovingTimer));
  // The reports are posted, so they reach the dialog only once the queue is pumped: two moving
  // reports from the ticks that followed a change, then the moved report from the release, which
  // carries the control id.
  PumpMessages();
  auto notes = dlg.SliderNotes();
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].message, WM_SLIDER_MOVING);  // the press moved it
  EXPECT_EQ(notes[0].lParam, 225);
  EXPECT_EQ(notes[1].message, WM_SLIDER_MOVING);
  EXPECT_EQ(notes[1].lParam, 350);  // (150 - 10) / 180 of 450
  EXPECT_EQ(notes[2].message, WM_SLIDER_MOVED);
  EXPECT_EQ(notes[2].wParam, WPARAM(kSlider));
  EXPECT_EQ(notes[2].lParam, 350);
}

TEST_F(BitmapSliderTest, AClickOnTheThumbKeepsTheGrabOffset) {
  slider().SetPos(225);  // centre at 100
  // Row 105 lies inside the thumb spanning rows 90 to 109, so nothing jumps and the 5-pixel grab
  // offset is kept: the move to 125 puts the centre at 120, and (120 - 10) * 450 / 180 = 275.
  QTest::mousePress(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 105));
  EXPECT_EQ(slider().GetPos(), 225);
  QTest::mouseMove(slider().m_hWnd, QPoint(10, 125));
  EXPECT_EQ(slider().GetPos(), 275);  // centre at 120
  // The active thumb shows while dragging.
  EXPECT_EQ(slider().GetBackingPixel(10, 120), kActiveColour);
  QTest::mouseRelease(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 125));
  PumpMessages();
  ASSERT_EQ(dlg.SliderNotes().size(), 1u);
  EXPECT_EQ(dlg.SliderNotes()[0].message, WM_SLIDER_MOVED);
}

TEST_F(BitmapSliderTest, ReleaseWithoutMovingStillPostsMoved) {
  slider().SetPos(225);
  QTest::mouseClick(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
  PumpMessages();
  ASSERT_EQ(dlg.SliderNotes().size(), 1u);
  EXPECT_EQ(dlg.SliderNotes()[0].message, WM_SLIDER_MOVED);
  EXPECT_EQ(dlg.SliderNotes()[0].lParam, 225);
}

// The table fixes the level steps: from 100 Down adds 1 and Up takes 10, from 101 Up takes 1, from
// 95 Down adds 10 and crosses to 105; page keys move 20 and clamp, Home and End go to the ends.
TEST_F(BitmapSliderTest, LevelStepModeKeysAndTheWheel) {
  slider().SetRange(0, 200);
  slider().SetStepMode(27);
  struct Case {
    int from;
    Qt::Key key;
    int to;
  } cases[] = {{100, Qt::Key_Up, 90},  {100, Qt::Key_Down, 101}, {101, Qt::Key_Up, 100}, {95, Qt::Key_Down, 105},
               {195, Qt::Key_PageDown, 200}, {50, Qt::Key_Home, 0}, {50, Qt::Key_End, 200}, {50, Qt::Key_PageUp, 30}};
  for (const Case& c : cases) {
    slider().SetPos(c.from);
    Key(c.key);
    EXPECT_EQ(slider().GetPos(), c.to) << c.from << " key " << c.key;
  }
  slider().SetPos(100);
  Wheel(-120);
  EXPECT_EQ(slider().GetPos(), 101);
  Wheel(120);
  EXPECT_EQ(slider().GetPos(), 100);
  Wheel(240);  // not one notch: no move, but still a report
  EXPECT_EQ(slider().GetPos(), 100);
  Key(Qt::Key_A);  // other keys move nothing and report nothing
  PumpMessages();
  auto notes = dlg.SliderNotes();
  // Each key in the table and each of the three wheel events reports once, all as moved reports;
  // the letter key adds none.
  ASSERT_EQ(notes.size(), std::size(cases) + 3);
  for (const Note& n : notes) EXPECT_EQ(n.message, WM_SLIDER_MOVED);
  EXPECT_EQ(notes.back().lParam, 100);
}

TEST_F(BitmapSliderTest, ADisabledSliderIgnoresMouseKeysAndWheel) {
  slider().SetPos(100);
  slider().Enable(FALSE);
  QTest::mouseClick(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 150));
  Key(Qt::Key_Down);
  Wheel(-120);
  PumpMessages();
  EXPECT_EQ(slider().GetPos(), 100);
  EXPECT_TRUE(dlg.SliderNotes().empty());
  EXPECT_EQ(slider().GetBackingPixel(10, 60), kChannelColour);  // no thumb drawn
}

TEST_F(BitmapSliderTest, LosingTheMouseMidDragEndsTheDragOnce) {
  QTest::mousePress(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
  // Taking the capture away ends the drag at once: the timer is gone, later moves are ignored, and
  // only one moved report is posted even after the capture is released.
  dlg.m_button.SetCapture();  // a box or another window takes the mouse
  EXPECT_FALSE(slider().IsTimerSet(CBitmapSlider::kMovingTimer));
  QTest::mouseMove(slider().m_hWnd, QPoint(10, 150));
  EXPECT_EQ(slider().GetPos(), 225);
  CWnd::ReleaseCapture();
  PumpMessages();
  auto notes = dlg.SliderNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].message, WM_SLIDER_MOVED);
}

TEST_F(BitmapSliderTest, ABandMovesItsGainSlider) {
  // The slider converts to a GainSlider pointer, and moving it through that pointer changes the
  // same position.
  GainSlider* gain = &slider();
  gain->SetPos(300);
  EXPECT_EQ(slider().GetPos(), 300);
  PumpMessages();
  EXPECT_TRUE(dlg.SliderNotes().empty());  // setting the position reports nothing
}

TEST_F(BitmapSliderTest, WithoutAChannelOnlyTheThumbIsDrawnOverTheBackground) {
  // Passing 0 drops the channel; the control keeps its size and the uncovered area shows the
  // button-face colour.
  ASSERT_TRUE(slider().SetChannelBitmap(0));
  slider().SetPos(0);
  EXPECT_EQ(slider().GetBackingPixel(10, 10), kThumbColour);
  EXPECT_EQ(slider().GetBackingPixel(10, 100), GetSysColor(COLOR_BTNFACE));
  slider().SetPos(450);
  EXPECT_EQ(slider().GetBackingPixel(10, 10), GetSysColor(COLOR_BTNFACE));  // the old place restored
  EXPECT_EQ(slider().GetBackingPixel(10, 190), kThumbColour);
}

TEST_F(BitmapSliderTest, AnEmptyRangeOrMissingBitmapDoesNotFail) {
  // Id 4242 is not registered, so loading fails and the old thumb is gone, as the pixel below
  // shows.
  EXPECT_FALSE(slider().SetThumbBitmap(4242));
  // A range of zero width: positions and clicks must not fail, and the position stays 5.
  slider().SetRange(5, 5);
  slider().SetPos(5);
  EXPECT_EQ(slider().GetBackingPixel(10, 10), kChannelColour);  // no thumb loaded any more
  QTest::mouseClick(slider().m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(10, 100));
  EXPECT_EQ(slider().GetPos(), 5);
}

}  // namespace
}  // namespace controls_test
