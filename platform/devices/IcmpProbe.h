#pragma once
// The ICMP echo probe the network link makes before it connects: is anything alive at the
// address? A raw socket needs privileges; without them the probe says so and the caller goes on.
#include <functional>
#include <string>

#include "platform/core/Types.h"

// Results below zero.
enum IcmpProbeResult : int {
  kProbeNoSocketLibrary = -1,
  kProbeNoPermission = -2,
  kProbeNoSocket = -3,
  kProbeSetupFailed = -4,
  kProbeNoMemory = -5,
  kProbeSendFailed = -6,
  kProbeReceiveFailed = -7,
  kProbeNoReply = -8,
};

struct IcmpProbeTiming {
  int tries = 4;
  int socketTimeoutMs = 100;   // send and receive time-out of each try
  int badReplyPauseMs = 300;   // after a reply that is not ours
  std::function<bool()> abandoned;  // asked before each try: true ends the probe with no reply
};

// Sends up to timing.tries echo requests of 44 bytes (type 8, identifier = low 16 bits of the
// process ID, sequence 0.., 32-bit millisecond timestamp at offset 8, 32 bytes 'E') and returns the
// echo time in ms of the first own reply, or one of the negative results.
int IcmpEchoProbe(const std::string& address, const IcmpProbeTiming& timing = {});

// The Internet checksum (RFC 1071) of length bytes.
WORD InternetChecksum(const BYTE* data, int length);

// The 44-byte echo request of the probe.
void BuildEchoRequest(BYTE* packet, WORD identifier, WORD sequence, DWORD timestamp);
