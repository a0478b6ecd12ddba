/*
 * Runs the program manager dialog: one grid of user programs and one of the ten effect groups,
 * each with a load/save radio pair and an action button that works against the processor, PC
 * radios that hand off to CPresetFiles, and a right-hand group list with recall and save. The
 * grids are filled from the main window's PresetStore, and every transfer goes through the
 * CPresetHost reached by m_pMainDlg. Names are written into the store's block copy; the engine's
 * own block is touched only under g_csLink. OnInitDialog keeps a fixed order: texts and grid
 * layout come before filling, and filling comes before locks, since FillPrograms ends with
 * ApplyLocks.
 */
#include "presets/ProgramDlg.h"

#include <algorithm>
#include <cstring>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "platform/core/Gbk.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "presets/EffSaveDlg.h"
#include "presets/GridWholeRows.h"
#include "presets/EffectGroupName.h"
#include "presets/PresetFiles.h"

namespace {

// The dialog's outer size in pixels, applied in OnInitDialog without moving the window.
constexpr int kWindowWidth = 1022;
constexpr int kWindowHeight = 500;
// Below the effect grid, as on its left.
constexpr int kGridMargin = 10;
// Characters the program and effect name edits accept from typing; the grid cells have their own
// limit, KTV_SystemBlock::kNameChars.
constexpr int kNameEditLimit = 12;
constexpr int kEffectTextLimit = EffectGroupName::kMaxChars;
constexpr COLORREF kGridLines = RGB(51, 153, 255);
constexpr COLORREF kEditText = RGB(0, 0, 0);
constexpr COLORREF kEditBack = RGB(255, 255, 255);
// Header cells stay on one centred line; ordinary cells also end in an ellipsis when a name is
// wider than its column.
constexpr UINT kHeaderFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// One header row plus the program rows; row r shows program r + kProgramRowOffset. Four fixed
// columns leave only the fifth outside the fixed ones.
constexpr int kProgramRows = 19;
constexpr int kProgramColumns = 5;
constexpr int kProgramFixedColumns = 4;
// Column widths in pixels, in column order; SetupGrids reads one entry per column, so each array
// needs as many entries as its column count.
constexpr int kProgramWidths[kProgramColumns] = {85, 70, 110, 110, 205};
// One header row plus ten effect groups; row k shows group k and its name from groupNames[k].
constexpr int kEffectRows = 11;
constexpr int kEffectColumns = 3;
constexpr int kEffectFixedColumns = 2;
constexpr int kEffectWidths[kEffectColumns] = {120, 60, 160};

// Controls.
constexpr int kLoadProgramRadio = 1337, kSaveProgramRadio = 1338, kDeviceButton = 1343, kDeleteProgramButton = 1447;
constexpr int kLoadEffectRadio = 1339, kSaveEffectRadio = 1340, kEffectDeviceButton = 1344, kDeleteEffectButton = 1448;
// The PC radio groups start at these ids; DDX_Radio reports a radio's position in its group, so
// the position, not the id, picks the operation.
constexpr int kPcProgramRadios = 2100, kPcButton = 1355, kPcEffectRadios = 1541, kPcEffectButton = 1138;
constexpr int kProgramNameEdit = 1346, kEffectNameEdit = 1330, kProgramIdLabel = 1347;
constexpr int kGroupList = 1002, kEffectTextEdit = 1143, kSaveGroupButton = 1530, kRecallGroupButton = 1140;

// The PC operations in radio order (2100, 2101, 2103, 2102 and 1541..1544).
enum PcProgramOperation { LoadProgram, SaveProgram, SaveAllPrograms, LoadAllPrograms };
// Must follow the order of the PC effect radios from 1541, because m_nPcEffectOperation holds the
// index DDX_Radio reads.
enum PcEffectOperation { LoadEffect, SaveEffect, LoadAllEffects, SaveAllEffects };

// System locks.
constexpr int kLockLoad = 7, kLockSave = 6, kLockDelete = 5;

// Item numbers passed to SendSystemField for the program's lock record, its name and the current
// program.
constexpr int kLockRecordItem = 52;
constexpr int kProgramNameItem = 0;
constexpr int kCurrentProgramItem = 128;

// One control's caption in both languages; ApplyLanguageTexts sets each caption by id and skips
// ids the dialog lacks.
struct ControlText {
  int id;
  const char* english;
  const char* chinese;
};
constexpr ControlText kTexts[] = {
    {1444, "Device Program", "设备程序"},
    {1337, "Load program from device", "从设备调用一个程序"},
    {1338, "Save program to device", "保存一个程序到设备"},
    {1447, "Delete", "删除"},
    {1445, "Effect Program", "效果程序"},
    {1339, "Load effect program from device", "从设备调用一个效果程序"},
    {1340, "Save effect program to device", "保存一个效果程序到设备"},
    {1448, "Delete", "删除"},
    {1446, "PC Program", "电脑程序"},
    {2100, "Load program from PC", "从电脑调用一个程序"},
    {2101, "Save program to PC", "保存一个程序到电脑"},
    {2103, "Save all programs to PC", "保存全部程序到电脑"},
    {2102, "Load all programs from PC", "从电脑调用全部程序"},
    {1355, "OK", "确定"},
    {1558, "Effect Program", "效果程序"},
    {1541, "Load effect from PC", "从电脑调用一个效果程序"},
    {1542, "Save effect to PC", "保存一个效果程序到电脑"},
    {1543, "Load all effect from PC", "从电脑调用全部效果程序"},
    {1544, "Save all effect to PC", "保存全部效果程序到电脑"},
    {1138, "OK", "确定"},
    {1576, "Name", "组名"},
    {1578, "Name", "组名"},
    {1577, "ID", "组号"},
    {1579, "ID", "组号"},
};

const char* Pick(bool chinese, const char* english, const char* chinese_text) { return chinese ? chinese_text : english; }

bool IsShortcutIndex(int index) { return index % 3 != 2; }   // 6, 7, 9, 10, ...; 8, 11, ... are backups

}  // namespace

