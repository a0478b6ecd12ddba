#pragma once
// The processor's side of the wire format, written on its own so that a misreading of the format
// on the program's side shows up as a failed exchange instead of agreeing with itself.
//
//   Z Z Z mark | cmd id slot type b8 b9 b10 L | payload[L] | xor(cmd..payload) | 0xAA
#include <cstddef>
#include <vector>

#include "platform/core/Types.h"

namespace sim {

constexpr BYTE kSync = 0x5A;
constexpr BYTE kMark = 0xEE;
constexpr BYTE kEnd = 0xAA;
constexpr int kHeaderSize = 12;
constexpr int kFrameOverhead = 14;
// Nothing the program sends is longer than this; a larger length is a corrupt header.
constexpr int kMaxPayload = 242;

constexpr BYTE kCmdWrite = 0xA1;
constexpr BYTE kCmdRead = 0xA2;
constexpr BYTE kCmdLockRead = 0x82;
constexpr BYTE kCmdLockWrite = 0x83;
constexpr BYTE kReplyAck = 0x51;
constexpr BYTE kReplyData = 0x53;

struct Frame {
  BYTE cmd = 0;
  BYTE id = 0;
  BYTE slot = 0;
  BYTE type = 0;
  BYTE b8 = 0;
  BYTE b9 = 0;
  BYTE b10 = 0;
  std::vector<BYTE> payload;
};

std::vector<BYTE> EncodeFrame(const Frame& frame);

// Cuts frames out of a byte stream. Anything before three sync bytes is skipped; a frame with a
// wrong check or end byte, or an impossible length, is counted and dropped, and the reader looks
// for the next sync.
class FrameReader {
public:
  void Feed(const BYTE* data, size_t length, std::vector<Frame>& frames);
  int RejectedFrames() const { return m_rejected; }
  void Reset();

private:
  void Take(BYTE b, std::vector<Frame>& frames);
  void Finish(std::vector<Frame>& frames);

  std::vector<BYTE> m_bytes;
  int m_syncCount = 0;
  int m_rejected = 0;
};

}  // namespace sim
