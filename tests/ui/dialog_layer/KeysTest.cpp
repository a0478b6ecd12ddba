// Keys through a window's pre-translation and the dialog manager: a dialog that keeps key-downs
// from the dialog manager is never ended or navigated by them; a plain dialog is.
#include <QKeyEvent>
#include <QLineEdit>

#include "DialogLayerFixture.h"
#include "platform/ui/CEdit.h"

namespace dialog_layer {
namespace {

constexpr UINT kKeysDialog = 9200;
constexpr char kKeysTemplate[] = R"(DIALOG 9200 0 0 200 120 "Keys"
STYLE WS_POPUP | WS_CAPTION
CONTROL EDIT   1001  10 10 60 12 "" ES_AUTOHSCROLL | WS_TABSTOP
CONTROL EDIT   1002  10 30 60 12 "" ES_AUTOHSCROLL | WS_TABSTOP
CONTROL BUTTON    1 100 90 40 14 "OK" BS_DEFPUSHBUTTON | WS_TABSTOP
CONTROL BUTTON    2 150 90 40 14 "Cancel" WS_TABSTOP
)";

constexpr UINT kMainDialog = 9201;
constexpr char kMainTemplate[] = R"(DIALOG 9201 0 0 300 200 "Main"
STYLE WS_POPUP | WS_CAPTION
CONTROL EDIT   1003  10 170 60 12 "" WS_TABSTOP
)";

constexpr UINT kPageDialog = 9202;
constexpr char kPageTemplate[] = R"(DIALOG 9202 0 0 200 100 ""
STYLE WS_CHILD
CONTROL EDIT   1004  10 10 60 12 "" WS_TABSTOP
)";

constexpr UINT kEntryDialog = 9203;
constexpr char kEntryTemplate[] = R"(DIALOG 9203 0 0 200 120 "Entry"
STYLE WS_POPUP | WS_CAPTION
CONTROL EDIT      1005  10 10 80 12 "first" ES_AUTOHSCROLL | WS_TABSTOP
CONTROL BUTTON    1006 100 10 40 14 "Apply" WS_TABSTOP
CONTROL EDIT      1007  10 30 80 12 "secret" ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP
CONTROL IPADDRESS 1008  10 50 80 12 "" WS_TABSTOP
CONTROL BUTTON       1 100 90 40 14 "OK" BS_DEFPUSHBUTTON | WS_TABSTOP
)";

// A dialog narrower than its template, as a window resized smaller: the right-hand controls lie
// partly (1010, 1013) or wholly (1011, 1014) beyond its right edge at 200 units.
constexpr UINT kCutDialog = 9204;
constexpr char kCutTemplate[] = R"(DIALOG 9204 0 0 260 80 "Cut"
STYLE WS_POPUP | WS_CAPTION
CONTROL BUTTON    1009  10 10 40 14 "Inside" WS_TABSTOP
CONTROL BUTTON    1010 180 10 40 14 "Half out" WS_TABSTOP
CONTROL BUTTON    1011 210 10 40 14 "Out" WS_TABSTOP
CONTROL BUTTON    1012  10 40 60 10 "One" BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
CONTROL BUTTON    1013 190 40 60 10 "Two" BS_AUTORADIOBUTTON
CONTROL BUTTON    1014 210 55 40 10 "Three" BS_AUTORADIOBUTTON
)";
constexpr int kCutWidthDlu = 200;

// A page and a frame around it, placed in the main window (9201, 300 units across) by each case.
// In the page, the controls at 10 units across are seen in both places the cases put the page; the
// ones at 110 units (1016, 1019) lie beyond the main window's right edge in one case and beyond
// the frame's in the other, although always inside the page.
constexpr UINT kFrameDialog = 9205;
constexpr char kFrameTemplate[] = R"(DIALOG 9205 0 0 100 100 ""
STYLE WS_CHILD
)";

constexpr UINT kOverhangDialog = 9206;
constexpr char kOverhangTemplate[] = R"(DIALOG 9206 0 0 200 80 ""
STYLE WS_CHILD
CONTROL EDIT   1015  10 10 30 12 "" WS_TABSTOP
CONTROL EDIT   1016 110 10 30 12 "" WS_TABSTOP
CONTROL EDIT   1017  10 30 30 12 "" WS_TABSTOP
CONTROL BUTTON 1018  10 50 30 10 "One" BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP
CONTROL BUTTON 1019 110 50 30 10 "Two" BS_AUTORADIOBUTTON
CONTROL BUTTON 1020  10 65 30 10 "Three" BS_AUTORADIOBUTTON
)";