// A selection change and the end of a label edit both update the selected program or group, so an
// edited row counts as chosen.
BEGIN_MESSAGE_MAP(CProgramDlg, CDialog)
  ON_BN_CLICKED(kLoadProgramRadio, &CProgramDlg::OnRadioLoadProgram)
  ON_BN_CLICKED(kSaveProgramRadio, &CProgramDlg::OnRadioSaveProgram)
  ON_BN_CLICKED(kLoadEffectRadio, &CProgramDlg::OnRadioLoadEffect)
  ON_BN_CLICKED(kSaveEffectRadio, &CProgramDlg::OnRadioSaveEffect)
  ON_NOTIFY(GVN_SELCHANGED, CProgramDlg::kProgramGrid, &CProgramDlg::OnProgramGridSelChanged)
  ON_NOTIFY(GVN_ENDLABELEDIT, CProgramDlg::kProgramGrid, &CProgramDlg::OnProgramGridSelChanged)
  ON_NOTIFY(NM_CLICK, CProgramDlg::kProgramGrid, &CProgramDlg::OnProgramGridClick)
  ON_NOTIFY(GVN_SELCHANGED, CProgramDlg::kEffectGrid, &CProgramDlg::OnEffectGridSelChanged)
  ON_NOTIFY(GVN_ENDLABELEDIT, CProgramDlg::kEffectGrid, &CProgramDlg::OnEffectGridSelChanged)
  ON_BN_CLICKED(kDeviceButton, &CProgramDlg::OnDeviceOK)
  ON_BN_CLICKED(kEffectDeviceButton, &CProgramDlg::OnEffectDeviceOK)
  ON_BN_CLICKED(kDeleteProgramButton, &CProgramDlg::OnDeleteProgram)
  ON_BN_CLICKED(kDeleteEffectButton, &CProgramDlg::OnDeleteEffectGroup)
  ON_BN_CLICKED(kPcButton, &CProgramDlg::OnPcOK)
  ON_BN_CLICKED(kPcEffectButton, &CProgramDlg::OnPcEffectOK)
  ON_CBN_SELCHANGE(kGroupList, &CProgramDlg::OnEffectGroupSelChange)
  ON_BN_CLICKED(kRecallGroupButton, &CProgramDlg::OnRecallEffectGroup)
  ON_BN_CLICKED(kSaveGroupButton, &CProgramDlg::OnSaveEffectGroup)
END_MESSAGE_MAP()

void CProgramDlg::DoDataExchange(CDataExchange* dx) {
  // The grids and name edits are bound as controls; the four radio groups and the group list move
  // as indexes into the m_n members on each UpdateData.
  DDX_Control(dx, kProgramGrid, m_ProgramGrid);
  DDX_Control(dx, kEffectGrid, m_EffectGrid);
  DDX_Control(dx, kProgramNameEdit, m_ProgramNameEdit);
  DDX_Control(dx, kEffectNameEdit, m_EffectNameEdit);
  DDX_Radio(dx, kLoadProgramRadio, m_nDeviceOperation);
  DDX_Radio(dx, kLoadEffectRadio, m_nEffectOperation);
  DDX_Radio(dx, kPcProgramRadios, m_nPcOperation);
  DDX_Radio(dx, kPcEffectRadios, m_nPcEffectOperation);
  DDX_CBIndex(dx, kGroupList, m_nGroupChoice);
  // No length check on reading: the edit shows stored group names, which may be longer than a
  // typed one, and a check would stop every button that reads the dialog's data.
  DDX_Text(dx, kEffectTextEdit, m_strEffectText);
}

