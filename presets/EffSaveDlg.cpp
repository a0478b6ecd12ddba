#include "presets/EffSaveDlg.h"

#include "model/DeviceImage.h"
#include "platform/core/MessageSink.h"
#include "presets/EffectGroupName.h"

BEGIN_MESSAGE_MAP(CEffSaveDlg, CDialog)
  ON_CBN_SELCHANGE(CEffSaveDlg::kGroupList, &CEffSaveDlg::OnGroupSelChange)
  ON_EN_CHANGE(CEffSaveDlg::kNameEdit, &CEffSaveDlg::OnChangeName)
END_MESSAGE_MAP()

void CEffSaveDlg::DoDataExchange(CDataExchange* dx) {
  DDX_CBIndex(dx, kGroupList, m_nGroupIndex);
  DDX_Text(dx, kNameEdit, m_strName);
  DDV_MaxChars(dx, m_strName, EffectGroupName::kMaxChars);
}

CComboBox* CEffSaveDlg::GroupList() { return dynamic_cast<CComboBox*>(GetDlgItem(kGroupList)); }

// Index -1 (no group) reads the list's entry 0, which belongs to no group.
CString CEffSaveDlg::NameOfGroupIndex(int index) const {
  if (!m_pGroupNames || index < -1 || index >= DeviceImage::EFFECT_GROUPS) return CString();
  return m_pGroupNames[index + 1];
}

BOOL CEffSaveDlg::OnInitDialog() {
  if (CComboBox* list = GroupList())
    for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) list->AddString(EffectGroupName::ListEntry(g));
  SelectGroup();
  return CDialog::OnInitDialog();
}

void CEffSaveDlg::SelectGroup() {
  m_strName = NameOfGroupIndex(m_nGroupIndex);
  m_bFilteringName = true;
  UpdateData(FALSE);
  m_bFilteringName = false;
}

void CEffSaveDlg::OnGroupSelChange() {
  CComboBox* list = GroupList();
  if (!list) return;
  m_nGroupIndex = list->GetCurSel();
  SelectGroup();
}

void CEffSaveDlg::OnChangeName() {
  if (m_bFilteringName) return;
  UpdateData(TRUE);
  const CString filtered = EffectGroupName::Filtered(m_strName);
  if (filtered == m_strName) return;
  m_strName = filtered;
  m_bFilteringName = true;
  if (CWnd* edit = GetDlgItem(kNameEdit)) edit->SetWindowText(m_strName);
  m_bFilteringName = false;
}

// The name is checked whole before anything is stored, so a refused OK changes nothing. What was
// typed is filtered already; a stored name the user kept is stored as it stands, not renamed.
void CEffSaveDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_strName.IsEmpty()) {
    AfxMessageBox(kEmptyNameText);
    return;
  }
  if (m_nGroupIndex < 0 || m_nGroupIndex >= DeviceImage::EFFECT_GROUPS || !m_pGroupNames) {
    AfxMessageBox(kNoGroupText);
    return;
  }
  if (AfxMessageBox(kConfirmText, MB_OKCANCEL) != IDOK) return;
  m_pGroupNames[m_nGroupIndex + 1] = m_strName;
  EndDialog(IDOK);
}
