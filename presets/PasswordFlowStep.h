#pragma once
// What a dialog of the password chain does with what the user did: asks the flow for the step,
// performs its change on the main window's block copy, the engine's block and the processor, and
// says whether the dialog ends. The dialog that ends keeps the step's next dialog for the loop
// that runs the chain.
#include "presets/LockFlowHost.h"
#include "presets/LockFlags.h"
#include "presets/PasswordFlow.h"

class PasswordFlowStep {
public:
  explicit PasswordFlowStep(const PasswordFlowState& self) : m_self(self) {}

  // True when the dialog must end. A dialog without its main window changes nothing and ends
  // the chain.
  bool Take(PasswordEvent event, CLockFlowHost* host, KTV_SystemBlock* systemBlock,
            const CString& password = {}, const LockFlags& flags = {});

  // Where the chain goes once the dialog has ended; the main window until a step leaves it.
  const PasswordFlowState& Next() const { return m_next; }

private:
  PasswordFlowState m_self;
  PasswordFlowState m_next;
};
