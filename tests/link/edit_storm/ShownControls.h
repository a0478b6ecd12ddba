#pragma once
// Whether every visible control of the main window and its pages shows the model's value. What a
// control shows is read as the user reads it (a spin's number, an edit's text, a slider's
// position, a combo's choice, a button's state); the window then refreshes every control from
// the model as a read of the processor does, and each control the refresh changed was showing
// something the model does not hold. The main panel's channel levels are also checked against the
// model directly: a muted channel shows 0 on its spin with the thumb at the bottom, whatever its
// stored level.
#include <string>
#include <vector>

class CSabrelDlg;

// One line per control that did not show the model's value, naming the page, the control and
// both faces; empty when the window agrees with its model.
std::vector<std::string> ControlsNotShowingTheModel(CSabrelDlg& window);
