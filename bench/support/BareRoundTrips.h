#pragma once
// The yardstick of a read over the network link: the bare cost of the same exchanges, one frame
// out and its whole reply in, nothing else. That is all the network link's pacing allows for
// frames that carry no bulk-mode pause; what a link or window measures above it is its own cost.
#include <vector>

#include "platform/core/Types.h"

using FrameBytes = std::vector<BYTE>;

class TcpClient;

// Seconds the exchanges took against the processor at 127.0.0.1:port; negative when the
// connection or an exchange failed.
double BareRoundTripSeconds(int port, const std::vector<FrameBytes>& frames);
// The exchanges on a client already connected; false when one failed.
bool RunBareExchanges(TcpClient& client, const std::vector<FrameBytes>& frames);
