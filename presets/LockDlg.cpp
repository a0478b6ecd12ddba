/*
 * A dialog for setting lock flags, with one check box per flag. Its state lives in a LockSelection
 * loaded from the system block's lock records 0 and kFixedLockRecord. Each click goes through the
 * selection, then ShowSelection copies the selection's flags into m_bLockItem and into the boxes.
 * OK, Cancel and Close all hand m_bLockItem to the password flow through Take. All texts are read
 * from the text table each time the dialog opens.
 */
#include "presets/LockDlg.h"

#include "presets/DialogTextEntries.h"
#include "presets/LockFlagTable.h"
#include "presets/LockPacking.h"

namespace {

// The id range of the click handler; an id in it that maps to no flag is dropped in OnLockBox.
constexpr int kFirstBoxId = 2004;
constexpr int kLastBoxId = 2065;
constexpr COLORREF kFrameLines = RGB(255, 255, 255);

struct ItemText {
  int id;
  int entry;
};

// Everything but the lock boxes, whose captions follow the flag table.
constexpr ItemText kTexts[] = {
    {1370, 78}, {1401, 17}, {1402, 27}, {1403, 108}, {1388, 117}, {1389, 79},
    {1390, 81}, {1392, 83}, {1393, 84}, {1394, 85},  {1395, 86},  {1396, 87},
    {1391, 82}, {1397, 88}, {1398, 89}, {1399, 90},  {1400, 91},  {IDOK, 44},
    {IDCANCEL, 45},
};
constexpr int kCaptionEntry = 15;

// The selection starts from these empty flags and keeps them when no system block is set.
const LockFlags kNoFlags{};

}  // namespace

BEGIN_MESSAGE_MAP(CLockDlg, CPasswordFlowDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstBoxId, kLastBoxId, &CLockDlg::OnLockBox)
END_MESSAGE_MAP()

CLockDlg::CLockDlg(CWnd* parent)
    : CPasswordFlowDlg(IDD, parent, {PasswordDialog::Lock}), m_Selection(kNoFlags, kNoFlags) {}

void CLockDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 1370, m_FunctionLockLabel);
  DDX_Control(dx, 1372, m_FunctionFrame);
  DDX_Control(dx, 1373, m_SystemFrame);
  // Each flag's box id comes from the flag table, so the bindings follow that table, not the order
  // of the ids.
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag)
    DDX_Control(dx, LockFlagRowOf(flag).boxId, LockBox(flag));
}

BOOL CLockDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nVisibleSystemItem = kVisibleSystemItems;
  ApplyLanguage();
  LoadLockState();
  return TRUE;
}

void CLockDlg::ApplyLanguage() {
  // Cancel is hidden; closing the window still reaches the flow through OnClose.
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  SetWindowText(TextEntry(kCaptionEntry));
  for (const ItemText& text : kTexts) SetItemTextEntry(*this, text.id, text.entry);
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag)
    LockBox(flag).SetWindowText(TextEntry(LockFlagRowOf(flag).textEntry));
  for (CSxGroupBox* frame : {&m_FunctionFrame, &m_SystemFrame}) {
    frame->SetCaption("", FALSE);
    frame->SetFrameColor(kFrameLines, FALSE);
  }
  SetApplicationIcon(*this);
}

void CLockDlg::LoadLockState() {
  // Without a system block, the selection built in the constructor is kept.
  if (m_pSystemBlock) {
    m_Selection = LockSelection(LockFlagsOf(m_pSystemBlock->lockRecords[0]),
                                LockFlagsOf(m_pSystemBlock->lockRecords[kFixedLockRecord]));
  }
  ShowSelection();
  // Each box is enabled or disabled by the selection; then EnableSelectAllBoxes sets the
  // select-all boxes once more.
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag)
    LockBox(flag).EnableWindow(m_Selection.IsBoxEnabled(flag) ? TRUE : FALSE);
  EnableSelectAllBoxes();
}

void CLockDlg::EnableSelectAllBoxes() {
  for (LockGroup group : kLockGroups) {
    const int flag = SpanOf(group).SelectAllFlag();
    LockBox(flag).EnableWindow(m_Selection.IsBoxEnabled(flag) ? TRUE : FALSE);
  }
}

void CLockDlg::ShowSelection() {
  // Refreshed after every change, since OK, Cancel and Close pass this copy, not the selection.
  m_bLockItem = m_Selection.Flags();
  for (int flag = 0; flag < KTV_LockRecord::kFlagCount; ++flag)
    LockBox(flag).SetCheck(m_bLockItem[static_cast<size_t>(flag)] ? BST_CHECKED : BST_UNCHECKED);
}

void CLockDlg::OnLockBox(UINT id) {
  const int flag = LockFlagOfBox(static_cast<int>(id));
  // A negative flag means the id maps to no flag, so the click is ignored.
  if (flag < 0) return;
  if (!IsSelectAllFlag(flag)) {
    OnLockItem(flag);
    return;
  }
  // A select-all box goes to its group's handler, whereas a plain box changes only its own flag
  // through OnLockItem.
  switch (GroupOfFlag(flag)) {
    case LockGroup::Mic: OnSelectAllMic(); break;
    case LockGroup::Effect: OnSelectAllEffect(); break;
    case LockGroup::Music: OnSelectAllMusic(); break;
    case LockGroup::Output: OnSelectAllOutput(); break;
    case LockGroup::System: OnSelectAllSystem(); break;
  }
}

void CLockDlg::OnLockItem(int flag) {
  m_Selection.ClickItem(flag);
  ShowSelection();
}

void CLockDlg::OnSelectAll(LockGroup group) {
  m_Selection.ClickSelectAll(group);
  ShowSelection();
}

void CLockDlg::UpdateSelectAll() {
  m_Selection.UpdateSelectAll();
  ShowSelection();
}

// All three exits pass the current flags through Take, and the event tells the flow how the dialog
// closed.
void CLockDlg::OnOK() { Take(PasswordEvent::Ok, {}, m_bLockItem); }
void CLockDlg::OnCancel() { Take(PasswordEvent::Cancel, {}, m_bLockItem); }
void CLockDlg::OnClose() { Take(PasswordEvent::Close, {}, m_bLockItem); }
