/*
 * Turns one event into a transition, performs its effect and records the next state only when the
 * dialog ends.
 */
#include "presets/PasswordFlowStep.h"

#include "presets/LockFlowActions.h"

bool PasswordFlowStep::Take(PasswordEvent event, CLockFlowHost* host, KTV_SystemBlock* systemBlock,
                            const CString& password, const LockFlags& flags) {
  if (!host || !systemBlock) {
    m_next = {};
    return true;
  }
  // The transition depends on whether the link is open at the moment of the event.
  const PasswordTransition step = NextPasswordStep(m_self, event, host->IsLinkOpen() != FALSE);
  LockFlowActions(*host, *systemBlock).Perform(step.effect, password, flags);
  // While the dialog stays open, m_next keeps its earlier value.
  if (step.endsDialog) m_next = step.next;
  return step.endsDialog;
}