// Fetched anew on each call; the store holds references to the main window's data, so changes made
// through it land there.
PresetStore CProgramDlg::Store() { return m_pMainDlg->GetPresetStore(); }

BOOL CProgramDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ApplyLanguageTexts();
  SetWindowPos(nullptr, 0, 0, kWindowWidth, kWindowHeight, SWP_NOMOVE | SWP_NOZORDER);
  // Entry 0, the one that names no group, is chosen until ShowGroupChoice restores the remembered
  // choice below.
  if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kGroupList))) list->SetCurSel(0);
  for (CEnglishEdit* edit : {&m_ProgramNameEdit, &m_EffectNameEdit}) {
    edit->SetBkColor(kEditBack);
    edit->SetTextColor(kEditText);
    edit->SetLimitText(kNameEditLimit);
  }
  // Only typing is held to the limit; a stored group name shown there may be longer.
  if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kEffectTextEdit))) edit->SetLimitText(kEffectTextLimit);
  // Types must be filled before FillPrograms, which writes g_strProgramType into the grid's fourth
  // column.
  FillProgramTypes();
  // 0 means nothing selected: the device and delete handlers return at once until a grid row is
  // picked.
  m_nSelectedProgram = 0;
  m_nSelectedEffectSlot = 0;
  // The buttons read as their operations before the locks are applied, so that the locks have the
  // last word: a button both locks disable reads "Lock", not an operation it cannot run.
  ShowDeviceButtonText(kDeviceButton, m_nDeviceOperation);
  ShowDeviceButtonText(kEffectDeviceButton, m_nEffectOperation);
  // Each grid's editing follows the radio members' values at this point.
  SetupGrids();
  // The program grid keeps above the effect grid; the effect grid takes the room down to the
  // window's bottom edge.
  CRect programs, client;
  m_ProgramGrid.GetWindowRect(&programs);
  ScreenToClient(&programs);
  GetClientRect(&client);
  FitGridToWholeRows(m_ProgramGrid, programs.bottom);
  FitGridToWholeRows(m_EffectGrid, client.bottom - kGridMargin);
  // Filling ends with ApplyLocks, which may force the radio members and overwrite the button texts
  // set above.
  FillPrograms();
  m_strEffectText.Empty();
  // When the caller shares a remembered choice, it brings back the group list entry and its name
  // text.
  if (m_pEffectGroupSelection) ShowGroupChoice(*m_pEffectGroupSelection);
  // Both are shown here regardless of their initial state in the template.
  GetDlgItem(kSaveEffectRadio)->ShowWindow(SW_SHOW);
  GetDlgItem(kDeleteEffectButton)->ShowWindow(SW_SHOW);
  return TRUE;
}

void CProgramDlg::ApplyLanguageTexts() {
  // g_bChinese is read once, so the title and every caption take the same language.
  const bool chinese = g_bChinese;
  SetWindowText(Pick(chinese, "File/Program Recall / Save", "程序"));
  for (const ControlText& text : kTexts)
    if (CWnd* control = GetDlgItem(text.id)) control->SetWindowText(Pick(chinese, text.english, text.chinese));
}

void CProgramDlg::ShowDeviceButtonText(int buttonId, int operation) {
  const bool chinese = g_bChinese;
  // Operation 0 is load; any other value reads as save.
  const char* text = operation == 0 ? Pick(chinese, "Load", "加载") : Pick(chinese, "Save", "保存");
  GetDlgItem(buttonId)->SetWindowText(text);
}

// Writes one type text per program slot into g_strProgramType, zero-based. Slots before
// kProgramRowOffset never appear in the grid; they are factory defaults whose English text is
// empty.
void CProgramDlg::FillProgramTypes() {
  const bool chinese = g_bChinese;
  for (int index = 0; index < PROGRAM_SLOTS; ++index) {
    if (index < kProgramRowOffset)
      g_strProgramType[index] = Pick(chinese, "", "工厂默认");
    else if (IsShortcutIndex(index))
      g_strProgramType[index] = Pick(chinese, "Device Shortcut", "设备快捷调用");
    else
      g_strProgramType[index] = Pick(chinese, "Backup", "备用");
  }
}

