/*
 * Routes a dialog's user events, with any typed password and lock flags, to its step.
 */
#include "presets/PasswordFlowDlg.h"

void CPasswordFlowDlg::Take(PasswordEvent event, const CString& password, const LockFlags& flags) {
  if (m_Step.Take(event, m_pMainDlg, m_pSystemBlock, password, flags)) EndDialog(IDOK);
}
