/*
 * Runs the chain as a loop. Each pass builds the dialog that the current state names, copies the
 * state's fields into it, runs it modally through RunModal and reads the next state from its step.
 * The loop stops once a state names the main window. The settings dialog goes through the injected
 * callback and not through a chain dialog. Tests can override RunModal so that no real window
 * opens.
 */
#include "presets/PasswordFlowRunner.h"

#include "presets/LockDlg.h"
#include "presets/PasswordErrorDlg.h"
#include "presets/PasswordInfo.h"
#include "presets/PasswordOKDlg.h"
#include "presets/SetPasswordDlg.h"
#include "presets/UnLockPasswordDlg.h"

CPasswordFlowRunner::CPasswordFlowRunner(CLockFlowHost& host, KTV_SystemBlock& systemBlock, SettingsDialog settings)
    : m_host(host), m_systemBlock(systemBlock), m_settings(std::move(settings)) {}

void CPasswordFlowRunner::Run(PasswordFlowState start) {
  for (PasswordFlowState at = start; at.dialog != PasswordDialog::MainWindow;) at = RunDialog(at);
}

PasswordFlowState CPasswordFlowRunner::RunChainDialog(CPasswordFlowDlg& dialog) {
  // Both pointers must be set before RunModal, because Take passes them to the step. With either
  // one null, the step changes nothing and ends the chain.
  dialog.m_pMainDlg = &m_host;
  dialog.m_pSystemBlock = &m_systemBlock;
  RunModal(dialog);
  return dialog.NextStep();
}

PasswordFlowState CPasswordFlowRunner::RunDialog(const PasswordFlowState& state) {
  switch (state.dialog) {
    case PasswordDialog::Settings:
      // An empty std::function must not be called, so the default state is returned instead.
      return m_settings ? m_settings(m_host, m_systemBlock) : PasswordFlowState{};
    case PasswordDialog::PasswordOK: {
      CPasswordOKDlg dialog;
      // Set before RunModal because OnInitDialog rebuilds the step from this mode.
      dialog.m_nMode = state.nMode;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::PasswordError: {
      CPasswordErrorDlg dialog;
      dialog.m_nMode = state.nMode;
      dialog.m_nRetryMode = state.nRetryMode;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::SetPassword: {
      CSetPasswordDlg dialog;
      dialog.m_nMode = state.nMode;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::UnLockPassword: {
      CUnLockPasswordDlg dialog;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::PasswordInfo: {
      CPasswordInfo dialog;
      // OnInitDialog rebuilds the step with this flag, so it must be set first.
      dialog.m_bUnlocked = state.bUnlocked;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::Lock: {
      CLockDlg dialog;
      return RunChainDialog(dialog);
    }
    case PasswordDialog::MainWindow: break;
  }
  // Reached for MainWindow or for a value outside the enum.
  return {};
}
