#pragma once
// What every dialog of the password chain shares: the main window and block copy it works on,
// its step of the flow, which it hands each thing the user does, and the next dialog the step
// names for the loop that runs the chain once this one has ended.
#include "presets/PasswordFlowStep.h"
#include "platform/ui/CDialog.h"

class CPasswordFlowDlg : public CDialog {
public:
  PasswordFlowState NextStep() const { return m_Step.Next(); }

  CLockFlowHost* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;

protected:
  CPasswordFlowDlg(UINT templateId, CWnd* parent, const PasswordFlowState& self)
      : CDialog(templateId, parent), m_Step(self) {}

  // Hands the event to the step; the dialog ends with IDOK when the step says it ends.
  void Take(PasswordEvent event, const CString& password = {}, const LockFlags& flags = {});
  // Hands the event to the step; true when the dialog must end.
  bool TakeStep(PasswordEvent event) { return m_Step.Take(event, m_pMainDlg, m_pSystemBlock); }

  PasswordFlowStep m_Step;
};
