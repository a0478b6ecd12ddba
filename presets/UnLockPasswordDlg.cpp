/*
 * Sets the confirmation's texts from the text table at start and hands OK and Cancel to the
 * password flow. Cancel closes the dialog only when the flow takes the step.
 */
#include "presets/UnLockPasswordDlg.h"

#include "presets/DialogTextEntries.h"

BOOL CUnLockPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(TextEntry(65));
  SetItemTextEntry(*this, 1352, 66);
  SetItemTextEntry(*this, IDOK, 67);
  SetItemTextEntry(*this, 1353, 69);
  SetItemTextEntry(*this, IDCANCEL, 68);
  SetItemTextEntry(*this, 1354, 70);
  SetApplicationIcon(*this);
  return TRUE;
}

void CUnLockPasswordDlg::OnOK() { Take(PasswordEvent::Ok); }

// The title-bar close arrives here too, through the base's close.
void CUnLockPasswordDlg::OnCancel() {
  if (TakeStep(PasswordEvent::Cancel)) EndDialog(IDCANCEL);
}
