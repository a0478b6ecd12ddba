#pragma once
// The program manager (dialog 130): recall, store and delete the processor's user programs and
// effect groups, and the PC preset-file operations, with the processor's load, save and delete
// system locks applied to its controls.
#include "controls/ComboGridCtrl.h"
#include "controls/EnglishEdit.h"
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "presets/PresetHost.h"
#include "presets/ProgramLockStates.h"
#include "presets/TeamPDDlg.h"

class CProgramDlg : public CDialog {
public:
  static constexpr UINT IDD = 130;
  static constexpr int kProgramGrid = 1688;
  static constexpr int kEffectGrid = 1689;
  static constexpr int kFirstUserProgram = 7;
  static constexpr int kProgramRowOffset = kFirstUserProgram - 1;   // row r is program r + 6
  static constexpr int kEffectSlotOffset = 24;                      // row k is slot k + 24
  static constexpr int kProgramNameColumn = 4;
  static constexpr int kEffectNameColumn = 2;

  explicit CProgramDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  BOOL OnInitDialog() override;
  void SetupGrids();
  void FillPrograms();

  void OnRadioLoadProgram();
  void OnRadioSaveProgram();
  void OnRadioLoadEffect();
  void OnRadioSaveEffect();
  void OnProgramGridSelChanged(NMHDR* header, LRESULT* result);
  void OnProgramGridClick(NMHDR* header, LRESULT* result);
  void OnEffectGridSelChanged(NMHDR* header, LRESULT* result);
  void OnDeviceOK();
  void OnEffectDeviceOK();
  void OnDeleteProgram();
  void OnDeleteEffectGroup();
  void OnPcOK();
  void OnPcEffectOK();
  void OnEffectGroupSelChange();
  void OnRecallEffectGroup();
  void OnSaveEffectGroup();

  // Set by the opener before DoModal; every send goes through it.
  CPresetHost* m_pMainDlg = nullptr;
  // The main window's last effect-group choice: the group list opens on it, and each choice is
  // written back, so the next program manager starts where this one was left.
  int* m_pEffectGroupSelection = nullptr;

  int m_nDeviceOperation = 1;     // radio group 1337: 0 recall, 1 store
  int m_nEffectOperation = 1;     // radio group 1339
  int m_nPcOperation = 1;         // radio group 2100 in template order 2100, 2101, 2103, 2102
  int m_nPcEffectOperation = 1;   // radio group 1541
  int m_nSelectedProgram = 0;     // 7..24, 0 while none
  int m_nSelectedEffectSlot = 0;  // 25..34, 0 while none
  CString m_strProgramName;
  CString m_strEffectName;
  CString m_strEffectText;
  int m_nGroupChoice = 0;         // list 1002: 0 "Current", 1..10 the groups

  CComboGridCtrl m_ProgramGrid;
  CComboGridCtrl m_EffectGrid;
  CEnglishEdit m_ProgramNameEdit;   // 1346
  CEnglishEdit m_EffectNameEdit;    // 1330
  // The effect-group password prompt lives and ends with the dialog; nothing shows it.
  CTeamPDDlg m_TeamPasswordDlg;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

private:
  void ApplyLanguageTexts();
  static void FillProgramTypes();
  void FillProgramGrid();
  void FillEffectGrid();
  void ApplyLocks();
  void ApplyControlChange(int id, const ProgramControlChange& change);
  void ShowDeviceButtonText(int buttonId, int operation);
  void SetGridEditable(CComboGridCtrl& grid, BOOL editable);
  bool LoadAndSaveLocked() const;
  // The link message when no link is open; TRUE when one is.
  bool RequireLink();
  // Queues group `group`'s record and flags its name to follow; a saved group is confirmed when
  // the processor has it.
  void QueueGroupAndName(PresetStore& store, int group, const CString& name, bool confirmWhenSaved);
  void ShowEmptyNameMessage();
  // Selects entry `entry` of the group list and shows that group's name beside it.
  void ShowGroupChoice(int entry);
  void CloseAfterPcOperation();
  PresetStore Store();
};