constexpr UINT WM_RUN_KEYS = WM_USER + 70;

// How a dialog answers key-downs before the dialog manager sees them.
enum class Filter {
  Base,        // the base class's pre-translation: the dialog manager takes its keys
  TakeFocus,   // Enter and Escape put the focus on the dialog; every key-down bypasses the manager
};

class KeyDlg : public CDialog {
public:
  KeyDlg(UINT id, Filter filter, CWnd* parent = nullptr) : CDialog(id, parent), m_filter(filter) {}

  int keyDownsFiltered = 0;
  std::vector<int> ends;  // IDOK / IDCANCEL as OnOK and OnCancel ran
  std::function<void()> whileModal;

  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(msg);
    if (msg->wParam != VK_SHIFT) ++keyDownsFiltered;
    if (m_filter == Filter::Base) return CDialog::PreTranslateMessage(msg);
    if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) SetFocus();
    return FALSE;
  }
  void OnOK() override {
    ends.push_back(IDOK);
    CDialog::OnOK();
  }
  void OnCancel() override {
    ends.push_back(IDCANCEL);
    CDialog::OnCancel();
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (whileModal) PostMessage(WM_RUN_KEYS);
    return TRUE;
  }

protected:
  LRESULT OnRunKeys(WPARAM, LPARAM) {
    whileModal();
    return 0;
  }
  DECLARE_MESSAGE_MAP()

private:
  Filter m_filter;
};

BEGIN_MESSAGE_MAP(KeyDlg, CDialog)
  ON_MESSAGE(WM_RUN_KEYS, &KeyDlg::OnRunKeys)
END_MESSAGE_MAP()

class Keys : public DialogLayerTest {
protected:
  void SetUp() override {
    DialogLayerTest::SetUp();
    RegisterTemplate(kKeysDialog, kKeysTemplate);
    RegisterTemplate(kMainDialog, kMainTemplate);
    RegisterTemplate(kPageDialog, kPageTemplate);
    RegisterTemplate(kEntryDialog, kEntryTemplate);
    RegisterTemplate(kCutDialog, kCutTemplate);
    RegisterTemplate(kFrameDialog, kFrameTemplate);
    RegisterTemplate(kOverhangDialog, kOverhangTemplate);
  }
};

struct KeyCase {
  const char* name;
  Filter filter;
  int startId;  // the control that has the focus
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::vector<int> ends;
  int focusId;  // who has the focus afterwards; 0 for the dialog itself
};

