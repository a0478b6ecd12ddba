#pragma once
// The set-password dialog (dialog 110): the new password typed twice into masked entries that
// take six ASCII letters or digits at most, however the text arrives. PWMODE_SET sets a first
// password and leads to the lock dialog; PWMODE_CHANGE replaces the accepted one and leads to
// the password-info prompt.
#include "controls/EnglishEdit.h"
#include "presets/PasswordFlowDlg.h"

class CSetPasswordDlg : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 110;
  static constexpr int IDC_FIRST_ENTRY = 1356;
  static constexpr int IDC_SECOND_ENTRY = 1341;

  explicit CSetPasswordDlg(CWnd* parent = nullptr) : CPasswordFlowDlg(IDD, parent, {PasswordDialog::SetPassword}) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  int m_nMode = PWMODE_SET;

  CEnglishEdit m_FirstEntry;   // 1356
  CEnglishEdit m_SecondEntry;  // 1341

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnClose() override;

private:
  void ApplyLanguage();
};
