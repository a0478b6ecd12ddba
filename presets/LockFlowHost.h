#pragma once
// What the lock and password dialogs need of the main window: its link state, the two copies of
// the system block, the send of a system item and the refreshes after a lock change.
#include "link/KTV_SystemBlock.h"
#include "platform/core/Types.h"

class CLockFlowHost {
public:
  virtual ~CLockFlowHost() = default;

  virtual BOOL IsLinkOpen() const = 0;
  // The command engine's own block, shared with the link's worker: written under g_csLink only.
  virtual KTV_SystemBlock& GetEngineSystemBlock() = 0;
  // Builds the item's frame from the main window's block copy and queues it.
  virtual void SendSystemField(int item, int index, int extra) = 0;
  virtual void RefreshLinkCombos() = 0;
  virtual void RefreshPages() = 0;
  virtual void ShowLinkNotOpenMessage() = 0;
};
