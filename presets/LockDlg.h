#pragma once
// The lock dialog (dialog 106): the 62 lock flags of the live lock record in their groups, each
// group with its select-all box. Function locks the recalled program fixed cannot be unlocked
// here: their boxes are disabled. OK packs the flags into the record, sends it, publishes the
// flags and has the main panel and the pages re-apply them; closing discards every change.
#include "controls/SxGroupBox.h"
#include "presets/LockSelection.h"
#include "presets/PasswordFlowDlg.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"

class CLockDlg : public CPasswordFlowDlg {
public:
  static constexpr UINT IDD = 106;
  static constexpr int kFixedLockRecord = 27;

  explicit CLockDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void ApplyLanguage();
  void LoadLockState();
  void EnableSelectAllBoxes();
  void UpdateSelectAll();

  CButton& LockBox(int flag) { return m_LockBox[static_cast<size_t>(flag)]; }

  LockFlags m_bLockItem{};  // the working copy, in flag-number order
  std::array<int, 6> m_nVisibleSystemItem{};

  CStatic m_FunctionLockLabel;  // 1370
  CSxGroupBox m_FunctionFrame;  // 1372
  CSxGroupBox m_SystemFrame;    // 1373

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnClose() override;
  void OnLockBox(UINT id);
  void OnLockItem(int flag);
  void OnSelectAllMic() { OnSelectAll(LockGroup::Mic); }
  void OnSelectAllEffect() { OnSelectAll(LockGroup::Effect); }
  void OnSelectAllMusic() { OnSelectAll(LockGroup::Music); }
  void OnSelectAllOutput() { OnSelectAll(LockGroup::Output); }
  void OnSelectAllSystem() { OnSelectAll(LockGroup::System); }

  DECLARE_MESSAGE_MAP()

private:
  void OnSelectAll(LockGroup group);
  // The boxes and the working copy show the selection's flags.
  void ShowSelection();

  std::array<CButton, KTV_LockRecord::kFlagCount> m_LockBox;
  LockSelection m_Selection;
};
