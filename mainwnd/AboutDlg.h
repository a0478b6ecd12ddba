#pragma once
// The about box (dialog 100): the version and rights lines in the interface language. The maker's
// link stays hidden.
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"

class CAboutDlg : public CDialog {
public:
  static constexpr UINT IDD = 100;

  CAboutDlg() : CDialog(IDD) {}
  BOOL OnInitDialog() override;

  CStatic m_RightsLine;    // 1581
  CStatic m_VersionLine;   // 1580
  CStatic m_Link;          // 1548, hidden
  CString m_strVersion;
  CString m_strRights;
  CString m_strCaption;

protected:
  void DoDataExchange(CDataExchange* dx) override;
};
