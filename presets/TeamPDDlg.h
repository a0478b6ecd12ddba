#pragma once
// The effect-group password prompt (dialog 162): a masked entry of at most six letters and digits
// with OK and Cancel. The program manager holds one; nothing opens it, so no password is ever
// asked through it.
#include "controls/PWEdit.h"
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"

class CTeamPDDlg : public CDialog {
public:
  static constexpr UINT IDD = 162;
  static constexpr int kPasswordEdit = 1529;
  static constexpr int kPasswordLength = 6;

  explicit CTeamPDDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;

  CString m_strPassword;   // what OK took from the entry
  CPWEdit m_PasswordEdit;

protected:
  void DoDataExchange(CDataExchange* dx) override;
};
