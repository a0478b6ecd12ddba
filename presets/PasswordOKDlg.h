#pragma once
// The password-correct prompt (dialog 109): change the password, remove it, or go on to the
// lock items. Cancel, Escape and the title-bar close end the chain.
#include "presets/PasswordFlowStep.h"
#include "platform/ui/CDialog.h"

class CPasswordOKDlg : public CDialog {
public:
  static constexpr UINT IDD = 109;
  static constexpr int IDC_CHANGE_PASSWORD = 1347;
  static constexpr int IDC_REMOVE_PASSWORD = 1348;

  explicit CPasswordOKDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // Where the chain goes once the prompt has ended.
  PasswordFlowState NextStep() const { return m_Step.Next(); }

  CLockFlowHost* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  int m_nMode = PWMODE_CHANGE;  // handed on to the set-password dialog

protected:
  void OnChangePassword();
  void OnRemovePassword();
  void OnClose() override;

  DECLARE_MESSAGE_MAP()

private:
  void Take(PasswordEvent event);

  PasswordFlowStep m_Step{{PasswordDialog::PasswordOK, PWMODE_CHANGE}};
};
