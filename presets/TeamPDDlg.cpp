/*
 * Limits the masked entry to six characters at start, and copies its text into m_strPassword when
 * OK closes the dialog.
 */
#include "presets/TeamPDDlg.h"

void CTeamPDDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPasswordEdit, m_PasswordEdit);
}

BOOL CTeamPDDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_PasswordEdit.SetLimitText(kPasswordLength);
  return TRUE;
}

void CTeamPDDlg::OnOK() {
  m_strPassword = m_PasswordEdit.GetWindowText();
  CDialog::OnOK();
}
