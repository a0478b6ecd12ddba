/*
 * Fills the device-ID dialog and keeps its choices. The dialog is moved to a fixed screen
 * rectangle and given texts in the interface language. The new-ID list holds 1 to g_nMaxDeviceId
 * and opens away from the current ID, and the reconnect list holds the nonzero IDs in
 * g_nDeviceIDs. The radio pair is bound to m_nAction, and each list change stores its number. When
 * system lock flag 1 is set, the change controls are disabled and the new ID becomes 0.
 */
#include "mainwnd/DeviceDlg.h"

#include <cstdlib>

#include "model/DataDefine.h"

namespace {

constexpr int kChangeRadioId = 1109;
constexpr int kReconnectRadioId = 1110;
constexpr int kNewIdListId = 1283;
constexpr int kReconnectIdListId = 1106;
constexpr int kToLabelId = 1559;
constexpr int kCurrentLabelId = 1531;
// System lock flag 1 forbids changing the processor's ID.
constexpr int kIdChangeLock = 1;
// The lock word of the text table.
constexpr int kLockTextSlot = 0;

// Where the dialog opens, in screen pixels.
constexpr int kLeft = 500, kTop = 350, kWidth = 400, kHeight = 180;

struct DialogText {
  int id;  // 0: the caption
  const char* english;
  const char* chinese;
};

constexpr DialogText kTexts[] = {
    {0, "Device ID", "设备ID"},
    {kChangeRadioId, "Change Current Device ID", "更改当前设备ID号"},
    {kReconnectRadioId, "Re-Connect to Device", "重新连接到另一台设备"},
    {IDOK, "OK", "确定"},
    {IDCANCEL, "Cancel", "取消"},
    {kToLabelId, "To", "到"},
};
constexpr const char* kCurrentLabel[2] = {"Current equipment ID:", "当前设备ID:"};

// Reads the selected item's text as a number: "12" gives 12, and no selection gives 0.
int NumberOf(const CComboBox& list) {
  const int selected = list.GetCurSel();
  if (selected < 0) return 0;
  CString text;
  list.GetLBText(selected, text);
  return std::atoi(text.GetString());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDeviceDlg, CDialog)
  ON_BN_CLICKED(kChangeRadioId, &CDeviceDlg::OnActionClicked)
  ON_BN_CLICKED(kReconnectRadioId, &CDeviceDlg::OnActionClicked)
  ON_CBN_SELCHANGE(kNewIdListId, &CDeviceDlg::OnNewIdChanged)
  ON_CBN_SELCHANGE(kReconnectIdListId, &CDeviceDlg::OnReconnectIdChanged)
END_MESSAGE_MAP()

CDeviceDlg::CDeviceDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDeviceDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kNewIdListId, m_NewIdList);
  DDX_Control(dx, kReconnectIdListId, m_ReconnectIdList);
  // The first radio, 1109, gives 0 (kChangeId), and 1110 gives 1 (kReconnect).
  DDX_Radio(dx, kChangeRadioId, m_nAction);
}

BOOL CDeviceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  MoveWindow(kLeft, kTop, kWidth, kHeight);
  ApplyTexts();
  FillDeviceIds();
  return TRUE;
}

void CDeviceDlg::ApplyTexts() {
  for (const DialogText& t : kTexts) {
    const CString text = g_bChinese ? t.chinese : t.english;
    if (t.id == 0) SetWindowText(text);
    else if (CWnd* control = GetDlgItem(t.id)) control->SetWindowText(text);
  }
}

void CDeviceDlg::FillDeviceIds() {
  m_NewIdList.ResetContent();
  for (int id = 1; id <= g_nMaxDeviceId; ++id) m_NewIdList.AddString(CString::Formatted("%d", id));
  // The list never opens on the ID the processor already has.
  const int first = m_nCurrentId == 1 ? 2 : 1;
  // Item i holds ID i+1, so a current ID of 1 selects index 1, which shows "2".
  m_NewIdList.SetCurSel(first - 1);
  m_nNewId = first;

  // The label carries the current ID after its text, so the user sees what is being changed.
  const CString label = kCurrentLabel[g_bChinese ? 1 : 0];
  if (CWnd* current = GetDlgItem(kCurrentLabelId)) current->SetWindowText(label + CString::Formatted("%d", m_nCurrentId));

  m_ReconnectIdList.ResetContent();
  for (int id = 1; id <= g_nMaxDeviceId; ++id) {
    const int entry = g_nDeviceIDs[id - 1];
    if (entry != 0) m_ReconnectIdList.AddString(CString::Formatted("%d", entry));
  }
  if (m_ReconnectIdList.GetCount() > 0) m_ReconnectIdList.SetCurSel(0);
  // This stays 0 when no processor is listed.
  m_nReconnectId = NumberOf(m_ReconnectIdList);

  // The lock is applied after filling, so its text replaces the new-ID list.
  if (g_bLockSystem[kIdChangeLock]) ApplySystemLock();
}

void CDeviceDlg::ApplySystemLock() {
  // OK is disabled with the change controls.
  for (int id : {kChangeRadioId, kToLabelId, kCurrentLabelId, static_cast<int>(IDOK)})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
  m_NewIdList.ResetContent();
  m_NewIdList.AddString(g_strText[kLockTextSlot]);
  m_NewIdList.SetCurSel(0);
  m_NewIdList.EnableWindow(FALSE);
  // Zero means no new ID is returned while the lock holds.
  m_nNewId = 0;
}

// Reads the radio pair back into m_nAction.
void CDeviceDlg::OnActionClicked() { UpdateData(TRUE); }

void CDeviceDlg::OnNewIdChanged() { m_nNewId = NumberOf(m_NewIdList); }

void CDeviceDlg::OnReconnectIdChanged() { m_nReconnectId = NumberOf(m_ReconnectIdList); }
