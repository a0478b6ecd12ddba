/*
 * Drives the name edit (CEnglishEdit) and the password edit (CPWEdit) through the Qt line edits
 * behind them. Input arrives as real key events, clipboard pastes, drag-and-drop and input-method
 * commits. Typed letters and digits get in; pasted, dropped or composed text is refused whole if
 * it holds any other character. Text the program sets through SetWindowText passes unfiltered.
 * Further tests cover the password mask, the colour reflection, the Enter key and that name
 * changes never reach the dialog.
 */
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "ControlsTestDialog.h"
#include "controls/EditCharFilter.h"

namespace controls_test {
namespace {

// Returns null when the control's widget is not a QLineEdit.
QLineEdit* Line(CWnd* wnd) { return qobject_cast<QLineEdit*>(wnd->GetSafeHwnd()); }
CString Text(CWnd* wnd) { return wnd->GetWindowText(); }

class FilteredEdits : public SkinnedControls {
protected:
  void SetUp() override {
    SkinnedControls::SetUp();
    name = Item<CEnglishEdit>(kName);
    password = Item<CPWEdit>(kPassword);
    ASSERT_TRUE(name && password);
    // Both edits start empty, so each expectation sees only what the test put in.
    name->SetWindowText("");
    password->SetWindowText("");
  }
  static void Paste(CWnd* wnd, const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    // Ctrl+V sends the paste through the widget's own key handling, as a user's paste would.
    QTest::keyClick(Line(wnd), Qt::Key_V, Qt::ControlModifier);
  }
  static void Drop(CWnd* wnd, const QString& text) {
    QMimeData data;
    data.setText(text);
    QLineEdit* line = Line(wnd);
    // The drop point is two pixels from the right edge at half the height.
    const QPoint at(line->width() - 2, line->height() / 2);
    // The enter event is sent before the drop, as in a real drag.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &drop);
  }
  static void Compose(CWnd* wnd, const QString& text) {
    QInputMethodEvent commit;
    // A commit string with no preedit text inserts the text as finished composition.
    commit.setCommitString(text);
    QCoreApplication::sendEvent(Line(wnd), &commit);
  }