// Applies the same layout steps to both grids; only the counts, widths and the radio that decides
// editing differ.
void CProgramDlg::SetupGrids() {
  struct Layout {
    CComboGridCtrl& grid;
    int rows, columns, fixedColumns;
    const int* widths;
    int operation;
  };
  const Layout layouts[] = {
      {m_ProgramGrid, kProgramRows, kProgramColumns, kProgramFixedColumns, kProgramWidths, m_nDeviceOperation},
      {m_EffectGrid, kEffectRows, kEffectColumns, kEffectFixedColumns, kEffectWidths, m_nEffectOperation},
  };
  for (const Layout& l : layouts) {
    l.grid.SetRowCount(l.rows);
    l.grid.SetColumnCount(l.columns);
    l.grid.SetFixedRowCount(1);
    l.grid.SetFixedColumnCount(l.fixedColumns);
    for (int c = 0; c < l.columns; ++c) l.grid.SetColumnWidth(c, l.widths[c]);
    l.grid.SetRowResize(FALSE);
    l.grid.SetSingleRowSelection(TRUE);
    // Cells can be typed in only while the save radio (1) is chosen.
    l.grid.SetEditable(l.operation == 1);
    // A name longer than the processor keeps would be refused at the store: typing stops there.
    l.grid.SetEditLimitText(KTV_SystemBlock::kNameChars);
    for (int r = 0; r < l.rows; ++r)
      for (int c = 0; c < l.columns; ++c) l.grid.SetItemFormat(r, c, r == 0 ? kHeaderFormat : kCellFormat);
    l.grid.SetListMode(TRUE);
    // Scrolls so that the first data row is visible.
    l.grid.EnsureVisible(1, 0);
    l.grid.SetGridLineColor(kGridLines);
  }
}

// Both grids are refilled before ApplyLocks, so the lock states are the last thing set after any
// reload.
void CProgramDlg::FillPrograms() {
  FillProgramGrid();
  FillEffectGrid();
  ApplyLocks();
}

void CProgramDlg::FillProgramGrid() {
  const bool chinese = g_bChinese;
  const char* headers[kProgramColumns] = {Pick(chinese, "NO.", "编号"), Pick(chinese, "Type", "类型"),
                                          Pick(chinese, "Remarks", "备注"), Pick(chinese, "Caption", "说明"),
                                          Pick(chinese, "Name", "组名")};
  for (int c = 0; c < kProgramColumns; ++c) m_ProgramGrid.SetItemText(0, c, headers[c]);
  const CString user = Pick(chinese, "User", "用户程序");
  const KTV_SystemBlock& block = Store().block;
  // Row r shows program p = r + kProgramRowOffset. The preset name and type lists are zero-based
  // and read at p - 1, while block.programNames is indexed by p itself; with r = 3, column 0 reads
  // the User text followed by " 3".
  for (int r = 1; r < kProgramRows; ++r) {
    const int program = r + kProgramRowOffset;
    const int index = program - 1;
    m_ProgramGrid.SetItemText(r, 0, user + CString::Formatted(" %d", r));
    m_ProgramGrid.SetItemText(r, 1, user);
    m_ProgramGrid.SetItemText(r, 2, g_strPresetName[index]);
    m_ProgramGrid.SetItemText(r, 3, g_strProgramType[index]);
    // The name field is converted with its byte count, kNameBytes.
    m_ProgramGrid.SetItemText(
        r, kProgramNameColumn,
        CharBufToString(reinterpret_cast<const char*>(block.programNames[program]), KTV_SystemBlock::kNameBytes));
  }
}

// Rows 1..10 show groups 1..10 with the name at groupNames[k]; entry 0, which belongs to no group,
// never appears.
void CProgramDlg::FillEffectGrid() {
  const bool chinese = g_bChinese;
  m_EffectGrid.SetItemText(0, 0, Pick(chinese, "NO.", "编号"));
  m_EffectGrid.SetItemText(0, 1, Pick(chinese, "Type", "类型"));
  m_EffectGrid.SetItemText(0, 2, Pick(chinese, "Name", "组名"));
  const CString label = Pick(chinese, "Effect Program", "效果程序 ");
  const CString* names = Store().groupNames;
  for (int k = 1; k < kEffectRows; ++k) {
    m_EffectGrid.SetItemText(k, 0, label + CString::Formatted("%d", k));
    m_EffectGrid.SetItemText(k, 1, Pick(chinese, "User", "用户程序"));
    m_EffectGrid.SetItemText(k, kEffectNameColumn, names[k]);
  }
}

