/*
 * Keeps one process-wide opener in a function-local static and dispatches each next-dialog
 * request. The main window opens nothing, and the settings dialog is built and run here. Every
 * other dialog goes to whatever opener was registered.
 */
#include "pages/PasswordDialogOpener.h"

#include <utility>

#include "pages/SetVolDlg.h"

#include "mainwnd/SabrelDlg.h"

namespace {

PasswordDialogOpener& RegisteredOpener() {
  static PasswordDialogOpener opener;
  return opener;
}

}  // namespace

// std::exchange installs the new opener and hands back the old one, so a caller can put it back
// later.
PasswordDialogOpener SetPasswordDialogOpener(PasswordDialogOpener opener) {
  return std::exchange(RegisteredOpener(), std::move(opener));
}

void OpenPasswordDialog(const PasswordFlowState& next, CSabrelDlg* mainDlg, KTV_SystemBlock* systemBlock) {
  switch (next.dialog) {
    case PasswordDialog::MainWindow: return;
    case PasswordDialog::Settings: {
      CSetVolDlg dialog(mainDlg);
      dialog.m_pMainDlg = mainDlg;
      dialog.m_pSystemBlock = systemBlock;
      dialog.DoModal();
      return;
    }
    default:
      // An empty std::function tests false, so with no opener registered the request is dropped
      // without a word.
      if (RegisteredOpener()) RegisteredOpener()(next, mainDlg, systemBlock);
      return;
  }
}
