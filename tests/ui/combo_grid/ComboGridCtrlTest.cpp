/*
 * Tests the combo grid control in two halves. The first half covers the text rules, with no
 * window. A cell in a column without a list takes any text. A listed column takes only its list's
 * exact texts below the fixed rows, and a refused text changes no field of the cell. The second
 * half covers a live grid. A popup parent holds a grid laid out with 19 rows, 5 columns, one fixed
 * row and four fixed columns. Tests send it mouse and key messages. GridParent records each
 * notification as code, row and column, so a test can compare the whole sequence and refuse an
 * edit through the parent's answer.
 */
#include "controls/ComboGridCtrl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/InPlaceList.h"
#include "platform/ui/UiPlatform.h"

namespace {

constexpr UINT kGridId = 1688;
// Set as the grid's line colour in SetUp and read back from the pixels at a cell's right and
// bottom edges by LooksLikeItsSettings.
constexpr COLORREF kGridLines = RGB(51, 153, 255);

// Only the fields a test compares. The defaulted equality lets whole vectors of them go through
// EXPECT_EQ.
struct Notification {
  UINT code;
  int row;
  int col;
  friend bool operator==(const Notification&, const Notification&) = default;
};

// Lets GoogleTest print a failing notification as {code, row, col} instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Notification& n) {
  return out << "{" << static_cast<int>(n.code) << ", " << n.row << ", " << n.col << "}";
}

// A window that records the grid notifications it receives and can refuse finished edits.
class GridParent : public CWnd {
public:
  std::vector<Notification> received;
  LRESULT endEditAnswer = 0;

protected:
  // Reads every notification as an NM_GRIDVIEW, since the grid is the parent's only child. Only
  // GVN_ENDLABELEDIT gets endEditAnswer; EscapeDropsTheEditAndTheParentMayRefuseOne sets it to -1
  // and the cell keeps its old text.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* record = reinterpret_cast<NM_GRIDVIEW*>(lParam);
    received.push_back({record->hdr.code, record->iRow, record->iColumn});
    *result = record->hdr.code == GVN_ENDLABELEDIT ? endEditAnswer : 0;
    return TRUE;
  }
};

// The list keeps the given order, and that order is the index SetItemTextFromList uses: index 1 of
// {"Low", "High"} is "High".
CStringArray Items(std::initializer_list<const char*> texts) {
  CStringArray items;
  for (const char* text : texts) items.Add(text);
  return items;
}

// ----- the subclass's text rules (no window needed) -----

TEST(ComboGridRules, WithoutListsEveryTextIsTaken) {
  CComboGridCtrl grid;
  grid.SetRowCount(3);
  grid.SetColumnCount(3);
  grid.SetFixedRowCount(1);
  EXPECT_TRUE(grid.SetItemText(1, 1, "any text"));
  GV_ITEM item;
  item.row = 2;
  item.col = 2;
  item.mask = GVIF_TEXT;
  item.strText = "also any";
  EXPECT_TRUE(grid.SetItem(&item));
  EXPECT_EQ(grid.GetItemText(2, 2), "also any");
  // Rows run 0..2, so row 3 is outside and is refused, as are row 5 through SetItem and a null
  // item.
  EXPECT_FALSE(grid.SetItemText(3, 0, "outside"));
  item.row = 5;
  EXPECT_FALSE(grid.SetItem(&item));
  EXPECT_FALSE(grid.SetItem(nullptr));
}

TEST(ComboGridRules, AListedColumnTakesOnlyItsTextsBelowTheHeader) {
  CComboGridCtrl grid;
  grid.SetRowCount(4);
  grid.SetColumnCount(3);
  grid.SetFixedRowCount(1);
  grid.SetFixedColumnCount(1);
  ASSERT_TRUE(grid.SetColumnCombo(2, Items({"Echo", "Reverb"})));
  // Column 2 carries the list. Row 0 is a fixed row and takes any text. The empty text in row 3 is
  // refused because the list lacks it. Each case also checks that a refused text leaves the cell's
  // previous text.
  struct Case {
    int row;
    const char* text;
    BOOL taken;
  } cases[] = {
      {0, "Header", TRUE},  // fixed rows are not checked
      {1, "Echo", TRUE},     {1, "echo", FALSE},  // case counts
      {2, "Reverb", TRUE},   {2, "Delay", FALSE}, {3, "", FALSE},
  };
  for (const Case& c : cases) {
    const CString before = grid.GetItemText(c.row, 2);
    EXPECT_EQ(grid.SetItemText(c.row, 2, c.text), c.taken) << c.row << " " << c.text;
    EXPECT_EQ(grid.GetItemText(c.row, 2), c.taken ? CString(c.text) : before);
  }
  // Only column 0 is fixed, so column 1 is an ordinary column without a list and takes any text.
  EXPECT_TRUE(grid.SetItemText(1, 1, "free column"));
}

