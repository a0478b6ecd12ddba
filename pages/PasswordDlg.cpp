/*
 * Edits the panel password and the panel-lock flag. OnInitDialog shows m_strPassword and
 * m_nPanelLock as the opener set them. OnOK writes both into the main window's block copy and
 * sends the password item.
 */
#include "pages/PasswordDlg.h"

#include <string>

#include "controls/BilingualText.h"
#include "link/KTV_SystemBlock.h"
#include "link/LinkGlobals.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"

namespace {

// Control ids with their Chinese and English captions; SetBilingualTexts applies the column of the
// current language.
constexpr BilingualText kTexts[] = {
    {CPasswordDlg::kLabel, "密码:", "Password:"},
    {CPasswordDlg::kPanelLockCheck, "锁定面板", "Lock the front panel"},
    {IDOK, "确定", "OK"},
    {IDCANCEL, "取消", "Cancel"},
};

}  // namespace

void CPasswordDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPasswordEdit, m_PasswordEdit);
  DDX_Control(dx, kPanelLockCheck, m_PanelLockCheck);
}

BOOL CPasswordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetTexts();
  m_PasswordEdit.SetLimitText(kPasswordLength);
  m_PasswordEdit.SetWindowText(m_strPassword);
  m_PanelLockCheck.SetCheck(m_nPanelLock != 0 ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void CPasswordDlg::SetTexts() {
  const bool chinese = g_bChinese;
  SetWindowText(chinese ? "面板密码" : "Panel password");
  SetBilingualTexts(*this, kTexts, chinese);
}

// Offline the change would only reach the block copy, which the next connection replaces.
void CPasswordDlg::OnOK() {
  // Both pointers are checked before the link state, so a dialog opened without its opener's setup
  // also stops here with the link message and stays open.
  if (m_pMainDlg == nullptr || m_pSystemBlock == nullptr || !m_pMainDlg->IsConnected()) {
    ShowLinkNotOpenMessage();
    return;
  }
  m_strPassword = m_PasswordEdit.GetWindowText();
  m_nPanelLock = m_PanelLockCheck.GetCheck() == BST_CHECKED ? 1 : 0;
  // Only letters and digits can be typed: one byte each, zeros after a shorter password.
  const std::string typed = m_strPassword.str();
  // The whole field is written. Typing "ab12" into a six-byte field gives those four bytes and
  // then two zeros. A typed text longer than the field is cut at the field's size.
  BYTE* field = m_pSystemBlock->devicePassword;
  for (size_t i = 0; i < sizeof m_pSystemBlock->devicePassword; ++i)
    field[i] = i < typed.size() ? static_cast<BYTE>(typed[i]) : BYTE{0};
  // Both block fields are written before the one send of the password item.
  m_pSystemBlock->panelLock = static_cast<BYTE>(m_nPanelLock);
  m_pMainDlg->SendSystemField(kPasswordItem, 0, 0);
  // The dialog closes only after the send request; the early return above leaves it open.
  CDialog::OnOK();
}
