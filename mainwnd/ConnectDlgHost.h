#pragma once
// What the connection dialog needs of the main window: the window whose serial-event handler hands
// the device-ID search port's bytes to the command engine, and the disconnect that ends a search
// whose last query went unanswered.
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

class ConnectDlgHost {
public:
  virtual ~ConnectDlgHost() = default;
  virtual CMessageTarget* SerialEventOwner() = 0;
  // FALSE when no link was open.
  virtual BOOL Disconnect() = 0;
};