// True only when both the load lock and the save lock are set; then neither PC panel runs, and a
// grid click does not re-enable the device button.
bool CProgramDlg::LoadAndSaveLocked() const { return g_bLockSystem[kLockLoad] && g_bLockSystem[kLockSave]; }

// ProgramLockStatesFor turns the three locks into optional changes; each part is applied only when
// present, so an unset part leaves its controls as they are.
void CProgramDlg::ApplyLocks() {
  const ProgramLockStates states =
      ProgramLockStatesFor(g_bLockSystem[kLockLoad] != 0, g_bLockSystem[kLockSave] != 0, g_bLockSystem[kLockDelete] != 0);
  // When the locks dictate an operation, all four radio members take it alike.
  if (states.operation)
    m_nDeviceOperation = m_nPcOperation = m_nEffectOperation = m_nPcEffectOperation = *states.operation;
  if (states.gridsEditable) {
    SetGridEditable(m_ProgramGrid, *states.gridsEditable);
    SetGridEditable(m_EffectGrid, *states.gridsEditable);
  }
  for (const auto& [id, change] : states.controls) ApplyControlChange(id, change);
}

void CProgramDlg::ApplyControlChange(int id, const ProgramControlChange& change) {
  // Ids missing from the dialog are skipped. A check applies only to buttons and read-only only to
  // edits, whatever the change asks.
  CWnd* control = GetDlgItem(id);
  if (!control) return;
  if (change.checked)
    if (auto* button = dynamic_cast<CButton*>(control)) button->SetCheck(*change.checked ? BST_CHECKED : BST_UNCHECKED);
  if (change.enabled) control->EnableWindow(*change.enabled);
  if (change.readOnly)
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetReadOnly(*change.readOnly);
  // The text entry is an index into g_strText, not the text itself.
  if (change.textEntry) control->SetWindowText(g_strText[*change.textEntry]);
}

void CProgramDlg::SetGridEditable(CComboGridCtrl& grid, BOOL editable) { grid.SetEditable(editable); }

// ---------------------------------------------------------------------------------------------
// Radios and grids

void CProgramDlg::OnRadioLoadProgram() {
  // Choosing load re-enables the device button and makes the grid read-only; save, below, changes
  // the text and editing but leaves the button's enabled state as it was.
  ShowDeviceButtonText(kDeviceButton, 0);
  GetDlgItem(kDeviceButton)->EnableWindow(TRUE);
  SetGridEditable(m_ProgramGrid, FALSE);
}

void CProgramDlg::OnRadioSaveProgram() {
  ShowDeviceButtonText(kDeviceButton, 1);
  SetGridEditable(m_ProgramGrid, TRUE);
}

void CProgramDlg::OnRadioLoadEffect() {
  // Same as the program panel, for the effect button and grid.
  ShowDeviceButtonText(kEffectDeviceButton, 0);
  GetDlgItem(kEffectDeviceButton)->EnableWindow(TRUE);
  SetGridEditable(m_EffectGrid, FALSE);
}

void CProgramDlg::OnRadioSaveEffect() {
  ShowDeviceButtonText(kEffectDeviceButton, 1);
  SetGridEditable(m_EffectGrid, TRUE);
}

void CProgramDlg::OnProgramGridSelChanged(NMHDR* header, LRESULT* result) {
  const auto* item = reinterpret_cast<const NM_GRIDVIEW*>(header);
  // Only data rows count: header row 0 and out-of-range rows keep the old selection. Row 2 selects
  // program 2 + kProgramRowOffset.
  if (item->iRow >= 1 && item->iRow < kProgramRows) m_nSelectedProgram = item->iRow + kProgramRowOffset;
  if (result) *result = 0;
}

void CProgramDlg::OnEffectGridSelChanged(NMHDR* header, LRESULT* result) {
  const auto* item = reinterpret_cast<const NM_GRIDVIEW*>(header);
  // Row k gives slot k + kEffectSlotOffset; the handlers subtract the offset again to get the
  // group, which is also its grid row.
  if (item->iRow >= 1 && item->iRow < kEffectRows) m_nSelectedEffectSlot = item->iRow + kEffectSlotOffset;
  if (result) *result = 0;
}