TEST_F(Keys, EnterEscapeAndTabFollowTheDialogsFilter) {
  const KeyCase cases[] = {
      {"plain dialog: Enter in an edit is OK", Filter::Base, 1001, Qt::Key_Return, {}, {IDOK}, -1},
      {"plain dialog: Escape in an edit is Cancel", Filter::Base, 1001, Qt::Key_Escape, {}, {IDCANCEL}, -1},
      {"plain dialog: Enter on Cancel presses Cancel", Filter::Base, 2, Qt::Key_Return, {}, {IDCANCEL}, -1},
      {"plain dialog: Tab moves on", Filter::Base, 1001, Qt::Key_Tab, {}, {}, 1002},
      {"plain dialog: Shift+Tab moves back, around", Filter::Base, 1001, Qt::Key_Tab, Qt::ShiftModifier, {}, 2},
      {"filter: Enter puts the focus on the dialog", Filter::TakeFocus, 1001, Qt::Key_Return, {}, {}, 0},
      {"filter: Escape puts the focus on the dialog", Filter::TakeFocus, 1001, Qt::Key_Escape, {}, {}, 0},
      {"filter: Enter on a button does not press it", Filter::TakeFocus, 2, Qt::Key_Return, {}, {}, 0},
      {"filter: Tab stays put", Filter::TakeFocus, 1001, Qt::Key_Tab, {}, {}, 1001},
      {"filter: arrows stay put on a button", Filter::TakeFocus, 1, Qt::Key_Right, {}, {}, 1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    KeyDlg dlg(kKeysDialog, c.filter);
    ASSERT_TRUE(dlg.Create(kKeysDialog));
    ShowActive(dlg);
    CWnd* start = dlg.GetDlgItem(c.startId);
    start->SetFocus();
    ASSERT_EQ(CWnd::GetFocus(), start);
    QTest::keyClick(start->m_hWnd, c.key, c.modifiers);
    EXPECT_EQ(dlg.ends, c.ends);
    EXPECT_EQ(dlg.IsWindowVisible(), c.ends.empty());
    if (c.focusId >= 0) {
      EXPECT_EQ(CWnd::GetFocus(), c.focusId ? dlg.GetDlgItem(c.focusId) : &dlg);
    }
    EXPECT_EQ(dlg.keyDownsFiltered, 1);
  }
}

TEST_F(Keys, ADisabledDefaultButtonTakesEnterAndDoesNothing) {
  KeyDlg dlg(kKeysDialog, Filter::Base);
  ASSERT_TRUE(dlg.Create(kKeysDialog));
  ShowActive(dlg);
  dlg.GetDlgItem(IDOK)->EnableWindow(FALSE);
  dlg.GetDlgItem(1001)->SetFocus();
  QTest::keyClick(dlg.GetDlgItem(1001)->m_hWnd, Qt::Key_Return);
  EXPECT_TRUE(dlg.ends.empty());
  EXPECT_TRUE(dlg.IsWindowVisible());
}

// The main window's way, in its own modal loop: Enter and Escape in an edit commit by moving the
// focus and never end the window.
TEST_F(Keys, EnterAndEscapeInAnEditNeverEndAModalDialogWhoseFilterTakesThem) {
  KeyDlg dlg(kKeysDialog, Filter::TakeFocus);
  bool stillRunning = false;
  bool startsAtFirstTabStop = false;
  dlg.whileModal = [&] {
    CWnd* edit = dlg.GetDlgItem(1001);
    startsAtFirstTabStop = QTest::qWaitForWindowActive(dlg.m_hWnd) && CWnd::GetFocus() == edit;
    edit->SetFocus();
    QTest::keyClicks(edit->m_hWnd, "12");
    QTest::keyClick(edit->m_hWnd, Qt::Key_Return);
    edit->SetFocus();
    QTest::keyClick(edit->m_hWnd, Qt::Key_Escape);
    stillRunning = dlg.IsModalRunning() && dlg.ends.empty();
    dlg.EndDialog(77);
  };
  EXPECT_EQ(dlg.DoModal(), 77);
  EXPECT_TRUE(startsAtFirstTabStop);
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(dlg.keyDownsFiltered, 4);
}

QLineEdit* Line(CDialog& dlg, int id) { return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id)->m_hWnd); }

// The dialog manager entering an edit by Tab or Shift+Tab selects its whole text, so typing
// replaces it: a password edit too, and the address field, whose one selection holds the whole
// address.
TEST_F(Keys, TheKeyboardEntersAnEditWithItsWholeTextSelected) {
  struct Case {
    int from;
    Qt::KeyboardModifiers modifiers;
    int to;
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {1006, {}, 1007, "new", "new"},
      {1006, Qt::ShiftModifier, 1005, "name", "name"},
      {1007, {}, 1008, "127.0.0.1", "127.0.0.1"},
      {1, Qt::ShiftModifier, 1008, "10.0.0.2", "10.0.0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    KeyDlg dlg(kEntryDialog, Filter::Base);
    ASSERT_TRUE(dlg.Create(kEntryDialog));
    dlg.GetDlgItem(1008)->SetWindowText("192.168.1.100");
    ShowActive(dlg);
    dlg.GetDlgItem(c.from)->SetFocus();
    QTest::keyClick(dlg.GetDlgItem(c.from)->m_hWnd, Qt::Key_Tab, c.modifiers);
    ASSERT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(c.to));
    QLineEdit* line = Line(dlg, c.to);
    EXPECT_EQ(line->selectedText(), line->text());
    QTest::keyClicks(line, c.typed);
    EXPECT_EQ(line->text().toStdString(), c.result);
  }
}