TEST(ComboGridRules, SetItemWithARefusedTextChangesNoField) {
  CComboGridCtrl grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  grid.SetColumnCombo(1, Items({"A", "B"}));
  GV_ITEM item;
  item.row = 1;
  item.col = 1;
  // Every field is masked, so a refusal that let any field through would show in one of the checks
  // below.
  item.mask = GVIF_TEXT | GVIF_PARAM | GVIF_BKCLR | GVIF_FGCLR | GVIF_FORMAT | GVIF_STATE | GVIF_IMAGE;
  item.strText = "C";
  item.lParam = 77;
  item.crBkClr = RGB(1, 2, 3);
  item.crFgClr = RGB(4, 5, 6);
  item.nFormat = DT_CENTER;
  item.nState = GVIS_READONLY;
  item.iImage = 3;
  EXPECT_FALSE(grid.SetItem(&item));
  const CGridCell* cell = grid.GetCell(1, 1);
  EXPECT_EQ(cell->GetText(), "");
  EXPECT_EQ(cell->GetData(), 0);
  EXPECT_EQ(cell->GetBackClr(), CLR_DEFAULT);
  EXPECT_EQ(cell->GetState(), 0u);

  item.strText = "B";
  // The same item with a listed text is taken, and now every masked field is copied.
  EXPECT_TRUE(grid.SetItem(&item));
  EXPECT_EQ(cell->GetText(), "B");
  EXPECT_EQ(cell->GetData(), 77);
  EXPECT_EQ(cell->GetBackClr(), RGB(1, 2, 3));
  EXPECT_EQ(cell->GetTextClr(), RGB(4, 5, 6));
  EXPECT_EQ(cell->GetFormat(), static_cast<UINT>(DT_CENTER));
  EXPECT_EQ(cell->GetState(), static_cast<UINT>(GVIS_READONLY));
  EXPECT_EQ(cell->GetImage(), 3);
}

TEST(ComboGridRules, SetItemCopiesOnlyTheMaskedFields) {
  CComboGridCtrl grid;
  grid.SetRowCount(1);
  grid.SetColumnCount(1);
  GV_ITEM item;
  // Text and background colour are filled in but not masked, so they must stay at their defaults.
  item.mask = GVIF_FGCLR | GVIF_FONT;
  item.strText = "not copied";
  item.crBkClr = RGB(9, 9, 9);
  item.crFgClr = RGB(200, 0, 0);
  std::snprintf(item.lfFont.lfFaceName, sizeof(item.lfFont.lfFaceName), "Arial");
  item.lfFont.lfHeight = 20;
  EXPECT_TRUE(grid.SetItem(&item));
  const CGridCell* cell = grid.GetCell(0, 0);
  EXPECT_EQ(cell->GetText(), "");
  EXPECT_EQ(cell->GetBackClr(), CLR_DEFAULT);
  EXPECT_EQ(cell->GetTextClr(), RGB(200, 0, 0));
  ASSERT_NE(cell->GetFont(), nullptr);
  EXPECT_EQ(cell->GetFont()->lfHeight, 20);
}

TEST(ComboGridRules, ColumnListsFirstOneCountsAndFixedColumnsRefuse) {
  CComboGridCtrl grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(3);
  grid.SetFixedColumnCount(1);
  // Column 0 is fixed, so it gets no list and FindColumnList reports -1.
  EXPECT_FALSE(grid.SetColumnCombo(0, Items({"x"})));
  EXPECT_EQ(grid.FindColumnList(0), -1);
  EXPECT_TRUE(grid.SetColumnCombo(2, Items({"first"})));
  EXPECT_TRUE(grid.SetColumnCombo(1, Items({"other"})));
  // The call still returns true, but column 2 keeps its first list at index 0. Column 1's list
  // sits at index 1, in the order the lists were given.
  EXPECT_TRUE(grid.SetColumnCombo(2, Items({"second"})));
  EXPECT_EQ(grid.FindColumnList(2), 0);
  EXPECT_EQ(grid.FindColumnList(1), 1);
  EXPECT_FALSE(grid.SetItemText(1, 2, "second"));
  EXPECT_TRUE(grid.SetItemText(1, 2, "first"));
}

TEST(ComboGridRules, TextFromListByIndex) {
  CComboGridCtrl grid;
  grid.SetRowCount(2);
  grid.SetColumnCount(2);
  grid.SetColumnCombo(1, Items({"Low", "High"}));
  EXPECT_TRUE(grid.SetItemTextFromList(1, 1, 1));
  EXPECT_EQ(grid.GetItemText(1, 1), "High");
  EXPECT_FALSE(grid.SetItemTextFromList(1, 1, 2));  // the list's size
  EXPECT_FALSE(grid.SetItemTextFromList(1, 1, -1));
  EXPECT_FALSE(grid.SetItemTextFromList(1, 0, 0));  // no list
  EXPECT_EQ(grid.GetItemText(1, 1), "High");
}

