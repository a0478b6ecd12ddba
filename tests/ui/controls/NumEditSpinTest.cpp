// The numeric edit and its spin as the user drives them: typing and leaving the field, arrow
// clicks, a held arrow, arrow keys in the edit, limits, locks, both languages.
#include <QKeyEvent>
#include <QLineEdit>

#include "ControlsFixture.h"

namespace controls_test {
namespace {

class NumEditSpinTest : public ControlsTest {
protected:
  // The owner's set-up order: buddy, kind, range through the spin, then the value.
  void Pair(int kind, int lower, int upper, int value, double scale = 1.0, double offset = 0.0) {
    // The buddy is set before anything else so that the scale, offset, kind, range and position
    // given afterwards reach the edit through the spin.
    dlg.m_spin.SetBuddy(&dlg.m_edit);
    dlg.m_edit.SetScale(scale);
    dlg.m_edit.SetOffset(offset);
    dlg.m_edit.SetValueKind(kind);
    dlg.m_spin.SetRange32(lower, upper);
    dlg.m_spin.SetPos(value);
  }
  void Type(const char* text) {
    dlg.m_edit.SetFocus();
    QLineEdit* line = qobject_cast<QLineEdit*>(dlg.m_edit.m_hWnd);
    // Selecting everything first makes the typed text replace the shown value instead of joining
    // it.
    line->selectAll();
    // Key events carrying the text, as an input method delivers Chinese characters.
    for (QChar c : QString::fromUtf8(text)) {
      // The key code says nothing, so only the event's text reaches the line edit, one character
      // per event.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(line, &press);
    }
  }
  // Moving the focus to the second edit is what makes the first edit commit its typing.
  void Leave() { dlg.m_edit2.SetFocus(); }
  CString Shown() { return dlg.m_edit.GetWindowText(); }
  // Two pixels from the top falls on the upper arrow; the lower arrow's point is three pixels from
  // the bottom.
  QPoint UpArrow() { return QPoint(dlg.m_spin.m_hWnd->width() / 2, 2); }
  QPoint DownArrow() { return QPoint(dlg.m_spin.m_hWnd->width() / 2, dlg.m_spin.m_hWnd->height() - 3); }
  void ClickUp() { QTest::mouseClick(dlg.m_spin.m_hWnd, Qt::LeftButton, Qt::NoModifier, UpArrow()); }
  void ClickDown() { QTest::mouseClick(dlg.m_spin.m_hWnd, Qt::LeftButton, Qt::NoModifier, DownArrow()); }
};

TEST_F(NumEditSpinTest, LeavingAfterTypingCommitsAndNotifiesUntilTheValueIsRead) {
  Pair(0, 0, 120, 35);
  EXPECT_EQ(Shown(), "3.500");
  dlg.m_edit.SetFocus();
  Leave();  // nothing typed: nothing sent
  EXPECT_EQ(dlg.Commands(kEdit), 0);
  Type("12.7");
  // Typing alone marks the pair as edited; nothing is sent until the field is left.
  EXPECT_TRUE(dlg.m_spin.IsEdited());
  Leave();
  EXPECT_EQ(Shown(), "12.000");
  EXPECT_EQ(dlg.Commands(kEdit), 1);
  dlg.m_edit.SetFocus();
  Leave();  // not read back yet: commits and tells again
  EXPECT_EQ(dlg.Commands(kEdit), 2);
  // Reading the position back clears the edited mark, so the next leave sends nothing, as the
  // count of 2 below shows.
  EXPECT_EQ(dlg.m_spin.GetPos(), 102);
  EXPECT_FALSE(dlg.m_spin.IsEdited());
  dlg.m_edit.SetFocus();
  Leave();
  EXPECT_EQ(dlg.Commands(kEdit), 2);
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(NumEditSpinTest, OutOfRangeTypingIsClampedWithTheMessageInEachLanguage) {
  // The sink is cleared for each language so that exactly one message is counted per pass; 25000
  // is above the upper limit of 20000 and lands on it.
  for (BOOL chinese : {FALSE, TRUE}) {
    g_bChinese = chinese;
    sink.Clear();
    Pair(8, 20, 20000, 1000);
    Type("25000");
    Leave();
    EXPECT_EQ(dlg.m_spin.GetPos(), 20000);
    EXPECT_EQ(Shown(), "20000");
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], chinese ? "数据超出范围" : "Out of Range");
  }
}

// The off word commits nothing to a frequency, and the field shows the kept value again at once.
TEST_F(NumEditSpinTest, TheOffWordOfAFrequencyKeepsTheValueAndShowsItAgain) {
  for (int kind : {4, 8, 9})
    for (BOOL chinese : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << (chinese ? " Chinese" : " English"));
      g_bChinese = chinese;
      Pair(kind, 20, 20000, 500);
      // The count of edit commands builds up across the loop's passes on the same dialog, so each
      // pass compares against its own starting count.
      const int before = dlg.Commands(kEdit);
      Type(chinese ? "关闭" : "OFF");
      Leave();
      EXPECT_EQ(Shown(), "500");
      EXPECT_EQ(dlg.Commands(kEdit), before);
      EXPECT_EQ(dlg.m_edit.GetValue(), 500);
      EXPECT_TRUE(sink.Texts().empty());
    }
}

