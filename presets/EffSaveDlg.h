#pragma once
// The effect-group save dialog (163): one of the ten groups and a name of at most 8 letters and
// digits. A confirmed OK replaces that group's name in the main window's list; the caller then
// stores the live effect as the group.
#include "platform/core/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CEffSaveDlg : public CDialog {
public:
  static constexpr UINT IDD = 163;
  static constexpr int kGroupList = 1461;
  static constexpr int kNameEdit = 1143;
  static constexpr const char* kEmptyNameText = "EffName not NULL";
  static constexpr const char* kConfirmText = "Are you Sure Cover this Group";
  static constexpr const char* kNoGroupText = "Please choose a group";

  explicit CEffSaveDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void SelectGroup();
  void OnGroupSelChange();
  void OnChangeName();

  CString* m_pGroupNames = nullptr;   // the main window's names, groups 1..10 at index 1..10
  int m_nGroupIndex = 0;              // 0..9 for groups 1..10, -1 for none
  CString m_strName;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

private:
  CComboBox* GroupList();
  CString NameOfGroupIndex(int index) const;

  bool m_bFilteringName = false;
};
