/*
 * Fills the about box when it opens. The maker's link control is hidden, and g_bChinese picks one
 * of two sets of string-table IDs. The version, rights and caption texts are then loaded and put
 * into their lines and the window title.
 */
#include "mainwnd/AboutDlg.h"

#include "model/DataDefine.h"

namespace {
// Control IDs bound to the members by DoDataExchange.
constexpr int kRightsId = 1581, kVersionId = 1580, kLinkId = 1548;

struct AboutTexts {
  unsigned version, rights, caption;
};
constexpr AboutTexts kChinese{1586, 1588, 1584};
constexpr AboutTexts kEnglish{1587, 1589, 1585};

CString LoadText(unsigned id) {
  CString text;
  text.LoadString(id);
  return text;
}
}  // namespace

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kRightsId, m_RightsLine);
  DDX_Control(dx, kVersionId, m_VersionLine);
  DDX_Control(dx, kLinkId, m_Link);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Link.ShowWindow(SW_HIDE);
  // Each set lists the version, rights and caption strings in that order.
  const AboutTexts& ids = g_bChinese ? kChinese : kEnglish;
  m_strVersion = LoadText(ids.version);
  m_strRights = LoadText(ids.rights);
  m_strCaption = LoadText(ids.caption);
  m_VersionLine.SetWindowText(m_strVersion);
  m_RightsLine.SetWindowText(m_strRights);
  SetWindowText(m_strCaption);
  return TRUE;
}
