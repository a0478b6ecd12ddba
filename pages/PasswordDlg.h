#pragma once
// The front-panel password dialog (157): the processor's panel password (system item 18, six
// letters or digits) and whether its front panel is locked. OK stores both in the main window's
// block copy and sends item 18; without a link nothing changes. Only the main window's password
// button opens it, and that button stays hidden.
#include "controls/PWEdit.h"
#include "platform/core/CString.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"

class CSabrelDlg;
struct KTV_SystemBlock;

class CPasswordDlg : public CDialog {
public:
  static constexpr UINT IDD = 157;
  static constexpr int kLabel = 1560, kPasswordEdit = 1529, kPanelLockCheck = 1531;
  static constexpr int kPasswordLength = 6;
  static constexpr int kPasswordItem = 18;

  explicit CPasswordDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;

  // Set by the opener before DoModal.
  CSabrelDlg* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  CString m_strPassword;   // the device password's first six characters
  int m_nPanelLock = 0;    // non-zero: the panel shows as locked

  CPWEdit m_PasswordEdit;
  CButton m_PanelLockCheck;

protected:
  void DoDataExchange(CDataExchange* dx) override;

private:
  void SetTexts();
};
