// The program manager and the effect-group save dialog offscreen, through their controls by id,
// against a main window that records what it is asked to do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "mainwnd/Sabrel.h"
#include "platform/core/Gbk.h"
#include "model/DataDefine.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/UiPlatform.h"
#include "presets/EffSaveDlg.h"
#include "presets/ProgramDlg.h"
#include "presets/TeamPDDlg.h"
#include "res/SabrelResources.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/ByteText.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TypeIntoEdit.h"
#include "tests/support/UseLanguage.h"
#include "tests/unit/preset_files/RecordingPresetHost.h"

using Calls = std::vector<std::string>;

namespace {

void ClearSystemLocks() { std::fill(std::begin(g_bLockSystem), std::end(g_bLockSystem), 0); }

class ProgramManager : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
    CreateInterfaceFonts();
    UseLanguage(false);
    ClearSystemLocks();
    g_nCurProgram = 0;
    FillDistinctive(data);
  }
  void TearDown() override {
    if (dialog) dialog->DestroyWindow();
    ClearSystemLocks();
    g_nCurProgram = 0;
    UseLanguage(true);
  }
  void Open(const std::function<void()>& setFields = {}) {
    dialog = std::make_unique<CProgramDlg>();
    dialog->m_pMainDlg = &host;
    if (setFields) setFields();
    ASSERT_TRUE(dialog->Create(CProgramDlg::IDD));
    dialog->ShowWindow(SW_SHOW);
    PumpMessages();
  }
  CString Text(int id) { return dialog->GetDlgItem(id)->GetWindowText(); }
  bool Enabled(int id) { return dialog->GetDlgItem(id)->IsWindowEnabled(); }
  int Checked(int id) { return dynamic_cast<CButton*>(dialog->GetDlgItem(id))->GetCheck(); }
  void Click(int id) { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  void SelectRow(int gridId, int row) {
    NM_GRIDVIEW note;
    note.hdr.idFrom = static_cast<UINT_PTR>(gridId);
    note.hdr.code = GVN_SELCHANGED;
    note.iRow = row;
    note.iColumn = 0;
    dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(gridId), reinterpret_cast<LPARAM>(&note));
  }
  bool Ended() { return !dialog->GetSafeHwnd() || !dialog->IsWindowVisible(); }

  PresetData data;
  RecordingPresetHost host{data};
  RecordingMessageSink sink;
  std::unique_ptr<CProgramDlg> dialog;
};

TEST_F(ProgramManager, OpensWithTheStoreOperationsTheGridsAndTheWindowSize) {
  Open();
  EXPECT_EQ(Text(1343), "Save");
  EXPECT_EQ(Text(1344), "Save");
  EXPECT_EQ(dialog->GetWindowText(), "File/Program Recall / Save");
  for (int id : {1338, 1340, 2101, 1542}) EXPECT_EQ(Checked(id), BST_CHECKED) << id;
  for (int id : {1337, 1339, 2100, 2102, 2103, 1541, 1543, 1544}) EXPECT_EQ(Checked(id), BST_UNCHECKED) << id;
  EXPECT_TRUE(dialog->m_ProgramGrid.IsEditable());
  EXPECT_TRUE(dialog->m_EffectGrid.IsEditable());
  EXPECT_EQ(dialog->m_ProgramGrid.GetRowCount(), 19);
  EXPECT_EQ(dialog->m_ProgramGrid.GetItemText(1, 0), "User 1");
  EXPECT_EQ(dialog->m_ProgramGrid.GetItemText(3, 4), "Prog9");
  EXPECT_EQ(dialog->m_ProgramGrid.GetItemText(3, 3), "Backup");
  EXPECT_EQ(dialog->m_ProgramGrid.GetItemText(1, 2), g_strPresetName[6]);
  EXPECT_EQ(dialog->m_EffectGrid.GetItemText(10, 0), "Effect Program10");
  EXPECT_EQ(dialog->m_EffectGrid.GetItemText(2, 2), "厅2");
  EXPECT_EQ(Text(1447), "Delete");
  CRect window;
  dialog->GetWindowRect(&window);
  EXPECT_EQ(window.Width(), 1022);
  EXPECT_EQ(window.Height(), 500);
  ASSERT_TRUE(dialog->SaveSnapshot(BuildOutputPath("dialog_programs.png")));
}

