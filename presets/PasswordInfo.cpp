/*
 * Chooses the prompt's texts by outcome and hands OK and Cancel to the flow.
 */
#include "presets/PasswordInfo.h"

#include "presets/DialogTextEntries.h"

BOOL CPasswordInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  // Rebuilt here because m_bUnlocked is set after construction, and the constructor's state lacks
  // it.
  m_Step = PasswordFlowStep({PasswordDialog::PasswordInfo, 0, 0, m_bUnlocked});
  SetWindowText(TextEntry(m_bUnlocked ? 95 : 96));
  SetItemTextEntry(*this, IDC_MESSAGE, m_bUnlocked ? 93 : 94);
  SetItemTextEntry(*this, IDOK, 63);
  SetItemTextEntry(*this, IDCANCEL, 52);
  SetApplicationIcon(*this);
  return TRUE;
}

void CPasswordInfo::OnOK() { Take(PasswordEvent::Ok); }
void CPasswordInfo::OnCancel() { Take(PasswordEvent::Cancel); }