void CProgramDlg::OnProgramGridClick(NMHDR* header, LRESULT* result) {
  if (result) *result = 0;
  // Reads the radios back from the controls before they decide the button's state below.
  UpdateData(TRUE);
  const int row = m_nSelectedProgram - kProgramRowOffset;
  // Once a program is chosen, the label reads F followed by its grid row.
  GetDlgItem(kProgramIdLabel)->SetWindowText(CString::Formatted("%s%d", m_nSelectedProgram ? "F" : "U", row));
  // Nothing else happens before a row has been selected.
  if (m_nSelectedProgram == 0) return;
  m_strProgramName = m_ProgramGrid.GetItemText(row, kProgramNameColumn);
  m_ProgramNameEdit.SetWindowText(m_strProgramName);
  m_ProgramNameEdit.SetFocus();
  const bool deleteLocked = g_bLockSystem[kLockDelete] != 0;
  // The delete lock disables the delete button again on every click.
  if (deleteLocked) GetDlgItem(kDeleteProgramButton)->EnableWindow(FALSE);
  // The device button is re-enabled unless load and save are both locked; in load mode it also
  // needs the delete lock clear.
  if (!LoadAndSaveLocked() && (m_nDeviceOperation == 1 || !deleteLocked))
    GetDlgItem(kDeviceButton)->EnableWindow(TRUE);
}

// ---------------------------------------------------------------------------------------------
// Device panels

bool CProgramDlg::RequireLink() {
  // Every device handler, and the group recall and save, check this first; without a link the main
  // window's message is shown and the caller stops.
  if (m_pMainDlg->IsLinkOpen()) return true;
  m_pMainDlg->ShowLinkNotOpenMessage();
  return false;
}

void CProgramDlg::ShowEmptyNameMessage() {
  AfxMessageBox(Pick(g_bChinese, "Program Name is not empty", "程序名不为空"));
}

void CProgramDlg::OnDeviceOK() {
  // Returns without a word when no link is open or no program row has been chosen.
  if (!RequireLink() || m_nSelectedProgram == 0) return;
  // Picks up the current radio, which decides between load and save below.
  UpdateData(TRUE);
  const int program = m_nSelectedProgram;
  // The name comes from the grid cell, where the save radio lets the user type it.
  m_strProgramName = m_ProgramGrid.GetItemText(program - kProgramRowOffset, kProgramNameColumn);
  PresetStore store = Store();
  char* nameField = reinterpret_cast<char*>(store.block.programNames[program]);

  // Load takes the status name from the block copy, because the program itself is only requested
  // here; the dialog then closes.
  if (m_nDeviceOperation == 0) {
    const CString name = CharBufToString(nameField, KTV_SystemBlock::kNameBytes);
    m_pMainDlg->ResetTransferProgress();
    m_pMainDlg->SetStatusText(program, name, CString());
    m_pMainDlg->RequestProgram(program);
    store.data.UpdateOutputLinkTable();
    EndDialog(IDOK);
    return;
  }

  // Save refuses an empty name with a message and keeps the dialog open.
  if (m_strProgramName.IsEmpty()) {
    ShowEmptyNameMessage();
    return;
  }
  // A name the device's field cannot hold is refused before anything is sent, rather than
  // storing the program under its old name as if all went well.
  if (Utf8ToGbk(m_strProgramName).size() > static_cast<size_t>(KTV_SystemBlock::kNameChars)) {
    AfxMessageBox("char Len error");
    // The cell goes back to the name the device keeps, so the refused one does not look stored.
    m_ProgramGrid.SetItemText(program - kProgramRowOffset, kProgramNameColumn,
                              CharBufToString(nameField, KTV_SystemBlock::kNameBytes));
    m_ProgramGrid.Invalidate(FALSE);
    return;
  }
  // The accepted name goes into the block copy first; then the lock record item is sent, the
  // status is updated if this is the current program, and the program itself is sent.
  StringToCharBuf(nameField, KTV_SystemBlock::kNameBytes, m_strProgramName);
  m_pMainDlg->SendSystemField(kLockRecordItem, program, 0);
  if (program == g_nCurProgram) m_pMainDlg->SetStatusText(program, m_strProgramName, CString());
  m_pMainDlg->SendProgram(program);
  {
    // The whole block copy replaces the engine's block while g_csLink is held, since the link's
    // worker shares that block.
    CSingleLock lock(&g_csLink);
    m_pMainDlg->GetEngineSystemBlock() = store.block;
  }
  m_pMainDlg->InvalidateMainWindow();
  EndDialog(IDOK);
}