TEST_F(ProgramManager, StoringRow3AsPartyStoresProgram9AndAnEmptyOrTooLongNameIsRefused) {
  Open();
  SelectRow(1688, 3);
  dialog->m_ProgramGrid.SetItemText(3, 4, "");
  Click(1343);
  dialog->m_ProgramGrid.SetItemText(3, 4, "SixteenBytesName");
  Click(1343);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"Program Name is not empty", "char Len error"}));
  EXPECT_EQ(CharBufToString(reinterpret_cast<const char*>(data.block->programNames[9]), 16), "Prog9");
  // The refused name does not stay in the cell: it shows the name the device keeps.
  EXPECT_EQ(dialog->m_ProgramGrid.GetItemText(3, 4), "Prog9");
  EXPECT_FALSE(Ended());

  dialog->m_ProgramGrid.SetItemText(3, 4, "Party");
  Click(1343);
  EXPECT_EQ(host.calls, (Calls{"SendSystemField(52,9,0)", "SendProgram(9)", "InvalidateMainWindow"}));
  EXPECT_EQ(CharBufToString(reinterpret_cast<const char*>(data.block->programNames[9]), 16), "Party");
  EXPECT_EQ(std::memcmp(host.engineBlock.programNames[9], data.block->programNames[9], 16), 0);
  EXPECT_TRUE(Ended());
}

// Typed into a name cell as the user types: the first character on the grid starts the edit, the
// rest go to the cell's edit, then a paste; Enter keeps the text.
void TypeIntoCell(CGridCtrl& grid, int row, int col, const char* typed, const char* pasted) {
  grid.SetFocusCell(row, col);
  const QString text = QString::fromUtf8(typed);
  PressCharacterKeys(grid.m_hWnd, text.left(1));
  auto* line = grid.GetInPlaceEditor() ? qobject_cast<QLineEdit*>(grid.GetInPlaceEditor()->m_hWnd) : nullptr;
  ASSERT_NE(line, nullptr);
  PressCharacterKeys(line, text.mid(1));
  line->insert(QString::fromUtf8(pasted));
  grid.GetInPlaceEditor()->SendMessage(WM_KEYDOWN, VK_RETURN);
}

// A name cell takes no more than the 15 bytes (GBK) the processor keeps, whole characters only,
// and only characters GBK holds (ü and Ω are in it, ☺ and ß are not), so a name typed there is
// stored as typed.
TEST_F(ProgramManager, ANameCellTakesNoMoreThanTheFifteenBytesTheProcessorKeeps) {
  struct Case {
    const char* typed;
    const char* pasted;
    const char* kept;
  };
  const Case cases[] = {
      {"大厅大厅大厅大厅大", "", "大厅大厅大厅大"},     // 18 bytes typed: the eighth character would make 16
      {"Karaoke Room 12345", "", "Karaoke Room 12"},
      {"A", "八个汉字的名字啊", "A八个汉字的名字"},         // the pasted text is cut before a character
      {"Bühne ☺ Ω", "", "Bühne  Ω"},                 // the typed ☺ is refused
      {"☺Ω", "", "Ω"},                               // also as the character that starts the edit
      {"Ω", "ü☺大厅", "Ωü"},                          // the pasted text is cut before ☺
      {"x", "ß大", "x"},                              // nothing of it is taken
      {"Room", " 12345678901234", "Room 1234567890"},
      {"Bühne ☺ Ω", " 大☺x", "Bühne  Ω 大"},
  };
  Open();
  for (CComboGridCtrl* grid : {&dialog->m_ProgramGrid, &dialog->m_EffectGrid}) {
    const int col = grid == &dialog->m_ProgramGrid ? CProgramDlg::kProgramNameColumn : CProgramDlg::kEffectNameColumn;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      TypeIntoCell(*grid, 3, col, c.typed, c.pasted);
      EXPECT_EQ(grid->GetItemText(3, col), c.kept);
    }
  }
  SelectRow(1688, 3);
  Click(1343);
  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_EQ(BytesToHex(std::string(reinterpret_cast<const char*>(data.block->programNames[9]), 16)),
            "42 a8 b9 68 6e 65 20 20 a6 b8 20 b4 f3 20 20 00");
  EXPECT_EQ(CharBufToString(reinterpret_cast<const char*>(data.block->programNames[9]), 16), "Bühne  Ω 大");
}

