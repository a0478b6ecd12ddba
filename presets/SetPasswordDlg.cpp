/*
 * Drives the set-password dialog through the shared password flow. Start-up sets the flow step for
 * the chosen mode, limits both entries to the lock password length and fills the texts by mode.
 * OK, Cancel and close each hand their event to Take.
 */
#include "presets/SetPasswordDlg.h"

#include "presets/DialogTextEntries.h"
#include "presets/LockPassword.h"

namespace {

// Text entries for the caption and the two entry labels, the only texts that differ by mode.
struct ModeTexts {
  int caption, first, second;
};

constexpr ModeTexts kSetTexts{8, 9, 10};
constexpr ModeTexts kChangeTexts{14, 71, 72};

}  // namespace

void CSetPasswordDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_FIRST_ENTRY, m_FirstEntry);
  DDX_Control(dx, IDC_SECOND_ENTRY, m_SecondEntry);
}

BOOL CSetPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Step = PasswordFlowStep({PasswordDialog::SetPassword, m_nMode});
  m_FirstEntry.SetLimitText(kLockPasswordLength);
  m_SecondEntry.SetLimitText(kLockPasswordLength);
  ApplyLanguage();
  SetApplicationIcon(*this);
  return TRUE;
}

void CSetPasswordDlg::ApplyLanguage() {
  const ModeTexts& texts = m_nMode == PWMODE_CHANGE ? kChangeTexts : kSetTexts;
  SetWindowText(TextEntry(texts.caption));
  SetItemTextEntry(*this, 1342, texts.first);
  SetItemTextEntry(*this, 1343, texts.second);
  SetItemTextEntry(*this, 1344, 11);
  SetItemTextEntry(*this, 1345, 11);
  SetItemTextEntry(*this, 1386, 98);
  SetItemTextEntry(*this, IDOK, 12);
  SetItemTextEntry(*this, IDCANCEL, 13);
}

void CSetPasswordDlg::OnOK() {
  const CString first = m_FirstEntry.GetWindowText();
  const CString second = m_SecondEntry.GetWindowText();
  // The two entries are classified as a pair, and the first entry's text goes along with the
  // resulting event.
  Take(ClassifyPasswordEntries(first, second), first);
}

void CSetPasswordDlg::OnCancel() { Take(PasswordEvent::Cancel); }
void CSetPasswordDlg::OnClose() { Take(PasswordEvent::Close); }