void CProgramDlg::OnEffectDeviceOK() {
  // Needs a link and a chosen group row; m_nSelectedEffectSlot 0 means none is chosen.
  if (!RequireLink() || m_nSelectedEffectSlot == 0) return;
  UpdateData(TRUE);
  const int slot = m_nSelectedEffectSlot;
  const int group = slot - kEffectSlotOffset;
  m_strEffectName = m_EffectGrid.GetItemText(group, kEffectNameColumn);
  // Load only requests the group; unlike the program panel, the dialog stays open.
  if (m_nEffectOperation == 0) {
    m_pMainDlg->RequestEffectGroup(slot);
    return;
  }
  if (m_strEffectName.IsEmpty()) {
    ShowEmptyNameMessage();
    return;
  }
  // Save cuts the name to kNameChars in its GBK form, converts it back and trims it, so the grid,
  // the effect text and groupNames all hold the same shortened name.
  m_strEffectName = CString(GbkToUtf8(GbkCut(Utf8ToGbk(m_strEffectName), KTV_SystemBlock::kNameChars)));
  m_strEffectName.Trim();
  m_EffectGrid.SetItemText(group, kEffectNameColumn, m_strEffectName);
  PresetStore store = Store();
  m_strEffectText = m_strEffectName;
  store.groupNames[group] = m_strEffectName;
  // Sent without the saved confirmation that the right-hand Save button asks for.
  QueueGroupAndName(store, group, m_strEffectName, false);
}

void CProgramDlg::QueueGroupAndName(PresetStore& store, int group, const CString& name, bool confirmWhenSaved) {
  // The record is queued and its name flagged in one step under the link's lock: the worker
  // asks for the name only with an empty queue, so the record always goes out first.
  CSingleLock lock(&g_csLink);
  store.data.SetPendingGroupName(group, name);
  store.data.SetNameChanged(group, TRUE);
  // A saved group is confirmed by the main window once the processor has acknowledged it.
  if (confirmWhenSaved) m_pMainDlg->SaveEffectGroup(kEffectSlotOffset + group);
  else m_pMainDlg->SendEffectGroup(kEffectSlotOffset + group);
}

// Clears the program's name in the dialog, in the block copy and, under g_csLink, in the engine
// block, then sends the name item. No question is asked, and the dialog stays open.
void CProgramDlg::OnDeleteProgram() {
  if (!RequireLink() || m_nSelectedProgram == 0) return;
  const int program = m_nSelectedProgram;
  PresetStore store = Store();
  m_ProgramNameEdit.SetWindowText(CString());
  m_strProgramName.Empty();
  StringToCharBuf(reinterpret_cast<char*>(store.block.programNames[program]), KTV_SystemBlock::kNameBytes, CString());
  m_ProgramGrid.SetItemText(program - kProgramRowOffset, kProgramNameColumn, "");
  {
    CSingleLock lock(&g_csLink);
    BYTE* engineName = m_pMainDlg->GetEngineSystemBlock().programNames[program];
    std::fill_n(engineName, KTV_SystemBlock::kNameBytes, BYTE{0});
  }
  m_pMainDlg->SendSystemField(kProgramNameItem, program, 0);
  // Deleting the current program also blanks the status and sends 0 as the current program.
  if (program == g_nCurProgram) {
    m_pMainDlg->SetStatusText(0, CString(), CString());
    m_pMainDlg->SendSystemField(kCurrentProgramItem, 0, 0);
  }
  KTV_LockRecord& record = store.block.lockRecords[program];
  // The copy's lock bytes are zeroed and then unpacked, so its unpacked lock fields follow the
  // cleared bytes.
  std::fill_n(record.lockBits, KTV_LockRecord::kLockBytes, BYTE{0});
  record.UnpackLockBits();
  // Only the lock bytes are the copy's to give: the link reads the slot first and sends the
  // record with the processor's own password, which the copy may never have held.
  m_pMainDlg->SendSystemField(kLockRecordItem, program, 1);
  m_ProgramGrid.Invalidate(FALSE);
}

void CProgramDlg::OnDeleteEffectGroup() {
  // Clears the group's name everywhere the dialog holds it and flags an empty pending name; unlike
  // QueueGroupAndName, it queues no group record and makes no call to the host.
  if (!RequireLink() || m_nSelectedEffectSlot == 0) return;
  const int group = m_nSelectedEffectSlot - kEffectSlotOffset;
  PresetStore store = Store();
  m_EffectNameEdit.SetWindowText(CString());
  m_strEffectName.Empty();
  m_EffectGrid.SetItemText(group, kEffectNameColumn, "");
  m_strEffectText.Empty();
  GetDlgItem(kEffectTextEdit)->SetWindowText(CString());
  store.groupNames[group].Empty();
  store.data.SetPendingGroupName(group, CString());
  store.data.SetNameChanged(group, TRUE);
}

// ---------------------------------------------------------------------------------------------
// PC panels

void CProgramDlg::CloseAfterPcOperation() {
  // The dialog closes after a PC operation only while a link is open; otherwise it stays open.
  if (m_pMainDlg->IsLinkOpen()) EndDialog(IDOK);
}

