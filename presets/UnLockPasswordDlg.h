#pragma once
// The remove-password confirmation (dialog 111): "Yes" removes the lock password and reports it;
// "No", Escape and the title-bar close go back to the password-correct prompt.
#include "presets/PasswordFlowStep.h"
#include "platform/ui/CDialog.h"

class CUnLockPasswordDlg : public CDialog {
public:
  static constexpr UINT IDD = 111;

  explicit CUnLockPasswordDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  PasswordFlowState NextStep() const { return m_Step.Next(); }

  CLockFlowHost* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;

private:
  PasswordFlowStep m_Step{{PasswordDialog::UnLockPassword}};
};
