/*
 * Shows the password-correct prompt and labels its controls from text entries. It turns each
 * button and the title-bar close into a flow event, and the dialog ends only when the step says
 * so.
 */
#include "presets/PasswordOKDlg.h"

#include "presets/DialogTextEntries.h"

// The change and remove buttons need map entries, while OK and Cancel arrive through the
// overrides.
BEGIN_MESSAGE_MAP(CPasswordOKDlg, CPasswordFlowDlg)
  ON_BN_CLICKED(CPasswordOKDlg::IDC_CHANGE_PASSWORD, &CPasswordOKDlg::OnChangePassword)
  ON_BN_CLICKED(CPasswordOKDlg::IDC_REMOVE_PASSWORD, &CPasswordOKDlg::OnRemovePassword)
END_MESSAGE_MAP()

BOOL CPasswordOKDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Rebuilt with m_nMode, which the runner sets after construction, so the step carries the mode
  // handed on.
  m_Step = PasswordFlowStep({PasswordDialog::PasswordOK, m_nMode});
  SetWindowText(TextEntry(57));
  SetItemTextEntry(*this, 1349, 58);
  SetItemTextEntry(*this, IDC_CHANGE_PASSWORD, 59);
  SetItemTextEntry(*this, 1350, 61);
  SetItemTextEntry(*this, IDC_REMOVE_PASSWORD, 60);
  SetItemTextEntry(*this, 1351, 62);
  SetItemTextEntry(*this, IDOK, 63);
  SetItemTextEntry(*this, IDCANCEL, 7);
  SetApplicationIcon(*this);
  return TRUE;
}

void CPasswordOKDlg::OnChangePassword() { Take(PasswordEvent::ChangePassword); }
void CPasswordOKDlg::OnRemovePassword() { Take(PasswordEvent::RemovePassword); }
void CPasswordOKDlg::OnOK() { Take(PasswordEvent::Ok); }
void CPasswordOKDlg::OnCancel() { Take(PasswordEvent::Cancel); }
void CPasswordOKDlg::OnClose() { Take(PasswordEvent::Close); }
