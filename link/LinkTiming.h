#pragma once
// Every wait, pause and time-out of the link layer, with the values the device expects as
// defaults. Tests shrink them; nothing else should hard-code a duration.
#include "platform/core/Types.h"

struct LinkTiming {
  // The command engine's own 9600-baud port, used by the device-ID search.
  DWORD idPortWriteTimeoutMs = 150;
  DWORD idPortReadTimeoutMs = 80;
};