// A long paste into a name cell or the group-name edit is cut in one walk over the pasted text:
// the text handed to the conversion stays within a few times the paste's length, where cutting
// by converting the whole text again for each character dropped would hand over its square.
TEST_F(ProgramManager, ALongPasteIntoANameIsCutInOneWalk) {
  const QString pattern = QString::fromUtf8("大厅演唱 Hall ");
  QString paste;
  while (paste.size() < 2000) paste += pattern;
  const size_t pastedBytes = static_cast<size_t>(paste.toUtf8().size());
  Open();
  const auto convertedWhile = [](const std::function<void()>& action) {
    const size_t before = Utf8BytesConvertedToGbk();
    action();
    return Utf8BytesConvertedToGbk() - before;
  };

  CGridCtrl& grid = dialog->m_ProgramGrid;
  grid.SetFocusCell(3, CProgramDlg::kProgramNameColumn);
  PressCharacterKeys(grid.m_hWnd, QStringLiteral("A"));
  auto* cell = grid.GetInPlaceEditor() ? qobject_cast<QLineEdit*>(grid.GetInPlaceEditor()->m_hWnd) : nullptr;
  ASSERT_NE(cell, nullptr);
  EXPECT_LE(convertedWhile([&] { cell->insert(paste); }), 4 * pastedBytes) << "a name cell";
  EXPECT_EQ(cell->text(), QString::fromUtf8("A大厅演唱 Hall "));
  grid.GetInPlaceEditor()->SendMessage(WM_KEYDOWN, VK_RETURN);

  auto* edit = qobject_cast<QLineEdit*>(dialog->GetDlgItem(1143)->m_hWnd);
  dialog->GetDlgItem(1143)->SetWindowText("");
  PressCharacterKeys(edit, QStringLiteral("B"));
  EXPECT_LE(convertedWhile([&] { edit->insert(paste); }), 4 * pastedBytes) << "the group-name edit";
  EXPECT_TRUE(edit->text().startsWith(QString::fromUtf8("B大厅"))) << edit->text().toStdString();
}

// A double click as the window system delivers it: press, release, the second press as a double
// click, release.
void DoubleClick(QWidget* widget, QPoint at) {
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(widget, &second);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Through the mouse and the keyboard as the user has them: Escape out of one name cell, a double
// click on the next, a name typed and Enter. The double click's edit keeps the keyboard, and Enter
// ends it and keeps the name; it never reaches the dialog's default button, and the dialog stays
// open.
TEST_F(ProgramManager, EnterInANameCellOpenedByADoubleClickKeepsTheNameAndTheDialogOpen) {
  Open();
  CGridCtrl& grid = dialog->m_ProgramGrid;
  const int col = CProgramDlg::kProgramNameColumn;
  const auto cellCentre = [&grid, col](int row) {
    CRect cell;
    EXPECT_TRUE(grid.GetCellRect(row, col, &cell));
    return QPoint(cell.CenterPoint().x, cell.CenterPoint().y);
  };
  const auto focused = [] { return QApplication::focusWidget(); };
  dialog->m_hWnd->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog->m_hWnd));
  DoubleClick(grid.m_hWnd, cellCentre(3));
  ASSERT_NE(grid.GetInPlaceEditor(), nullptr);
  QTest::keyClick(focused(), Qt::Key_Escape);
  ASSERT_FALSE(Ended());
  EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);

  DoubleClick(grid.m_hWnd, cellCentre(4));
  ASSERT_NE(grid.GetInPlaceEditor(), nullptr);
  EXPECT_EQ(focused(), grid.GetInPlaceEditor()->m_hWnd) << "the cell's edit has the keyboard";
  QTest::keyClicks(focused(), "Ballads");
  QTest::keyClick(focused(), Qt::Key_Return);
  PumpMessages();
  EXPECT_FALSE(Ended());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(grid.GetItemText(4, col), "Ballads");
}

