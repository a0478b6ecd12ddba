// A press lasts as long as its button. Every control that holds something between press and
// release (a drag, a held arrow, a pressed face, a scroll thumb, an open list) ends it when a box
// takes the mouse: a box opening on its own in the middle of the press, or one the press itself
// raises as it takes the focus from a field holding an out-of-range value; so does the window
// being disabled under the press, which moves no focus. A control that drags
// also ends it at the first move without the button, when the release went where it never heard
// it. Afterwards the bare pointer moves nothing, no timer repeats or notifies, no face stays
// pressed, and a keyboard step is told at once.
#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QWindow>

#include "ControlsFixture.h"
#include "controls/XPButton.h"
#include "controls/XPStyleButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/GridCtrl.h"
#include "platform/ui/QtMessageSink.h"
#include "tests/support/ScreenUser.h"

namespace controls_test {
namespace {

constexpr UINT kPressDialog = 9220;
constexpr int kField = 1010, kXpButton = 1011, kStyleButton = 1012, kCombo = 1013, kGrid = 1014;

inline const char kPressTemplate[] = R"(DIALOG 9220 0 0 300 200 "Presses"
STYLE WS_POPUP | WS_CAPTION
CONTROL EDIT        1001  10  10 40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
CONTROL UPDOWN      1002  50  10 10 12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
CONTROL EDIT        1010  10  30 40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
CONTROL STATIC      1003  80  10 20 20 ""  SS_NOTIFY | SS_BITMAP
CONTROL BUTTON      1004 120  10 40 14 ""  WS_TABSTOP
CONTROL BUTTON      1011 120  30 40 14 ""  WS_TABSTOP
CONTROL BUTTON      1012 120  50 40 14 "Apply"  WS_TABSTOP
CONTROL COMBOBOX    1013 180  10 80 80 ""  CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
CONTROL MFCGridCtrl 1014  10  80 150 80 ""  WS_TABSTOP | WS_BORDER
CONTROL PROGRESS    1005  10 180 134  8 ""
CONTROL EDIT        1006 180 100  40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
CONTROL BUTTON      1007 180 120  40 14 "Check" BS_AUTOCHECKBOX
)";

class PressDlg : public ControlsDlg {
public:
  CNumEdit m_field;
  CXPButton m_xpButton;
  CXPStyleButton m_styleButton;
  CComboBox m_combo;
  CGridCtrl m_grid;

protected:
  void DoDataExchange(CDataExchange* dx) override {
    ControlsDlg::DoDataExchange(dx);
    DDX_Control(dx, kField, m_field);
    DDX_Control(dx, kXpButton, m_xpButton);
    DDX_Control(dx, kStyleButton, m_styleButton);
    DDX_Control(dx, kCombo, m_combo);
    DDX_Control(dx, kGrid, m_grid);
  }
};

enum class Control { Slider, HeldArrow, BitButton, XpButton, StyleButton, Combo, GridThumb };
enum class Ending { BoxOpensOnItsOwn, BoxRaisedByThePress, ReleaseUnheard, WindowDisabled };

struct Case {
  Control control;
  Ending ending;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
  static const char* const controls[] = {"Slider", "HeldArrow", "BitButton", "XpButton",
                                         "StyleButton", "Combo", "GridThumb"};
  static const char* const endings[] = {"_BoxOpensOnItsOwn", "_BoxRaisedByThePress", "_ReleaseUnheard",
                                       "_WindowDisabled"};
  return std::string(controls[static_cast<int>(info.param.control)]) + endings[static_cast<int>(info.param.ending)];
}

class InterruptedPress : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    RegisterTestResources(kPressDialog, kPressTemplate, sizeof kPressTemplate - 1);
    g_bChinese = FALSE;
    ASSERT_TRUE(dlg.Create(kPressDialog));
    Dress();
    ShowActive(dlg);
    m_previousSink = GetMessageSink();
    InstallQtMessageSink();
  }
  void TearDown() override {
    SetMessageSink(m_previousSink);
    // QTest still holds the button the box took: let go of it where nothing listens.
    QTest::mouseRelease(dlg.m_hWnd, Qt::LeftButton, Qt::NoModifier, QPoint(295, 5));
  }

  void Dress() {
    dlg.m_spin.SetBuddy(&dlg.m_edit);
    dlg.m_edit.SetValueKind(15);
    dlg.m_spin.SetRange32(0, 1000);
    dlg.m_spin.SetPos(10);
    dlg.m_field.SetValueKind(8);
    dlg.m_field.SetRange(20, 20000);
    dlg.m_field.SetValue(1000);
    CBitmapSlider& s = dlg.m_slider;
    ASSERT_TRUE(s.SetChannelBitmap(kChannel, 0, FALSE));
    ASSERT_TRUE(s.SetThumbBitmap(kThumb, kThumbActive, TRUE, 0xFF000000, 0, 0));
    s.SetVertical(TRUE);
    s.SetRange(0, 450, FALSE);
    s.SetPos(0);
    dlg.m_button.SetBitmaps(kNormal, kHover, kPressed);
    dlg.m_xpButton.SetNormalBitmap(kNormal);
    dlg.m_xpButton.SetCheckedBitmap(kCheckedNormal);
    dlg.m_xpButton.SetPressedBitmap(kPressed);
    dlg.m_xpButton.SetHoverBitmap(kHover);
    dlg.m_xpButton.SetCheckedHoverBitmap(kCheckedHover);
    dlg.m_xpButton.SetCheckedPressedBitmap(kCheckedPressed);
    for (const char* text : {"First", "Second", "Third"}) dlg.m_combo.AddString(text);
    dlg.m_combo.SetCurSel(0);
    dlg.m_grid.SetRowCount(60);
    dlg.m_grid.SetColumnCount(2);
    dlg.m_grid.SetFixedRowCount(1);
  }

  QWidget* Widget(Control control) {
    switch (control) {
      case Control::Slider: return dlg.m_slider.m_hWnd;
      case Control::HeldArrow: return dlg.m_spin.m_hWnd;
      case Control::BitButton: return dlg.m_button.m_hWnd;
      case Control::XpButton: return dlg.m_xpButton.m_hWnd;
      case Control::StyleButton: return dlg.m_styleButton.m_hWnd;
      case Control::Combo: return dlg.m_combo.m_hWnd;
      case Control::GridThumb: return dlg.m_grid.m_hWnd;
    }
    return nullptr;
  }
  QPoint PressPoint(Control control) {
    switch (control) {
      case Control::Slider: return QPoint(10, 100);
      case Control::HeldArrow: return QPoint(dlg.m_spin.m_hWnd->width() / 2, 2);
      case Control::GridThumb: {
        const CPoint centre = dlg.m_grid.GetModel().GetVScrollThumbRect().CenterPoint();
        return QPoint(centre.x, centre.y);
      }
      default: return Widget(control)->rect().center();
    }
  }

  // The press as the screen delivers it: to the window, which gives the focus before the control
  // hears of the press.
  void Press(Control control) {
    QWidget* widget = Widget(control);
    const QPoint at = PressPoint(control);
    QTest::mouseMove(widget, at);
    QWindow* window = dlg.m_hWnd->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, widget->mapTo(dlg.m_hWnd, at));
  }

  void BoxOpensOnItsOwn() {
    ScreenUser user;
    user.Press(QMessageBox::Ok);
    AfxMessageBox("Unable to Open NetWork");
    ASSERT_EQ(user.Boxes(), std::vector<std::string>{"Unable to Open NetWork"});
  }

  // The field holds typing out of its range; the press takes the focus from it, and the field's
  // commit says so in a box.
  void PressRaisingABox(Control control) {
    dlg.m_field.SetFocus();
    QTest::keyClicks(dlg.m_field.m_hWnd, "25000");
    ScreenUser user;
    user.Press(QMessageBox::Ok);
    Press(control);
    ASSERT_EQ(user.Boxes(), std::vector<std::string>{"Out of Range"});
  }

  // A move of the pointer with no button held.
  void MoveBare(Control control, QPoint at) {
    QWidget* widget = Widget(control);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  // Across the control, as after the box is gone.
  void CrossWithTheBarePointer(Control control) {
    for (QPoint step : {QPoint(0, 30), QPoint(0, 60), QPoint(3, 90)}) MoveBare(control, PressPoint(control) + step);
  }

  // The timers a control runs while pressed fire as if their time had come.
  void FireTimers() {
    dlg.m_slider.SendMessage(WM_TIMER, CBitmapSlider::kMovingTimer);
    dlg.m_spin.SendMessage(WM_TIMER, CSpinButtonCtrl::kRepeatTimer);
    dlg.m_spin.SendMessage(WM_TIMER, CNumSpin::kNotifyTimer);
    PumpMessages();
  }

  struct Snapshot {
    int sliderPos, spinPos, notes, scrollRow;
  };
  Snapshot Take() {
    PumpMessages();
    return {dlg.m_slider.GetPos(), dlg.m_spin.GetPos(), static_cast<int>(dlg.notes.size()),
            dlg.m_grid.GetModel().GetScrollRow()};
  }

  void ExpectNothingHeld(const Snapshot& before) {
    const Snapshot after = Take();
    EXPECT_EQ(after.sliderPos, before.sliderPos) << "the slider moved";
    EXPECT_EQ(after.spinPos, before.spinPos) << "the arrow repeated";
    EXPECT_EQ(after.notes, before.notes) << "a control told its owner";
    EXPECT_EQ(after.scrollRow, before.scrollRow) << "the grid scrolled";
    EXPECT_FALSE(dlg.m_slider.IsTimerSet(CBitmapSlider::kMovingTimer));
    EXPECT_FALSE(dlg.m_spin.IsTimerSet(CNumSpin::kNotifyTimer));
    EXPECT_FALSE(dlg.m_spin.IsTimerSet(CSpinButtonCtrl::kRepeatTimer));
    EXPECT_NE(dlg.m_button.GetBackingPixel(15, 10), FaceColour(kPressed)) << "the button stayed pressed";
    EXPECT_FALSE(dlg.m_xpButton.IsPressed());
    EXPECT_FALSE(dlg.m_styleButton.GetState() & BST_PUSHED);
    EXPECT_FALSE(qobject_cast<QComboBox*>(dlg.m_combo.m_hWnd)->view()->isVisible()) << "the list stayed open";
    EXPECT_EQ(dlg.Commands(kButton) + dlg.Commands(kXpButton) + dlg.Commands(kStyleButton), 0)
        << "a button was clicked";
  }

  void ExpectAKeyStepToldAtOnce(Control control) {
    const size_t before = dlg.notes.size();
    if (control == Control::Slider) {
      dlg.m_slider.SetFocus();
      QTest::keyClick(dlg.m_slider.m_hWnd, Qt::Key_Down);
      PumpMessages();
      ASSERT_EQ(dlg.notes.size(), before + 1);
      EXPECT_EQ(dlg.notes.back().message, WM_SLIDER_MOVED);
    } else if (control == Control::HeldArrow) {
      const int told = dlg.Commands(kSpin);
      dlg.m_edit.SetFocus();
      QTest::keyClick(dlg.m_edit.m_hWnd, Qt::Key_Up);
      EXPECT_EQ(dlg.Commands(kSpin), told + 1);
    }
  }

  PressDlg dlg;
  MessageSink* m_previousSink = nullptr;
};

