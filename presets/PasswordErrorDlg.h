#pragma once
// The password-error prompt (dialog 107): a failed set, a failed change or a wrong entry, with a
// retry. Cancel, Escape and the title-bar close end the chain.
#include "presets/PasswordFlowDlg.h"

class CPasswordErrorDlg : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 107;
  static constexpr int IDC_MESSAGE = 1355;

  explicit CPasswordErrorDlg(CWnd* parent = nullptr) : CPasswordFlowDlg(IDD, parent, {PasswordDialog::PasswordError}) {}

  BOOL OnInitDialog() override;
  void OnOK() override;  // the retry
  void OnCancel() override;

  int m_nMode = PWERR_ENTRY;       // PWERR_SET, PWERR_CHANGE or PWERR_ENTRY
  int m_nRetryMode = PWMODE_SET;   // the set-password mode the retry opens

protected:
  void OnClose() override;
};