TEST_F(ProgramManager, RecallReadsTheProgramAndWithoutALinkNothingButTheMessageHappens) {
  Open();
  dynamic_cast<CButton*>(dialog->GetDlgItem(1338))->SetCheck(BST_UNCHECKED);
  dynamic_cast<CButton*>(dialog->GetDlgItem(1337))->SetCheck(BST_CHECKED);
  Click(1337);
  EXPECT_EQ(Text(1343), "Load");
  EXPECT_FALSE(dialog->m_ProgramGrid.IsEditable());
  SelectRow(1688, 1);
  host.connected = FALSE;
  for (int id : {1343, 1344, 1447, 1448}) Click(id);
  EXPECT_EQ(host.calls, Calls(4, "ShowLinkNotOpenMessage"));
  host.calls.clear();
  host.connected = TRUE;
  Click(1343);
  EXPECT_EQ(host.calls, (Calls{"ResetTransferProgress", "SetStatusText(7,Prog7,)", "RequestProgram(7)"}));
  EXPECT_TRUE(Ended());
}

TEST_F(ProgramManager, DeletingTheCurrentProgramAlsoClearsTheStatusAndSendsTheCurrentProgram) {
  struct Case {
    int current;
    Calls calls;
  };
  const Case cases[] = {
      {9, {"SendSystemField(0,9,0)", "SetStatusText(0,,)", "SendSystemField(128,0,0)", "SendSystemField(52,9,1)"}},
      {7, {"SendSystemField(0,9,0)", "SendSystemField(52,9,1)"}},
  };
  for (const Case& c : cases) {
    host.calls.clear();
    g_nCurProgram = c.current;
    std::memset(host.engineBlock.programNames[9], 'x', 16);
    Open();
    SelectRow(1688, 3);
    Click(1447);
    EXPECT_EQ(host.calls, c.calls) << c.current;
    EXPECT_EQ(CString(reinterpret_cast<const char*>(data.block->programNames[9])), "               ");
    EXPECT_EQ(std::string(16, '\0'), std::string(reinterpret_cast<const char*>(host.engineBlock.programNames[9]), 16));
    EXPECT_EQ(std::string(12, '\0'), std::string(reinterpret_cast<const char*>(data.block->lockRecords[9].lockBits), 12));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.block->lockRecords[9].password), 6), "abcdef");
    EXPECT_FALSE(Ended());
    dialog->DestroyWindow();
    FillDistinctive(data);
  }
}

TEST_F(ProgramManager, StoringEffectRow1SendsTheLiveEffectAndItsNameToSlot25) {
  Open();
  SelectRow(1689, 1);
  dialog->m_EffectGrid.SetItemText(1, 2, "  Club  ");
  Click(1344);
  EXPECT_EQ(host.calls, (Calls{"SendEffectGroup(25)"}));
  EXPECT_EQ(data.names[1], "Club");
  EXPECT_EQ(data.data->GetPendingGroupName(1), "Club");
  EXPECT_TRUE(data.data->IsNameChanged(1));
  EXPECT_FALSE(Ended());
}

// The right-hand column lies beyond the opened width, but the keyboard reaches it.
TEST_F(ProgramManager, TheGroupListOffersCurrentAndTheTenGroupsAndRecallsTheChosenOne) {
  Open();
  auto* list = dynamic_cast<CComboBox*>(dialog->GetDlgItem(1002));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 11);
  EXPECT_EQ(list->GetCurSel(), 0);
  for (int entry = 0; entry < 11; ++entry) {
    CString text;
    list->GetLBText(entry, text);
    EXPECT_EQ(text, entry == 0 ? CString("Current") : CString::Formatted("%d", 20 + entry)) << entry;
  }

  list->SetCurSel(3);
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1002, CBN_SELCHANGE), 0);
  EXPECT_EQ(Text(1143), data.names[3]);
  Click(1140);
  EXPECT_EQ(host.calls, (Calls{"RequestEffectGroup(27)"}));
}

// The group chosen in the list is written back to the main window, and the next program manager
// opens on it.
TEST_F(ProgramManager, OpensOnTheEffectGroupChosenLast) {
  int lastChoice = 0;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Open([&] { dialog->m_pEffectGroupSelection = &lastChoice; });
    auto* list = dynamic_cast<CComboBox*>(dialog->GetDlgItem(1002));
    EXPECT_EQ(list->GetCurSel(), run == 0 ? 0 : 4);
    EXPECT_EQ(Text(1143), run == 0 ? CString() : data.names[4]);
    list->SetCurSel(4);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1002, CBN_SELCHANGE), 0);
    EXPECT_EQ(lastChoice, 4);
    dialog->DestroyWindow();
  }
  Open([&] { dialog->m_pEffectGroupSelection = &lastChoice; });
  Click(1140);
  EXPECT_EQ(host.calls, (Calls{"RequestEffectGroup(28)"}));
}

