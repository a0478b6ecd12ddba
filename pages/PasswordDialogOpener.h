#pragma once
// The volume and limit settings dialog leads into the lock and password dialogs, and some of
// those lead back into it. The settings dialog asks the password flow which dialog comes next
// and opens it here: itself directly, the others through the opener the lock and password
// dialogs register, so that neither side has to know the other's classes.
#include <functional>

#include "presets/PasswordFlow.h"

class CSabrelDlg;
struct KTV_SystemBlock;

using PasswordDialogOpener = std::function<void(const PasswordFlowState& next, CSabrelDlg* mainDlg,
                                                KTV_SystemBlock* systemBlock)>;

// Replaces the opener of every dialog but the settings dialog; returns the previous one.
PasswordDialogOpener SetPasswordDialogOpener(PasswordDialogOpener opener);

// Runs `next` modally with the main window and its block copy: the settings dialog itself, any
// other through the registered opener. The main window (the end of the chain) opens nothing.
void OpenPasswordDialog(const PasswordFlowState& next, CSabrelDlg* mainDlg, KTV_SystemBlock* systemBlock);
