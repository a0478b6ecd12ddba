#pragma once
// The password-info prompt (dialog 108): reports a changed or a removed password and offers the
// way on to the lock items. Cancel, Escape and the title-bar close end the chain.
#include "presets/PasswordFlowDlg.h"

class CPasswordInfo : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 108;
  static constexpr int IDC_MESSAGE = 1386;

  explicit CPasswordInfo(CWnd* parent = nullptr) : CPasswordFlowDlg(IDD, parent, {PasswordDialog::PasswordInfo}) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  BOOL m_bUnlocked = FALSE;  // TRUE after a removal, FALSE after a change
};