// Nobody would see the focus on a control its window cuts off entirely: Tab and the arrows pass it
// by. A control the window shows in part is still a stop.
TEST_F(Keys, TabAndTheArrowsPassByAControlTheWindowCutsOffEntirely) {
  KeyDlg dlg(kCutDialog, Filter::Base);
  ASSERT_TRUE(dlg.Create(kCutDialog));
  CRect cut(0, 0, kCutWidthDlu, 80);
  dlg.MapDialogRect(&cut);
  dlg.SetWindowPos(nullptr, 0, 0, cut.Width(), cut.Height(), SWP_NOMOVE | SWP_NOZORDER);
  ShowActive(dlg);
  struct Step {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  const Step steps[] = {
      {1009, Qt::Key_Tab, {}, 1010},       {1010, Qt::Key_Tab, {}, 1012},  {1012, Qt::Key_Tab, {}, 1009},
      {1012, Qt::Key_Tab, Qt::ShiftModifier, 1010}, {1012, Qt::Key_Down, {}, 1013}, {1013, Qt::Key_Down, {}, 1012},
      {1012, Qt::Key_Up, {}, 1013},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.from) + " to " + std::to_string(s.to));
    dlg.GetDlgItem(s.from)->SetFocus();
    QTest::keyClick(dlg.GetDlgItem(s.from)->m_hWnd, s.key, s.modifiers);
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(s.to));
  }
}

// Moves a child window to a place given in its parent's dialog units.
void PlaceAt(CDialog& parent, CWnd& child, int xDlu, int yDlu) {
  CRect at(xDlu, yDlu, xDlu, yDlu);
  parent.MapDialogRect(&at);
  child.SetWindowPos(nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// What a window further up cuts off is out of sight too, though the control's own page shows it:
// a page that overhangs the main window, and a page inside a frame that overhangs the frame (its
// hidden controls lie inside the main window, so only the frame hides them).
TEST_F(Keys, TabAndTheArrowsPassByAControlAWindowFurtherUpCutsOff) {
  struct Step {
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
  };
  const Step steps[] = {
      {1015, Qt::Key_Tab, {}, 1017},
      {1017, Qt::Key_Tab, Qt::ShiftModifier, 1015},
      {1018, Qt::Key_Down, {}, 1020},
      {1020, Qt::Key_Up, {}, 1018},
  };
  for (bool framed : {false, true}) {
    SCOPED_TRACE(framed ? "in a frame" : "overhanging the main window");
    KeyDlg main(kMainDialog, Filter::Base);
    ASSERT_TRUE(main.Create(kMainDialog));
    KeyDlg frame(kFrameDialog, Filter::Base, &main);
    ASSERT_TRUE(frame.Create(kFrameDialog, &main));
    PlaceAt(main, frame, 100, 0);
    CDialog& host = framed ? static_cast<CDialog&>(frame) : main;
    KeyDlg page(kOverhangDialog, Filter::Base, &host);
    ASSERT_TRUE(page.Create(kOverhangDialog, &host));
    PlaceAt(main, page, framed ? 0 : 200, 0);
    ShowActive(main);
    for (const Step& s : steps) {
      SCOPED_TRACE(std::to_string(s.from) + " to " + std::to_string(s.to));
      page.GetDlgItem(s.from)->SetFocus();
      QTest::keyClick(page.GetDlgItem(s.from)->m_hWnd, s.key, s.modifiers);
      EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(s.to));
    }
  }
}

// A page inside the main window: the key-down is offered to the edit's ancestors once each, the
// page first, and neither dialog's manager sees it.
TEST_F(Keys, AKeyIsFilteredOnceByEachAncestor) {
  KeyDlg main(kMainDialog, Filter::TakeFocus);
  ASSERT_TRUE(main.Create(kMainDialog));
  KeyDlg page(kPageDialog, Filter::TakeFocus, &main);
  ASSERT_TRUE(page.Create(kPageDialog, &main));
  ShowActive(main);
  CWnd* edit = page.GetDlgItem(1004);
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    page.keyDownsFiltered = main.keyDownsFiltered = 0;
    edit->SetFocus();
    QTest::keyClick(edit->m_hWnd, key);
    EXPECT_EQ(page.keyDownsFiltered, 1);
    EXPECT_EQ(main.keyDownsFiltered, 1);
  }
  // The main window's filter saw Escape last and took the focus for itself.
  EXPECT_EQ(CWnd::GetFocus(), &main);
  EXPECT_TRUE(main.ends.empty());
  EXPECT_TRUE(page.ends.empty());
  EXPECT_TRUE(page.IsWindowVisible());
  EXPECT_TRUE(main.IsWindowVisible());
  EXPECT_EQ(edit->GetWindowText(), "a");
}

}  // namespace
}  // namespace dialog_layer
