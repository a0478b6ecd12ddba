/*
 * Lets the preset files and the program manager work through the CPresetHost interface without
 * touching the main window class. Most calls pass straight on to the window's method of the same
 * name. The rest reach into its members directly: the model, the system block copy, the program
 * images, the effect groups, the command engine and the graph. GetPresetStore dereferences both
 * unique_ptr members, so they must already be allocated when preset code asks for the store.
 */
#include "mainwnd/SabrelPresetHost.h"

#include "mainwnd/SabrelDlg.h"

namespace {
// Window control ids that CheckButton looks up: the button PressFirstInputCurveButton presses, and
// the one ShowEffectOnButton sets.
constexpr int kFirstInputCurveButton = 3620;
constexpr int kEffectOnButton = 3624;
}  // namespace

PresetStore CSabrelPresetHost::GetPresetStore() {
  return PresetStore{m_window.m_Data, m_window.m_SystemBlock, *m_window.m_ProgramImages, *m_window.m_EffectGroups,
                     m_window.m_strEffectGroupName};
}

BOOL CSabrelPresetHost::IsLinkOpen() const { return m_window.IsConnected(); }
CString CSabrelPresetHost::GetPresetFolder() const { return m_window.GetPresetFolder(); }
CWnd* CSabrelPresetHost::GetDialogParent() { return &m_window; }
// This is the command engine's own block, not the window's copy that GetPresetStore hands out; the
// pointer GetSystemBlock returns must not be null.
KTV_SystemBlock& CSabrelPresetHost::GetEngineSystemBlock() { return *m_window.m_Command.GetSystemBlock(); }

void CSabrelPresetHost::SendSystemField(int item, int index, int extra) { m_window.SendSystemField(item, index, extra); }
void CSabrelPresetHost::SendProgram(int program) { m_window.SendProgram(program); }
void CSabrelPresetHost::SendAllPrograms() { m_window.SendAllPrograms(); }
void CSabrelPresetHost::SendEffectGroup(int slot) { m_window.SendEffectGroup(slot); }
void CSabrelPresetHost::SaveEffectGroup(int slot) { m_window.SaveEffectGroup(slot); }
void CSabrelPresetHost::SendAllEffectGroups() { m_window.SendAllEffectGroups(); }
void CSabrelPresetHost::ReadAllPrograms() { m_window.ReadAllPrograms(); }
void CSabrelPresetHost::ReadAllEffectGroups() { m_window.ReadAllEffectGroups(); }
void CSabrelPresetHost::RequestProgram(int program) { m_window.RequestProgram(program); }
void CSabrelPresetHost::RequestEffectGroup(int slot) { m_window.RequestEffectGroup(slot); }

// The counter is cleared along with the bar, so the next transfer's progress starts from zero
// instead of adding to the previous run's count.
void CSabrelPresetHost::ResetTransferProgress() {
  m_window.m_nTransferCount = 0;
  m_window.SetProgressPos(0);
}

void CSabrelPresetHost::SetStatusText(int program, const CString& name, const CString& second) {
  m_window.SetStatusText(program, name, second);
}
void CSabrelPresetHost::RefreshLinkCombos() { m_window.RefreshLinkCombos(); }
void CSabrelPresetHost::UpdateInputSourceControls() { m_window.UpdateInputSourceControls(); }
void CSabrelPresetHost::RefreshPages() { m_window.RefreshPages(); }
void CSabrelPresetHost::RefreshFromData() { m_window.RefreshFromData(); }
// The pressed button draws the first microphone's curve, as pressing it does: a button shown
// pressed over a curve not drawn would be undone by the user's next press of it.
void CSabrelPresetHost::PressFirstInputCurveButton() {
  CheckButton(kFirstInputCurveButton, TRUE);
  m_window.m_Data.GetInRoute().GetMic(0)->SetCurveShown(TRUE);
  m_window.m_Graph.Redraw();
}
void CSabrelPresetHost::ShowEffectView() {
  m_window.OnEffectView();
  // The panel's effect level too: its spin steps from what it shows, and would lose the loaded level.
  m_window.ShowEffectLevelOnPanel();
}
void CSabrelPresetHost::ShowEffectOnButton(BOOL pressed) { CheckButton(kEffectOnButton, pressed); }
void CSabrelPresetHost::InvalidateMainWindow() { m_window.Invalidate(FALSE); }
void CSabrelPresetHost::ShowLinkNotOpenMessage() { m_window.ShowLinkNotOpenMessage(); }

// When the id names no control, or a control that is not a CBitButton, the cast yields null and
// nothing changes.
void CSabrelPresetHost::CheckButton(int id, BOOL checked) {
  if (auto* button = dynamic_cast<CBitButton*>(m_window.GetDlgItem(id))) button->SetCheck(checked);
}