TEST_F(NumEditSpinTest, AValueSetAfterRefusedTypingIsNeverCommittedAsTyped) {
  Pair(8, 20, 20000, 500);
  Type("OFF");
  Leave();
  EXPECT_EQ(dlg.Commands(kEdit), 0);
  // A program position set after refused typing must not be taken for typing when the field is
  // next left.
  dlg.m_spin.SetPos(800);  // a refresh shows another channel's frequency
  dlg.m_edit.SetFocus();
  Leave();
  EXPECT_EQ(dlg.Commands(kEdit), 0);
  EXPECT_FALSE(dlg.m_spin.IsEdited());
}

TEST_F(NumEditSpinTest, ProgramValuesNeverCountAsTyping) {
  // With scale 0.1 and offset 30, position 300 reads 300 × 0.1 − 30 = 0.0, and position 2 reads
  // 0.2 − 30 = −29.8.
  Pair(10, 0, 450, 300, 0.1, 30.0);
  EXPECT_EQ(Shown(), "0.0");
  dlg.m_spin.SetPos(2);
  EXPECT_EQ(Shown(), "-29.8");
  EXPECT_FALSE(dlg.m_spin.IsEdited());
  // 451 is one above the upper limit of 450, so the shown text stays as it was.
  dlg.m_edit.SetValue(451);  // outside the range: ignored
  EXPECT_EQ(Shown(), "-29.8");
}

TEST_F(NumEditSpinTest, LevelKindStepsByTensAbove100) {
  // At 100 and above an up step adds 10, and a down step from 100 takes away 1. From 195 the step
  // is stopped at the upper limit of 200, and a set position of 155 is cut down to 150.
  Pair(27, 0, 200, 100);
  ClickUp();
  EXPECT_EQ(dlg.m_spin.GetPos(), 110);
  EXPECT_EQ(Shown(), "110%");
  ClickDown();
  EXPECT_EQ(dlg.m_spin.GetPos(), 100);
  ClickDown();
  EXPECT_EQ(dlg.m_spin.GetPos(), 99);
  dlg.m_spin.SetPos(195);
  ClickUp();
  EXPECT_EQ(dlg.m_spin.GetPos(), 200);
  EXPECT_EQ(dlg.Commands(kSpin), 4);  // one per click, at its release
  dlg.m_spin.SetPos(155);
  EXPECT_EQ(dlg.m_spin.GetPos(), 150);
  dlg.m_spin.SetPos(95);
  EXPECT_EQ(dlg.m_spin.GetPos(), 95);
}

TEST_F(NumEditSpinTest, FrequencyFieldsStepAlongTheGrid) {
  struct Case {
    int from;
    bool up;
    int to;
  } cases[] = {{1000, true, 1030}, {1000, false, 972}, {19800, true, 20000}, {21, false, 20}, {20000, true, 20000}};
  for (const Case& c : cases) {
    Pair(4, 20, 20000, c.from);
    c.up ? ClickUp() : ClickDown();
    EXPECT_EQ(dlg.m_spin.GetPos(), c.to) << c.from;
  }
}

TEST_F(NumEditSpinTest, TypedTextIsTheStartOfTheNextStep) {
  Pair(15, 0, 1000, 10);
  Type("500");
  // The uncommitted text 500 is the base of the step, which gives 501.
  ClickUp();  // the arrows take no focus, so the typing was never committed
  EXPECT_EQ(dlg.m_spin.GetPos(), 501);
  EXPECT_EQ(Shown(), "501");
}

