#pragma once
// What the dialog manager knows of a dialog's controls: their order (the order of the template),
// their groups (a group starts at a control with WS_GROUP and runs up to the next one) and what
// each standard control wants of the keyboard (its WM_GETDLGCODE answer).
#include <vector>

#include "platform/ui/CWnd.h"

// The windows directly inside parent, in their order.
std::vector<CWnd*> ChildWindows(const CWnd* parent);
// The controls of control's group among its siblings, control included, in their order.
std::vector<CWnd*> DialogGroupOf(const CWnd* control);
// The next (or previous) visible, enabled control with WS_TABSTOP inside dialog after from, not
// cut off entirely by the windows it sits in, wrapping around; from may be null or a window inside
// one of the dialog's controls. Child dialogs are entered, not stopped at. Null when there is none.
CWnd* NextDialogTabItem(const CWnd* dialog, const CWnd* from, bool previous);
// The next (or previous) visible, enabled control of control's group that the windows it sits in
// do not cut off entirely, wrapping around.
CWnd* NextDialogGroupItem(const CWnd* control, bool previous);
// The WM_GETDLGCODE answer of a window of one of the standard classes (0 for any other).
UINT StandardDialogCode(const CWnd* control);
BOOL IsAutoRadioButton(const CWnd* control);
BOOL IsRadioButton(const CWnd* control);
// Checks a radio button and clears the automatic radio buttons of its group, as a click does.
void CheckRadioInGroup(CWnd* radio);
// Checked state of a check box or radio button: BST_CHECKED or BST_UNCHECKED.
int ButtonCheck(const CWnd* button);
void SetButtonCheck(CWnd* button, BOOL checked);