  CEnglishEdit* name = nullptr;
  CPWEdit* password = nullptr;
};

// On X11 and Wayland the Delete key arrives with the text DEL (0x7F). It is a key, not a typed
// character: the filters must not swallow it, and the edit deletes as it does everywhere else.
TEST_F(FilteredEdits, TheDeleteKeyDeletesInBothEdits) {
  for (CWnd* edit : {static_cast<CWnd*>(name), static_cast<CWnd*>(password)}) {
    QTest::keyClicks(Line(edit), "abc");
    // With the cursor at 0, Delete removes the 'a' from "abc", leaving "bc".
    Line(edit)->setCursorPosition(0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QCoreApplication::sendEvent(Line(edit), &press);
    EXPECT_EQ(Text(edit), "bc");
  }
}

TEST_F(FilteredEdits, TypedLettersAndDigitsEnterOtherCharactersDoNot) {
  for (CWnd* edit : {static_cast<CWnd*>(name), static_cast<CWnd*>(password)}) {
    // The space, '-', '_' and '!' are refused, so "a Z-5_!" leaves "aZ5".
    QTest::keyClicks(Line(edit), "a Z-5_!");
    EXPECT_EQ(Text(edit), "aZ5");
    QTest::keyClick(Line(edit), Qt::Key_Backspace);
    EXPECT_EQ(Text(edit), "aZ");
  }
}

TEST_F(FilteredEdits, PastingTakesOnlyTextTheEditWouldTakeTyped) {
  for (CWnd* edit : {static_cast<CWnd*>(name), static_cast<CWnd*>(password)}) {
    // "Live 1" holds a space, so the whole paste is refused rather than filtered character by
    // character.
    Paste(edit, "Live 1");
    EXPECT_EQ(Text(edit), "");
    Paste(edit, "Live1");
    EXPECT_EQ(Text(edit), "Live1");
    Paste(edit, QString::fromUtf8("\xE4\xB8\xAD"));  // a Chinese character
    EXPECT_EQ(Text(edit), "Live1");
  }
}

TEST_F(FilteredEdits, DroppedAndComposedTextIsFilteredToo) {
  Drop(name, "two words");
  EXPECT_EQ(Text(name), "");
  Drop(name, "Hall2");
  EXPECT_EQ(Text(name), "Hall2");
  // A composed CJK character is refused, just as a typed one would be.
  Compose(password, QString::fromUtf8("\xE5\xAF\x86"));
  EXPECT_EQ(Text(password), "");
  Compose(password, "xy9");
  EXPECT_EQ(Text(password), "xy9");
}

TEST_F(FilteredEdits, TheContextMenuOffersNoPasteOfRefusedText) {
  QGuiApplication::clipboard()->setText("not allowed");
  QLineEdit* line = Line(name);
  // The menu opens as a popup, which is why the test finds it through activePopupWidget.
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(line, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  bool found = false;
  for (QAction* action : menu->actions()) {
    // Matching on the word "Paste" relies on English menu labels.
    if (action->text().contains(QLatin1String("Paste"))) {
      found = true;
      EXPECT_FALSE(action->isEnabled());
    }
  }
  EXPECT_TRUE(found);
  // Closing the menu keeps it from remaining the active popup once the test is over.
  menu->close();
}

TEST_F(FilteredEdits, TheProgramsOwnTextIsNotFiltered) {
  // The text mixes CJK characters and a space, which typing would refuse, yet it is kept as set.
  name->SetWindowText("\xE5\x8D\xA1\xE6\x8B\x89 OK");
  EXPECT_EQ(Text(name), "\xE5\x8D\xA1\xE6\x8B\x89 OK");
}

TEST_F(FilteredEdits, ThePasswordIsMaskedWhateverItsTemplateSaid) {
  EXPECT_TRUE(password->IsPasswordMasked());
  EXPECT_FALSE(name->IsPasswordMasked());
  // Besides reporting that it is masked, the password edit carries the ES_PASSWORD style bit.
  EXPECT_TRUE(password->GetStyle() & ES_PASSWORD);
}

TEST_F(FilteredEdits, CarriageReturnReachesOnlyTheNameEditsDefaultHandling) {
  // The character rules decide what the edits hand on; Enter is the one difference.
  EXPECT_TRUE(EditCharFilter::EnglishEditTakesChar('\r'));
  EXPECT_FALSE(EditCharFilter::PasswordEditTakesChar('\r'));
  // Enter in either edit leaves the text empty, even though only the name edit's rule accepts
  // '\r'.
  QTest::keyClick(Line(name), Qt::Key_Return);
  QTest::keyClick(Line(password), Qt::Key_Return);
  EXPECT_EQ(Text(name), "");
  EXPECT_EQ(Text(password), "");
}

TEST_F(FilteredEdits, TheParentNeverHearsTheNameEditsChanges) {
  QTest::keyClicks(Line(name), "abc");
  EXPECT_EQ(Text(name), "abc");
  // Typing causes no logged change, even though the message map routes the name edit's EN_CHANGE
  // to OnNameChange.
  EXPECT_TRUE(dialog.nameChanges.empty());
}

TEST_F(FilteredEdits, NameEditColours) {
  name->SetBkColor(RGB(255, 255, 255));
  name->SetTextColor(RGB(0, 0, 0));
  CDC dc;
  // The reflected colour message takes a CDC pointer as wParam and returns the brush as its
  // result.
  auto brush = reinterpret_cast<HBRUSH>(name->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&dc), CTLCOLOR_EDIT));
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->Colour(), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
  // kTransparent switches the edit from a solid brush to a hollow one.
  name->SetBkColor(CEnglishEdit::kTransparent);
  CDC hollow;
  brush = reinterpret_cast<HBRUSH>(name->SendMessage(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(&hollow), CTLCOLOR_EDIT));
  EXPECT_TRUE(brush->IsHollow());
  name->SetBkColor(RGB(255, 255, 255));
  name->GetBackingPixel(0, 0);  // the platform paints it
  EXPECT_EQ(Line(name)->palette().color(QPalette::Base), QColor(255, 255, 255));
}

}  // namespace
}  // namespace controls_test
