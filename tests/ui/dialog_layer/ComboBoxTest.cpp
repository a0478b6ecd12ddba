// Combo boxes: the sorted style, entries from the template, and the prefix searches.
#include "DialogLayerFixture.h"
#include "platform/ui/CComboBox.h"

namespace dialog_layer {
namespace {

constexpr UINT kComboDialog = 9220;
constexpr char kComboTemplate[] = R"(DIALOG 9220 0 0 200 100 "Combos"
STYLE WS_POPUP | WS_CAPTION
CONTROL COMBOBOX 1401  10 10 80 80 "" CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP
ITEMS 1401 "Network" "usb" "Serial" "10s"
ITEMS 1401 "Keep On"
CONTROL COMBOBOX 1402 100 10 80 80 "" CBS_DROPDOWNLIST | WS_TABSTOP
ITEMS 1402 "常亮" "10秒"
)";

// Test dialog that records the current selection of the sorted combo box each time it reports a
// selection change.
class ComboDlg : public CDialog {
public:
  ComboDlg() : CDialog(kComboDialog) {}
  std::vector<int> selections;

protected:
  void OnSelChange() { selections.push_back(static_cast<CComboBox*>(GetDlgItem(1401))->GetCurSel()); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboDlg, CDialog)
  ON_CBN_SELCHANGE(1401, &ComboDlg::OnSelChange)
END_MESSAGE_MAP()

std::vector<CString> Entries(const CComboBox* combo) {
  std::vector<CString> entries;
  for (int i = 0; i < combo->GetCount(); ++i) {
    CString text;
    combo->GetLBText(i, text);
    entries.push_back(text);
  }
  return entries;
}

class ComboBoxes : public DialogLayerTest {
protected:
  void SetUp() override {
    DialogLayerTest::SetUp();
    RegisterTemplate(kComboDialog, kComboTemplate);
    ASSERT_TRUE(dlg.Create(kComboDialog));
    sorted = static_cast<CComboBox*>(dlg.GetDlgItem(1401));
    plain = static_cast<CComboBox*>(dlg.GetDlgItem(1402));
  }
  ComboDlg dlg;
  CComboBox* sorted = nullptr;
  CComboBox* plain = nullptr;
};

TEST_F(ComboBoxes, ASortedBoxSortsItsTemplateEntriesAndEveryAddedOne) {
  // The sort ignores case, so "usb" comes after "Serial", and both ITEMS lines for 1401 are merged
  // before sorting.
  EXPECT_EQ(Entries(sorted), (std::vector<CString>{"10s", "Keep On", "Network", "Serial", "usb"}));
  EXPECT_EQ(sorted->GetCurSel(), CB_ERR);
  sorted->SetCurSel(2);
  // "Auto" sorts between "10s" and "Keep On", which moves the selected "Network" from index 2 to
  // index 3.
  EXPECT_EQ(sorted->AddString("Auto"), 1);
  // A case-insensitive equal goes after the existing entry, which is index 2, so it lands at 3.
  EXPECT_EQ(sorted->AddString("keep on"), 3);  // after its equal
  EXPECT_EQ(sorted->AddString("Zone"), 7);
  EXPECT_EQ(Entries(sorted), (std::vector<CString>{"10s", "Auto", "Keep On", "keep on", "Network", "Serial", "usb", "Zone"}));
  CString selected;
  sorted->GetLBText(sorted->GetCurSel(), selected);
  EXPECT_EQ(selected, "Network");  // the selection stays with its entry
  // InsertString places the entry where the call asks, even in a sorted box.
  EXPECT_EQ(sorted->InsertString(0, "zz"), 0);  // an explicit place is kept

  EXPECT_EQ(Entries(plain), (std::vector<CString>{"常亮", "10秒"}));
  // The unsorted box appends at the end, after its two entries.
  EXPECT_EQ(plain->AddString("Auto"), 2);
  EXPECT_TRUE(dlg.selections.empty());
}

TEST_F(ComboBoxes, PrefixSearchesWrapAroundAndIgnoreCase) {
  struct Case {
    int startAfter;
    const char* text;
    int prefix;
    int exact;
  };
  // 0 "10s", 1 "Keep On", 2 "Network", 3 "Serial", 4 "usb"
  const Case cases[] = {
      {-1, "ne", 2, CB_ERR}, {-1, "NETWORK", 2, 2}, {2, "network", 2, 2}, {4, "1", 0, CB_ERR},
      {3, "s", 3, CB_ERR},   {-1, "x", CB_ERR, CB_ERR}, {-1, "USB", 4, 4}, {17, "k", 1, CB_ERR},
  };
  // Searches start after startAfter and wrap around, so a search from 3 for "s" passes "usb" and
  // "10s" before finding "Serial" at 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(sorted->FindString(c.startAfter, c.text), c.prefix);
    EXPECT_EQ(sorted->FindStringExact(c.startAfter, c.text), c.exact);
  }
  EXPECT_EQ(sorted->SelectString(-1, "se"), 3);
  EXPECT_EQ(sorted->GetCurSel(), 3);
  // A failed SelectString leaves the selection at 3.
  EXPECT_EQ(sorted->SelectString(-1, "nothing"), CB_ERR);
  EXPECT_EQ(sorted->GetCurSel(), 3);
  EXPECT_TRUE(dlg.selections.empty());  // the program's selection sends nothing
}

TEST_F(ComboBoxes, TypingSelectsTheFirstEntryWithThatPrefix) {
  // The typed prefix grows while keys come in one after another; no time passes between them here.
  QTest::keyClicks(sorted->m_hWnd, "ke");
  EXPECT_EQ(sorted->GetCurSel(), 1);
  EXPECT_EQ(dlg.selections, std::vector<int>{1});
  // In the unsorted box, "1" matches "10秒" at index 1.
  QTest::keyClick(plain->m_hWnd, Qt::Key_1);
  EXPECT_EQ(plain->GetCurSel(), 1);
}

}  // namespace
}  // namespace dialog_layer