// A group stored from the effect grid may have a name of up to 15 bytes; the edit shows it whole
// and only what is typed there is held to 8 characters.
TEST_F(ProgramManager, ALongGroupNameChosenInTheListLeavesThePcButtonsWorking) {
  data.names[3] = "FifteenByteName";
  host.connected = FALSE;   // the save-all operations then only say so, and the dialog stays open
  Open();
  auto* list = dynamic_cast<CComboBox*>(dialog->GetDlgItem(1002));
  list->SetCurSel(3);
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1002, CBN_SELCHANGE), 0);
  EXPECT_EQ(Text(1143), "FifteenByteName");
  for (auto [off, on] : {std::pair{2101, 2103}, std::pair{1542, 1544}}) {
    dynamic_cast<CButton*>(dialog->GetDlgItem(off))->SetCheck(BST_UNCHECKED);
    dynamic_cast<CButton*>(dialog->GetDlgItem(on))->SetCheck(BST_CHECKED);
  }
  Click(1355);
  Click(1138);
  EXPECT_EQ(host.calls, (Calls{"ShowLinkNotOpenMessage", "ShowLinkNotOpenMessage"}));
  EXPECT_TRUE(sink.Texts().empty());

  dialog->GetDlgItem(1143)->SetWindowText("");
  QTest::keyClicks(dialog->GetDlgItem(1143)->m_hWnd, "NineChars");
  EXPECT_EQ(Text(1143), "NineChar");
}

TEST_F(ProgramManager, TheSystemLocksShapeThePanels) {
  g_bLockSystem[6] = 1;   // "2.Save Data"
  g_bLockSystem[5] = 1;   // "3.Delete Data"
  Open();
  for (int id : {1338, 1340, 2101, 1542, 2103, 1544}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Text(1343), g_strText[164]);
  EXPECT_EQ(Text(1344), g_strText[164]);
  EXPECT_FALSE(dialog->m_ProgramGrid.IsEditable());
  EXPECT_FALSE(dialog->m_EffectGrid.IsEditable());
  EXPECT_TRUE(qobject_cast<QLineEdit*>(dialog->m_ProgramNameEdit.m_hWnd)->isReadOnly());
  for (int id : {1447, 1448}) {
    EXPECT_FALSE(Enabled(id));
    EXPECT_EQ(Text(id), g_strText[0]);
  }
}

TEST_F(ProgramManager, APcOperationClosesTheDialogOnlyWithALinkAndSaveAllNeedsOne) {
  host.connected = FALSE;
  Open();
  dynamic_cast<CButton*>(dialog->GetDlgItem(2101))->SetCheck(BST_UNCHECKED);
  dynamic_cast<CButton*>(dialog->GetDlgItem(2103))->SetCheck(BST_CHECKED);
  Click(1355);
  EXPECT_EQ(host.calls, (Calls{"ShowLinkNotOpenMessage"}));
  EXPECT_FALSE(Ended());
  host.connected = TRUE;
  Click(1355);
  EXPECT_EQ(host.calls.back(), "ReadAllPrograms");
  EXPECT_TRUE(Ended());
}

// The effect-group password prompt the program manager holds: masked, centred, six letters or
// digits, and OK hands over what was typed.
TEST_F(ProgramManager, HoldsTheEffectGroupPasswordPromptWhichTakesSixMaskedCharacters) {
  Open();
  CTeamPDDlg& prompt = dialog->m_TeamPasswordDlg;
  bool shown = false;
  ModalScript script({ModalScript::On<CTeamPDDlg>([&](CTeamPDDlg& d) {
    auto* line = qobject_cast<QLineEdit*>(d.GetDlgItem(1529)->m_hWnd);
    shown = line != nullptr;
    if (!line) return d.EndDialog(IDCANCEL);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(line->alignment() & Qt::AlignHCenter);
    QTest::keyClicks(line, "ab-1 2345");
    EXPECT_EQ(d.GetDlgItem(1529)->GetWindowText(), "ab1234");
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  })});
  EXPECT_EQ(prompt.DoModal(), IDOK);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(prompt.m_strPassword, "ab1234");
}