// ----- the grid window: notifications, editing, look -----

class ComboGridWindow : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    ASSERT_TRUE(parent.Create("Window", "grid test", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 300), nullptr, 0));
    // Six default rows tall, so the header and about five of the 18 body rows show; the arrow-key
    // test relies on rows scrolling out of view.
    ASSERT_TRUE(grid.Create(CRect(10, 10, 610, 10 + 6 * CGridModel::kDefaultRowHeight), &parent, kGridId));
    // Laid out as the program manager lays out its program grid.
    grid.SetRowCount(19);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(1);
    // Columns 0..3 are fixed, which leaves column 4, the names, as the only column that can be
    // edited or selected into.
    grid.SetFixedColumnCount(4);
    const int widths[] = {85, 70, 110, 110, 205};
    for (int col = 0; col < 5; ++col) grid.SetColumnWidth(col, widths[col]);
    grid.SetRowResize(FALSE);
    grid.SetSingleRowSelection(TRUE);
    grid.SetEditable(TRUE);
    grid.SetListMode(TRUE);
    grid.SetGridLineColor(kGridLines);
    for (int row = 1; row < 19; ++row) {
      grid.SetItemText(row, 0, CString::Formatted("User %d", row));
      grid.SetItemText(row, 4, CString::Formatted("Program %d", row));
    }
    grid.SetItemText(0, 4, "Name");
  }

  void Click(CPoint p) {
    // Sent directly, so the grid has handled the whole click before Click returns; the point is in
    // the grid's client coordinates.
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
  }
  CPoint CentreOf(int row, int col) {
    CRect rect;
    EXPECT_TRUE(grid.GetCellRect(row, col, &rect));
    return rect.CenterPoint();
  }
  void TearDown() override { parent.DestroyWindow(); }

  GridParent parent;
  CComboGridCtrl grid;
};

TEST_F(ComboGridWindow, AClickSelectsTheRowAndTellsTheParent) {
  Click(CentreOf(3, 1));
  // A click on a fixed column selects the whole row. In list mode the focus goes to the row's
  // editable column 4, while NM_CLICK still names the clicked cell (3, 1).
  const std::vector<Notification> expected = {
      {GVN_SELCHANGING, -1, -1}, {GVN_SELCHANGED, 3, 4}, {static_cast<UINT>(NM_CLICK), 3, 1}};
  EXPECT_EQ(parent.received, expected);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 4));
  EXPECT_FALSE(grid.IsEditing());

  parent.received.clear();
  Click(CentreOf(0, 2));  // the header: clicked, nothing selected
  EXPECT_EQ(parent.received, (std::vector<Notification>{{static_cast<UINT>(NM_CLICK), 0, 2}}));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 4));
}

TEST_F(ComboGridWindow, ASecondClickOnTheNameEditsItAndEnterKeepsTheText) {
  // The first click selects the cell; a second click on the focused cell opens the in-place
  // editor.
  Click(CentreOf(2, 4));
  parent.received.clear();
  Click(CentreOf(2, 4));
  ASSERT_TRUE(grid.IsEditing());
  auto* editor = dynamic_cast<CInPlaceEdit*>(grid.GetInPlaceEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetWindowText(), "Program 2");
  editor->SetWindowText("Live Show");
  editor->SendMessage(WM_KEYDOWN, VK_RETURN);
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_EQ(grid.GetItemText(2, 4), "Live Show");
  EXPECT_EQ(parent.received, (std::vector<Notification>{{GVN_BEGINLABELEDIT, 2, 4}, {GVN_ENDLABELEDIT, 2, 4}}));
  // Lets the editor's deferred removal run before the fixture tears the window down.
  PumpMessages();  // the finished editor goes
}

