/*
 * Declares the adapter that the preset and program-manager code use to reach the main window. Each
 * CPresetHost call is overridden here and carried out on the window this object holds by
 * reference. Since only that reference is kept, the window must outlive the host.
 */
#pragma once
// The main window as the preset files and the program manager see it.
#include "presets/PresetHost.h"

// A forward declaration is enough here because only a reference is held; the implementation file
// includes the full class.
class CSabrelDlg;

class CSabrelPresetHost : public CPresetHost {
public:
  explicit CSabrelPresetHost(CSabrelDlg& window) : m_window(window) {}

  PresetStore GetPresetStore() override;
  BOOL IsLinkOpen() const override;
  CString GetPresetFolder() const override;
  CWnd* GetDialogParent() override;
  KTV_SystemBlock& GetEngineSystemBlock() override;

  void SendSystemField(int item, int index, int extra) override;
  void SendProgram(int program) override;
  void SendAllPrograms() override;
  void SendEffectGroup(int slot) override;
  void SaveEffectGroup(int slot) override;
  void SendAllEffectGroups() override;
  void ReadAllPrograms() override;
  void ReadAllEffectGroups() override;
  void RequestProgram(int program) override;
  void RequestEffectGroup(int slot) override;
  void ResetTransferProgress() override;

  void SetStatusText(int program, const CString& name, const CString& second) override;
  void RefreshLinkCombos() override;
  void UpdateInputSourceControls() override;
  void RefreshPages() override;
  void RefreshFromData() override;
  void PressFirstInputCurveButton() override;
  void ShowEffectView() override;
  void ShowEffectOnButton(BOOL pressed) override;
  void InvalidateMainWindow() override;
  void ShowLinkNotOpenMessage() override;

private:
  void CheckButton(int id, BOOL checked);

  CSabrelDlg& m_window;
};