// ----- the effect-group save dialog -----

class EffectGroupSave : public ProgramManager {
protected:
  void OpenSave(int groupIndex) {
    save = std::make_unique<CEffSaveDlg>();
    save->m_pGroupNames = data.names;
    save->m_nGroupIndex = groupIndex;
    ASSERT_TRUE(save->Create(CEffSaveDlg::IDD));
    save->ShowWindow(SW_SHOW);
    PumpMessages();
  }
  void TearDown() override {
    if (save) save->DestroyWindow();
    ProgramManager::TearDown();
  }
  CComboBox* List() { return dynamic_cast<CComboBox*>(save->GetDlgItem(1461)); }
  CString Name() { return save->GetDlgItem(1143)->GetWindowText(); }
  void Type(const CString& text) { save->GetDlgItem(1143)->SetWindowText(text); }
  CString Entry() {
    CString text;
    List()->GetLBText(List()->GetCurSel(), text);
    return text;
  }
  std::unique_ptr<CEffSaveDlg> save;
};

TEST_F(EffectGroupSave, OpensOnTheCallersGroupAndFollowsTheList) {
  OpenSave(2);
  EXPECT_EQ(List()->GetCount(), 10);
  EXPECT_EQ(Entry(), "23");
  EXPECT_EQ(Name(), "Hall3");
  List()->SetCurSel(6);
  save->SendMessage(WM_COMMAND, MAKEWPARAM(1461, CBN_SELCHANGE), 0);
  EXPECT_EQ(Entry(), "27");
  EXPECT_EQ(Name(), "Hall7");
}

TEST_F(EffectGroupSave, TypedPunctuationBecomesSpacesAndTheEditTakesEightCharacters) {
  OpenSave(0);
  Type("Bar-1");
  EXPECT_EQ(Name(), "Bar 1");
  Type("");
  QTest::keyClicks(save->GetDlgItem(1143)->m_hWnd, "Nine.Char");
  EXPECT_EQ(Name(), "Nine Cha");
}

TEST_F(EffectGroupSave, OkRefusesAnEmptyNameOrNoGroupAndStoresOnlyWhenConfirmed) {
  OpenSave(0);
  Type("");
  save->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"EffName not NULL"}));

  Type("Stage");
  sink.SetAnswer(IDCANCEL);
  save->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(sink.Texts().back(), "Are you Sure Cover this Group");
  EXPECT_EQ(data.names[1], "Hall1");
  EXPECT_TRUE(save->IsWindowVisible());

  sink.SetAnswer(IDOK);
  save->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(data.names[1], "Stage");
  EXPECT_FALSE(save->IsWindowVisible());

  save->DestroyWindow();
  sink.Clear();
  OpenSave(-1);
  Type("Stage");
  save->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{CEffSaveDlg::kNoGroupText}));
  EXPECT_EQ(data.names[0], "");
}

// The save dialog's name edit and the program manager's group-name edit take a character GBK
// cannot hold neither typed nor pasted: a paste is cut before it.
TEST_F(EffectGroupSave, ANameEditRefusesACharacterGbkCannotHold) {
  OpenSave(0);
  Open();
  for (CWnd* edit : {save->GetDlgItem(1143), dialog->GetDlgItem(1143)}) {
    auto* line = qobject_cast<QLineEdit*>(edit->m_hWnd);
    edit->SetWindowText("");
    PressCharacterKeys(line, QString::fromUtf8("A☺b"));
    EXPECT_EQ(edit->GetWindowText(), "Ab");
    line->insert(QString::fromUtf8("12☺3"));
    EXPECT_EQ(edit->GetWindowText(), "Ab12");
  }
}

// The filter works on what the user types: a name the processor sent, kept as shown, is saved
// under that name and not quietly renamed.
TEST_F(EffectGroupSave, AKeptNameIsSavedAsItStands) {
  data.names[4] = "Hall-4";
  OpenSave(3);
  EXPECT_EQ(Name(), "Hall-4");
  sink.SetAnswer(IDOK);
  save->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_EQ(data.names[4], "Hall-4");
}

}  // namespace
