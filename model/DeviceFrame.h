#pragma once
// The one frame layout the processor speaks in both directions on every link:
//
//   0..2  sync "ZZZ"            3  0xEE (sent, never tested)   4  command
//   5     device ID             6  slot                         7  block type
//   8     channel / item        9  record item                 10  link flag
//   11    payload length L      12..11+L payload
//   12+L  XOR of bytes 4..11+L  13+L end byte 0xAA
//
// The frame builders of the program root and the command engine's reply parser both use these
// names, so the layout is written down once, here.
#include <vector>

#include "platform/core/Types.h"

// Commands we send and replies the processor sends (byte 4).
constexpr BYTE CMD_WRITE = 0xA1;
constexpr BYTE CMD_READ = 0xA2;
constexpr BYTE CMD_LOCK_READ = 0x82;
constexpr BYTE CMD_LOCK_WRITE = 0x83;
constexpr BYTE REPLY_ACK = 0x51;
constexpr BYTE REPLY_ACK2 = 0x52;
constexpr BYTE REPLY_DATA = 0x53;

// Block types (byte 7).
constexpr BYTE BLOCK_INPUT = 1;   // microphone 1 and both music inputs
constexpr BYTE BLOCK_EFFECT = 2;
constexpr BYTE BLOCK_MIC = 3;     // microphones 2 and 3
constexpr BYTE BLOCK_OUTPUT = 4;
constexpr BYTE BLOCK_SYSTEM = 5;
constexpr BYTE BLOCK_ROUTE = 6;

// System items (byte 8 of a BLOCK_SYSTEM frame).
constexpr BYTE SYS_ITEM_PROGRAM_NAME = 0;
constexpr BYTE SYS_ITEM_GROUP_NAME = 1;
constexpr BYTE SYS_ITEM_METERS = 3;
constexpr BYTE SYS_ITEM_DEVICE_ID = 4;
constexpr BYTE SYS_ITEM_ID_QUERY = 21;
constexpr BYTE SYS_ITEM_BULK = 54;
constexpr BYTE SYS_ITEM_PROGRAM = 128;

// Byte 9 of a read that the engine files by slot (all programs, all effect groups, the live
// program): the reply carries it back.
constexpr BYTE ITEM_SET_READ = 119;  // 'w'
// Byte 9 of lock frames: the live set and the read or write of all programs.
constexpr BYTE LOCK_ITEM_READ = 0xA1;
constexpr BYTE LOCK_ITEM_READ_ALL = 0xB1;
constexpr BYTE LOCK_ITEM_WRITE = 0xA2;
constexpr BYTE LOCK_ITEM_WRITE_ALL = 0xB2;

// Slots of byte 6 beyond the live program (0) and the stored programs (1..24): effect group g
// (1..10) travels as slot g + 24.
constexpr int FIRST_GROUP_SLOT = 25;
constexpr int LAST_GROUP_SLOT = 34;

// Byte positions and sizes.
constexpr BYTE FRAME_SYNC = 0x5A;
constexpr BYTE FRAME_SENDER = 0xEE;
constexpr BYTE FRAME_END = 0xAA;
constexpr int FRAME_SYNC_COUNT = 3;
constexpr int FRAME_POS_SENDER = 3;
constexpr int FRAME_POS_COMMAND = 4;
constexpr int FRAME_POS_DEVICE = 5;
constexpr int FRAME_POS_SLOT = 6;
constexpr int FRAME_POS_TYPE = 7;
constexpr int FRAME_POS_CHANNEL = 8;
constexpr int FRAME_POS_ITEM = 9;
constexpr int FRAME_POS_LINK = 10;
constexpr int FRAME_POS_LENGTH = 11;
constexpr int FRAME_HEADER_SIZE = 12;   // sync to length byte
constexpr int FRAME_OVERHEAD = 14;      // header, check byte and end byte
constexpr int FRAME_MAX_PAYLOAD = 255;  // the length byte

// The largest payload the processor replies with: an output block.
constexpr int REPLY_MAX_PAYLOAD = 120;

// The address and command of a frame: everything of the header but the length.
struct FrameAddress {
  BYTE command = CMD_WRITE;
  BYTE deviceId = 1;
  BYTE slot = 0;
  BYTE blockType = 0;
  BYTE channel = 0;
  BYTE item = 0;
  BYTE linkFlag = 0;
};

// A finished frame, ready for the wire.
using DeviceFrame = std::vector<BYTE>;

// The check byte: the exclusive-or of bytes 4 .. 11 + L.
BYTE ComputeFrameCheck(const BYTE* frame, int payloadLength);

// Builds header, payload, check and end byte. Returns an empty frame for a payload the length
// byte cannot describe, so nothing malformed reaches the wire.
DeviceFrame MakeDeviceFrame(const FrameAddress& address, const BYTE* payload, int length);

// Total frame length for a payload length.
constexpr int FrameLength(int payloadLength) { return payloadLength + FRAME_OVERHEAD; }