TEST_F(NumEditSpinTest, AHeldArrowNotifiesEvery400msWhenChangedAndOnRelease) {
  Pair(15, 0, 1000, 10);
  // The press steps once, from 10 to 11, at once but tells the owner nothing; each repeat tick
  // steps once more.
  QTest::mousePress(dlg.m_spin.m_hWnd, Qt::LeftButton, Qt::NoModifier, UpArrow());
  EXPECT_EQ(dlg.m_spin.GetPos(), 11);
  EXPECT_EQ(dlg.Commands(kSpin), 0);
  auto repeat = [&] { dlg.m_spin.SendMessage(WM_TIMER, CSpinButtonCtrl::kRepeatTimer); };
  auto tick = [&] { dlg.m_spin.SendMessage(WM_TIMER, CNumSpin::kNotifyTimer); };
  repeat();
  repeat();
  // The notify tick tells the owner only when the position changed since the last tick, so here it
  // tells once at 13 and the next tick stays silent.
  tick();
  EXPECT_EQ(dlg.Commands(kSpin), 1);
  EXPECT_EQ(dlg.m_spin.GetPos(), 13);
  tick();  // nothing changed in this period
  EXPECT_EQ(dlg.Commands(kSpin), 1);
  repeat();
  // The release tells the owner the final position, 14, and stops both timers.
  QTest::mouseRelease(dlg.m_spin.m_hWnd, Qt::LeftButton, Qt::NoModifier, UpArrow());
  EXPECT_EQ(dlg.Commands(kSpin), 2);
  EXPECT_FALSE(dlg.m_spin.IsTimerSet(CNumSpin::kNotifyTimer));
  EXPECT_FALSE(dlg.m_spin.IsTimerSet(CSpinButtonCtrl::kRepeatTimer));
  EXPECT_EQ(dlg.m_spin.GetPos(), 14);
}

TEST_F(NumEditSpinTest, ArrowKeysInTheEditStepAndNotifyEvenAtALimit) {
  Pair(15, 0, 5, 4);
  dlg.m_edit.SetFocus();
  QTest::keyClick(dlg.m_edit.m_hWnd, Qt::Key_Up);
  EXPECT_EQ(dlg.m_spin.GetPos(), 5);
  // At the upper limit of 5 the up key leaves the position unchanged but still tells the owner, so
  // the three keys give three commands.
  QTest::keyClick(dlg.m_edit.m_hWnd, Qt::Key_Up);
  EXPECT_EQ(dlg.m_spin.GetPos(), 5);
  QTest::keyClick(dlg.m_edit.m_hWnd, Qt::Key_Down);
  EXPECT_EQ(dlg.m_spin.GetPos(), 4);
  EXPECT_EQ(dlg.Commands(kSpin), 3);
}

TEST_F(NumEditSpinTest, PositionsOutsideTheRangeAreRefusedInEachLanguage) {
  for (BOOL chinese : {FALSE, TRUE}) {
    g_bChinese = chinese;
    sink.Clear();
    Pair(4, 20, 20000, 1000);
    // A position outside 20..20000 is refused: the old 1000 stays and a message is shown.
    dlg.m_spin.SetPos(25000);
    EXPECT_EQ(dlg.m_spin.GetPos(), 1000);
    EXPECT_EQ(Shown(), "1000");
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], chinese ? "Pos设定错误" : "Pos set error");
  }
}

TEST_F(NumEditSpinTest, ALockedPairShowsTheLockWordAndTakesNoInput) {
  Pair(13, 0, 100, 50);
  // The lock word is set before locking, so it is the text the locked edit shows.
  g_strLockText = "锁定";
  dlg.m_spin.SetLock(TRUE);
  EXPECT_EQ(Shown(), "锁定");
  EXPECT_FALSE(dlg.m_edit.IsWindowEnabled());
  EXPECT_FALSE(dlg.m_spin.IsWindowEnabled());
  dlg.m_edit.SetValue(70);  // stored, not shown
  EXPECT_EQ(Shown(), "锁定");
  // The disabled spin ignores the click, so the stored 70 stays and appears as "70%" once the pair
  // is unlocked.
  ClickUp();
  EXPECT_EQ(dlg.m_spin.GetPos(), 70);
  dlg.m_spin.SetLock(FALSE);
  EXPECT_EQ(Shown(), "70%");
  EXPECT_TRUE(dlg.m_spin.IsWindowEnabled());
}

}  // namespace
}  // namespace controls_test