TEST_F(ComboGridWindow, EscapeDropsTheEditAndTheParentMayRefuseOne) {
  grid.SetFocusCell(1, 4);
  // A start key replaces the cell's text, so the editor opens with "X" rather than "Program 1".
  ASSERT_TRUE(grid.EditCell(1, 4, 'X'));
  auto* editor = grid.GetInPlaceEditor();
  EXPECT_EQ(editor->GetWindowText(), "X");  // a typed key starts the text afresh
  editor->SendMessage(WM_KEYDOWN, VK_ESCAPE);
  EXPECT_EQ(grid.GetItemText(1, 4), "Program 1");

  parent.endEditAnswer = -1;
  parent.received.clear();
  ASSERT_TRUE(grid.EditCell(1, 4, 'Y'));
  grid.GetInPlaceEditor()->SendMessage(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(grid.GetItemText(1, 4), "Program 1");
  // The refused edit still sends its end notification, as the last one received.
  EXPECT_EQ(parent.received.back(), (Notification{GVN_ENDLABELEDIT, 1, 4}));
  PumpMessages();
}

TEST_F(ComboGridWindow, FixedCellsAndAReadOnlyGridAreNotEdited) {
  EXPECT_FALSE(grid.EditCell(1, 0));
  EXPECT_FALSE(grid.EditCell(0, 4));
  grid.SetEditable(FALSE);
  Click(CentreOf(2, 4));
  Click(CentreOf(2, 4));
  EXPECT_FALSE(grid.IsEditing());
  EXPECT_FALSE(grid.EditCell(2, 4));
}

TEST_F(ComboGridWindow, AListedColumnEditsThroughItsDropDownAndRefusesOtherTexts) {
  ASSERT_TRUE(grid.SetColumnCombo(4, Items({"Karaoke", "Cinema", "Party"})));
  grid.SetItemText(5, 4, "Cinema");
  grid.SetFocusCell(5, 4);
  ASSERT_TRUE(grid.EditCell(5, 4));
  auto* list = dynamic_cast<CInPlaceList*>(grid.GetInPlaceEditor());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 3);
  // The drop-down opens on the cell's current text, "Cinema", which is index 1 of the list.
  EXPECT_EQ(list->GetCurSel(), 1);
  list->SetCurSel(2);
  list->SetWindowText("Party");
  list->SendMessage(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(grid.GetItemText(5, 4), "Party");

  parent.received.clear();
  ASSERT_TRUE(grid.EditCell(5, 4));
  grid.GetInPlaceEditor()->SetWindowText("Typed");  // the drop-down's edit takes free text
  grid.GetInPlaceEditor()->SendMessage(WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(grid.GetItemText(5, 4), "Party");
  // "Typed" is not in the list, so the cell keeps "Party", and only the begin notification reaches
  // the parent.
  EXPECT_EQ(parent.received, (std::vector<Notification>{{GVN_BEGINLABELEDIT, 5, 4}}));
  PumpMessages();
}

TEST_F(ComboGridWindow, ArrowKeysMoveTheSelectionAndScrollItIntoView) {
  grid.SetFocusCell(1, 4);
  parent.received.clear();
  grid.SendMessage(WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 4));
  EXPECT_EQ(parent.received.back(), (Notification{GVN_SELCHANGED, 2, 4}));
  grid.SendMessage(WM_KEYDOWN, VK_END);
  // VK_END moves the focus to the last row, 18. The grid scrolls it into view, row 1 drops out,
  // and the fixed header row stays on screen.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(18, 4));
  EXPECT_TRUE(grid.IsCellVisible(18, 4));
  EXPECT_FALSE(grid.IsCellVisible(1, 4));
  EXPECT_TRUE(grid.IsCellVisible(0, 4));  // the header stays
  grid.EnsureVisible(1, 4);
  EXPECT_TRUE(grid.IsCellVisible(1, 4));
}

TEST_F(ComboGridWindow, LooksLikeItsSettings) {
  grid.SetFocusCell(2, 4);
  CRect header, selected, plain;
  ASSERT_TRUE(grid.GetCellRect(0, 1, &header));
  ASSERT_TRUE(grid.GetCellRect(2, 4, &selected));
  ASSERT_TRUE(grid.GetCellRect(3, 4, &plain));
  // Each cell's colour is sampled two pixels inside its top-left corner, clear of the grid lines.
  const COLORREF headerFace = grid.GetBackingPixel(header.left + 2, header.top + 2);
  const COLORREF selectedFace = grid.GetBackingPixel(selected.left + 2, selected.top + 2);
  const COLORREF plainFace = grid.GetBackingPixel(plain.left + 2, plain.top + 2);
  EXPECT_NE(headerFace, plainFace);
  EXPECT_NE(selectedFace, plainFace);
  // The last pixel column and the last pixel row of a cell carry the grid lines.
  EXPECT_EQ(grid.GetBackingPixel(plain.right - 1, plain.top + 5), kGridLines);
  EXPECT_EQ(grid.GetBackingPixel(plain.left + 5, plain.bottom - 1), kGridLines);

  // A colour set on one cell overrides the plain cell colour the checks above saw.
  grid.SetItemBkColour(3, 4, RGB(120, 20, 20));
  EXPECT_EQ(grid.GetBackingPixel(plain.left + 2, plain.top + 2), RGB(120, 20, 20));
}

}  // namespace
