/*
 * Times bare request and reply exchanges with the local processor. BareRoundTripSeconds connects
 * first and times only RunBareExchanges. That function sends each frame whole and waits for its
 * complete reply before sending the next. A failed connect, send or receive ends the run with a
 * failure value.
 */
#include "bench/support/BareRoundTrips.h"

#include <chrono>

#include "model/DeviceFrame.h"
#include "platform/devices/TcpClient.h"

namespace {

constexpr int kTimeoutMs = 1000;
constexpr int kLongestReply = 512;

bool ReceiveWholeReply(TcpClient& client) {
  BYTE buffer[kLongestReply];
  int got = 0;
  int expected = FRAME_HEADER_SIZE;
  while (got < expected) {
    const int n = client.Receive(buffer + got, kLongestReply - got, kTimeoutMs);
    if (n <= 0) return false;
    got += n;
    // Once the header is in, the target grows to the full frame length that its length byte gives.
    if (got >= FRAME_HEADER_SIZE) expected = FrameLength(buffer[FRAME_POS_LENGTH]);
  }
  return true;
}

}  // namespace

double BareRoundTripSeconds(int port, const std::vector<FrameBytes>& frames) {
  TcpClient client;
  if (!client.Connect("127.0.0.1", port, kTimeoutMs)) return -1;
  const auto started = std::chrono::steady_clock::now();
  if (!RunBareExchanges(client, frames)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

bool RunBareExchanges(TcpClient& client, const std::vector<FrameBytes>& frames) {
  for (const FrameBytes& frame : frames) {
    if (!client.SendAll(frame.data(), static_cast<int>(frame.size()))) return false;
    if (!ReceiveWholeReply(client)) return false;
  }
  return true;
}