TEST_P(InterruptedPress, EndsThePressAndLeavesNothingBehind) {
  const Case c = GetParam();
  switch (c.ending) {
    case Ending::BoxOpensOnItsOwn:
      Press(c.control);
      BoxOpensOnItsOwn();
      break;
    case Ending::BoxRaisedByThePress:
      PressRaisingABox(c.control);
      break;
    case Ending::ReleaseUnheard:
      Press(c.control);
      MoveBare(c.control, PressPoint(c.control));  // where it was pressed: a drag would move nothing yet
      break;
    case Ending::WindowDisabled:
      Press(c.control);
      dlg.EnableWindow(FALSE);
      dlg.EnableWindow(TRUE);
      break;
  }
  // What the press did before it ended stands; nothing may follow it.
  const Snapshot settled = Take();
  CrossWithTheBarePointer(c.control);
  FireTimers();
  ExpectNothingHeld(settled);
  ExpectAKeyStepToldAtOnce(c.control);
}

constexpr Control kEveryControl[] = {Control::Slider,      Control::HeldArrow, Control::BitButton, Control::XpButton,
                                     Control::StyleButton, Control::Combo,     Control::GridThumb};

// The arrows take no focus, so no press of theirs raises a box; only the controls that drag under
// the pointer end a press at a move; an open list is the toolkit's own, and closes with its box.
std::vector<Case> Cases(Ending ending) {
  std::vector<Case> cases;
  for (Control control : kEveryControl) {
    const bool drags = control == Control::Slider || control == Control::GridThumb;
    if (ending == Ending::BoxOpensOnItsOwn || (ending == Ending::BoxRaisedByThePress && control != Control::HeldArrow) ||
        (ending == Ending::ReleaseUnheard && drags) || (ending == Ending::WindowDisabled && control != Control::Combo))
      cases.push_back({control, ending});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BoxOpensOnItsOwn, InterruptedPress, testing::ValuesIn(Cases(Ending::BoxOpensOnItsOwn)), Name);
INSTANTIATE_TEST_SUITE_P(BoxRaisedByThePress, InterruptedPress, testing::ValuesIn(Cases(Ending::BoxRaisedByThePress)),
                         Name);
INSTANTIATE_TEST_SUITE_P(ReleaseUnheard, InterruptedPress, testing::ValuesIn(Cases(Ending::ReleaseUnheard)), Name);
INSTANTIATE_TEST_SUITE_P(WindowDisabled, InterruptedPress, testing::ValuesIn(Cases(Ending::WindowDisabled)), Name);

}  // namespace
}  // namespace controls_test
