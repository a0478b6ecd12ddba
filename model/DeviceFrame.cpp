/*
 * Builds one complete wire frame: sync bytes, sender byte, the address header and length, then the
 * payload, then the check byte computed over the finished header and payload, and last the end
 * byte.
 */
#include "model/DeviceFrame.h"

#include <algorithm>

BYTE ComputeFrameCheck(const BYTE* frame, int payloadLength) {
  BYTE check = 0;
  // Starts at the command byte, so sync and sender never count; for a 2-byte payload it XORs bytes
  // 4 to 13.
  for (int i = FRAME_POS_COMMAND; i < FRAME_HEADER_SIZE + payloadLength; ++i) check ^= frame[i];
  return check;
}

DeviceFrame MakeDeviceFrame(const FrameAddress& address, const BYTE* payload, int length) {
  // An empty vector signals refusal; a null payload is accepted only with length 0.
  if (length < 0 || length > FRAME_MAX_PAYLOAD || (length > 0 && payload == nullptr)) return {};
  DeviceFrame frame(static_cast<size_t>(FrameLength(length)), 0);
  std::fill_n(frame.begin(), FRAME_SYNC_COUNT, FRAME_SYNC);
  frame[FRAME_POS_SENDER] = FRAME_SENDER;
  frame[FRAME_POS_COMMAND] = address.command;
  frame[FRAME_POS_DEVICE] = address.deviceId;
  frame[FRAME_POS_SLOT] = address.slot;
  frame[FRAME_POS_TYPE] = address.blockType;
  frame[FRAME_POS_CHANNEL] = address.channel;
  frame[FRAME_POS_ITEM] = address.item;
  frame[FRAME_POS_LINK] = address.linkFlag;
  frame[FRAME_POS_LENGTH] = static_cast<BYTE>(length);
  std::copy_n(payload, length, frame.begin() + FRAME_HEADER_SIZE);
  // Written after the header and payload because the check reads them.
  frame[static_cast<size_t>(FRAME_HEADER_SIZE + length)] = ComputeFrameCheck(frame.data(), length);
  frame[static_cast<size_t>(FRAME_HEADER_SIZE + length + 1)] = FRAME_END;
  return frame;
}
