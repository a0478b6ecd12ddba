#pragma once
// The password-correct prompt (dialog 109): change the password, remove it, or go on to the
// lock items. Cancel, Escape and the title-bar close end the chain.
#include "presets/PasswordFlowDlg.h"

class CPasswordOKDlg : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 109;
  static constexpr int IDC_CHANGE_PASSWORD = 1347;
  static constexpr int IDC_REMOVE_PASSWORD = 1348;

  explicit CPasswordOKDlg(CWnd* parent = nullptr)
      : CPasswordFlowDlg(IDD, parent, {PasswordDialog::PasswordOK, PWMODE_CHANGE}) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  int m_nMode = PWMODE_CHANGE;  // handed on to the set-password dialog

protected:
  void OnChangePassword();
  void OnRemovePassword();
  void OnClose() override;

  DECLARE_MESSAGE_MAP()
};
