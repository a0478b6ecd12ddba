#pragma once
// The set-password dialog (dialog 110): the new password typed twice into masked entries that
// take six ASCII letters or digits at most, however the text arrives. PWMODE_SET sets a first
// password and leads to the lock dialog; PWMODE_CHANGE replaces the accepted one and leads to
// the password-info prompt.
#include "controls/EnglishEdit.h"
#include "presets/PasswordFlowStep.h"
#include "platform/ui/CDialog.h"

class CSetPasswordDlg : public CDialog {
public:
  static constexpr UINT IDD = 110;
  static constexpr int IDC_FIRST_ENTRY = 1356;
  static constexpr int IDC_SECOND_ENTRY = 1341;

  explicit CSetPasswordDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  PasswordFlowState NextStep() const { return m_Step.Next(); }

  CLockFlowHost* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  int m_nMode = PWMODE_SET;

  CEnglishEdit m_FirstEntry;   // 1356
  CEnglishEdit m_SecondEntry;  // 1341

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnClose() override;

private:
  void ApplyLanguage();
  void Take(PasswordEvent event, const CString& password = {});

  PasswordFlowStep m_Step{{PasswordDialog::SetPassword}};
};
