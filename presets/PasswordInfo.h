#pragma once
// The password-info prompt (dialog 108): reports a changed or a removed password and offers the
// way on to the lock items. Cancel, Escape and the title-bar close end the chain.
#include "presets/PasswordFlowStep.h"
#include "platform/ui/CDialog.h"

class CPasswordInfo : public CDialog {
public:
  static constexpr UINT IDD = 108;
  static constexpr int IDC_MESSAGE = 1386;

  explicit CPasswordInfo(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  PasswordFlowState NextStep() const { return m_Step.Next(); }

  CLockFlowHost* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  BOOL m_bUnlocked = FALSE;  // TRUE after a removal, FALSE after a change

private:
  void Take(PasswordEvent event);

  PasswordFlowStep m_Step{{PasswordDialog::PasswordInfo}};
};
