/*
 * Shows the password-error prompt with the caption, message and button texts of its mode. It
 * reports OK, Cancel and the title-bar close to the password flow.
 */
#include "presets/PasswordErrorDlg.h"

#include "presets/DialogTextEntries.h"

namespace {

struct ErrorTexts {
  int caption, message, retry, exit;
};

// By mode: PWERR_SET, PWERR_CHANGE, PWERR_ENTRY.
constexpr ErrorTexts kTexts[] = {{101, 102, 103, 104}, {49, 50, 51, 52}, {53, 54, 55, 56}};

const ErrorTexts& TextsOf(int mode) {
  // kTexts is indexed by the mode value itself. Any mode outside PWERR_SET..PWERR_ENTRY gets the
  // wrong-entry texts.
  return (mode >= PWERR_SET && mode <= PWERR_ENTRY) ? kTexts[mode] : kTexts[PWERR_ENTRY];
}

}  // namespace

BOOL CPasswordErrorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The step is built from m_nMode and m_nRetryMode, so the opener must set both before the dialog
  // runs.
  m_Step = PasswordFlowStep({PasswordDialog::PasswordError, m_nMode, m_nRetryMode});
  const ErrorTexts& texts = TextsOf(m_nMode);
  SetWindowText(TextEntry(texts.caption));
  SetItemTextEntry(*this, IDC_MESSAGE, texts.message);
  SetItemTextEntry(*this, IDOK, texts.retry);
  SetItemTextEntry(*this, IDCANCEL, texts.exit);
  SetApplicationIcon(*this);
  return TRUE;
}

void CPasswordErrorDlg::OnOK() { Take(PasswordEvent::Ok); }
void CPasswordErrorDlg::OnCancel() { Take(PasswordEvent::Cancel); }
void CPasswordErrorDlg::OnClose() { Take(PasswordEvent::Close); }
