#pragma once
// The remove-password confirmation (dialog 111): "Yes" removes the lock password and reports it;
// "No", Escape and the title-bar close go back to the password-correct prompt.
#include "presets/PasswordFlowDlg.h"

class CUnLockPasswordDlg : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 111;

  explicit CUnLockPasswordDlg(CWnd* parent = nullptr)
      : CPasswordFlowDlg(IDD, parent, {PasswordDialog::UnLockPassword}) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
};
