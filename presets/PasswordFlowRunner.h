#pragma once
// Runs the chain of the lock and password dialogs: each dialog modally, one after the other, as
// the step of the one before leads, until nothing further opens. The dialogs never open each
// other, so no modal loop runs inside another and the chain can be as long as the user likes.
#include <functional>

#include "presets/LockFlowHost.h"
#include "presets/PasswordFlow.h"
#include "platform/ui/CDialog.h"

class CPasswordFlowDlg;

class CPasswordFlowRunner {
public:
  // The volume and limit settings dialog belongs to its own window: it runs through this and
  // returns the dialog it leads to. Without it the chain ends where it would open.
  using SettingsDialog = std::function<PasswordFlowState(CLockFlowHost& host, KTV_SystemBlock& systemBlock)>;

  // `systemBlock` is the main window's copy.
  CPasswordFlowRunner(CLockFlowHost& host, KTV_SystemBlock& systemBlock, SettingsDialog settings = {});
  virtual ~CPasswordFlowRunner() = default;

  void Run(PasswordFlowState start);
  // One dialog of the chain; returns where the chain goes once it has ended.
  PasswordFlowState RunDialog(const PasswordFlowState& state);

protected:
  virtual INT_PTR RunModal(CDialog& dialog) { return dialog.DoModal(); }

private:
  PasswordFlowState RunChainDialog(CPasswordFlowDlg& dialog);

  CLockFlowHost& m_host;
  KTV_SystemBlock& m_systemBlock;
  SettingsDialog m_settings;
};
