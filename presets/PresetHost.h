#pragma once
// What the preset files and the program manager need of the main window: its data, its link
// state, the transfers it sends and the refreshes of its panel. Every send queues nothing while
// no link is open.
#include "link/KTV_SystemBlock.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "presets/PresetStore.h"

class CWnd;

class CPresetHost {
public:
  virtual ~CPresetHost() = default;

  virtual PresetStore GetPresetStore() = 0;
  virtual BOOL IsLinkOpen() const = 0;
  // The folder of the preset files, in the user's data folder; made on first use.
  virtual CString GetPresetFolder() const = 0;
  // The window the file dialogs and message boxes belong to.
  virtual CWnd* GetDialogParent() = 0;
  // The command engine's own block, shared with the link's worker: written under g_csLink only.
  virtual KTV_SystemBlock& GetEngineSystemBlock() = 0;

  // Transfers.
  virtual void SendSystemField(int item, int index, int extra) = 0;
  virtual void SendProgram(int program) = 0;
  virtual void SendAllPrograms() = 0;
  virtual void SendEffectGroup(int slot) = 0;
  // The effect group write whose acknowledgement the main window announces as the group saved.
  virtual void SaveEffectGroup(int slot) = 0;
  virtual void SendAllEffectGroups() = 0;
  virtual void ReadAllPrograms() = 0;
  virtual void ReadAllEffectGroups() = 0;
  virtual void RequestProgram(int program) = 0;
  virtual void RequestEffectGroup(int slot) = 0;
  // The frame counter and the progress bar back to 0 before a recall.
  virtual void ResetTransferProgress() = 0;

  // The main panel.
  virtual void SetStatusText(int program, const CString& name, const CString& second) = 0;
  virtual void RefreshLinkCombos() = 0;
  virtual void UpdateInputSourceControls() = 0;
  virtual void RefreshPages() = 0;
  virtual void RefreshFromData() = 0;
  // The curve button of the first input (3620) shown pressed.
  virtual void PressFirstInputCurveButton() = 0;
  virtual void ShowEffectView() = 0;
  // The effect on/off button (3624).
  virtual void ShowEffectOnButton(BOOL pressed) = 0;
  virtual void InvalidateMainWindow() = 0;
  virtual void ShowLinkNotOpenMessage() = 0;
};