void CProgramDlg::OnPcOK() {
  // With both load and save locked, the PC panel closes the dialog as cancelled without running
  // anything.
  if (LoadAndSaveLocked()) {
    EndDialog(IDCANCEL);
    return;
  }
  // A failed data exchange leaves the dialog open and runs nothing.
  if (!UpdateData(TRUE)) return;
  // A CPresetFiles made for this operation only, with the main window as its host.
  CPresetFiles files(*m_pMainDlg);
  switch (m_nPcOperation) {
    case LoadProgram: files.PcLoadProgram(); break;
    case SaveProgram: files.PcSaveProgram(); break;
    case SaveAllPrograms: files.PcSaveAllPrograms(); break;
    case LoadAllPrograms:
      // After loading all programs, the grids are refilled from the store and the locks are
      // applied again before the dialog may close.
      files.PcLoadAllPrograms();
      FillPrograms();
      break;
    // An index outside the four radios does nothing and leaves the dialog open.
    default: return;
  }
  CloseAfterPcOperation();
}

void CProgramDlg::OnPcEffectOK() {
  if (LoadAndSaveLocked()) {
    EndDialog(IDCANCEL);
    return;
  }
  if (!UpdateData(TRUE)) return;
  CPresetFiles files(*m_pMainDlg);
  switch (m_nPcEffectOperation) {
    case LoadEffect: files.PcLoadEffect(); break;
    case SaveEffect: files.PcSaveEffect(); break;
    case LoadAllEffects: files.PcLoadAllEffects(); break;
    case SaveAllEffects: files.PcSaveAllEffects(); break;
    default: return;
  }
  CloseAfterPcOperation();
}

// ---------------------------------------------------------------------------------------------
// Right-hand column

void CProgramDlg::OnEffectGroupSelChange() {
  auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kGroupList));
  if (!list) return;
  // The new choice is shown and written back through m_pEffectGroupSelection, which OnInitDialog
  // reads to restore it the next time the dialog opens.
  ShowGroupChoice(list->GetCurSel());
  if (m_pEffectGroupSelection) *m_pEffectGroupSelection = m_nGroupChoice;
}

void CProgramDlg::ShowGroupChoice(int entry) {
  auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kGroupList));
  // Out-of-range entries, including -1 when the list has no selection, change nothing.
  if (!list || entry < 0 || entry >= list->GetCount()) return;
  list->SetCurSel(entry);
  m_nGroupChoice = entry;
  // Entries 1..10 load that group's stored name; entry 0 keeps whatever text is already there.
  if (m_nGroupChoice >= 1 && m_nGroupChoice < Presets::kGroupNameEntries)
    m_strEffectText = Store().groupNames[m_nGroupChoice];
  GetDlgItem(kEffectTextEdit)->SetWindowText(m_strEffectText);
}

// "Current" names no group: there is nothing to recall for it.
void CProgramDlg::OnRecallEffectGroup() {
  if (!RequireLink()) return;
  // Entry g recalls slot kEffectSlotOffset + g, the same slot that row g of the effect grid
  // selects.
  if (m_nGroupChoice >= 1 && m_nGroupChoice < Presets::kGroupNameEntries)
    m_pMainDlg->RequestEffectGroup(kEffectSlotOffset + m_nGroupChoice);
}

void CProgramDlg::OnSaveEffectGroup() {
  // Nothing would reach the processor without a link; saying it was saved would be false.
  if (!RequireLink()) return;
  PresetStore store = Store();
  CEffSaveDlg save;
  save.m_pGroupNames = store.groupNames;
  // The save dialog starts on the chosen group: entry g becomes index g - 1, so entry 0 passes -1.
  save.m_nGroupIndex = m_nGroupChoice - 1;
  if (save.DoModal() != IDOK) return;
  // The index comes back zero-based; a result outside groups 1..10 is dropped after the dialog
  // closes.
  const int group = save.m_nGroupIndex + 1;
  if (group < 1 || group >= Presets::kGroupNameEntries) return;
  if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kGroupList))) list->SetCurSel(group);
  m_strEffectText = save.m_strName;
  // Unlike the effect panel's save, this asks the main window to confirm the group once the
  // processor acknowledges it.
  QueueGroupAndName(store, group, save.m_strName, true);
  // After queuing, the list returns to entry 0, while the edit keeps the saved name and the
  // group's grid row shows it.
  m_nGroupChoice = 0;
  if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kGroupList))) list->SetCurSel(0);
  GetDlgItem(kEffectTextEdit)->SetWindowText(m_strEffectText);
  m_EffectGrid.SetItemText(group, kEffectNameColumn, save.m_strName);
}
