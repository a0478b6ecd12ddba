#pragma once
// The fixed 550-byte send and receive record of a link: one frame in bytes 0..523, then the
// per-link flags and counters that the worker thread and the command engine exchange.
#include <algorithm>
#include <cstddef>

#include "model/DeviceFrame.h"
#include "platform/core/Types.h"

class LinkFrameBuffer {
public:
  static constexpr int kSize = 550;
  static constexpr int kFrameCapacity = 524;

  // Fields after the frame (byte positions).
  static constexpr int kCheckByte = 524;        // copy of the frame's check byte
  static constexpr int kEndByte = 525;          // copy of the frame's end byte
  // Receive buffers.
  static constexpr int kWriteIndex = 526;       // next frame byte to fill (one byte)
  static constexpr int kSynced = 527;           // three "Z" bytes seen
  static constexpr int kErrorFlag = 528;        // a rejected frame (the engine's copy)
  static constexpr int kReplyAwaited = 529;     // serial link
  static constexpr int kEmptyChecks = 542;      // serial link: 16-bit count of empty receive checks
  // Send buffers.
  static constexpr int kProgressPos = 532;      // 16-bit
  static constexpr int kShowProgress = 534;
  static constexpr int kReadEnd = 536;
  static constexpr int kWriteEnd = 537;
  static constexpr int kEndNotice = 538;        // what the end announces (TRANSFER_END_...)
  static constexpr int kRetryCount = 539;       // send buffer of USB and network; receive buffer of serial
  static constexpr int kChunkOffset = 544;      // USB: frame position of the next 64-byte piece
  static constexpr int kLastChunk = 545;        // USB: last piece written

  BYTE& operator[](int index) { return m_bytes[static_cast<size_t>(index)]; }
  BYTE operator[](int index) const { return m_bytes[static_cast<size_t>(index)]; }
  BYTE* data() { return m_bytes; }
  const BYTE* data() const { return m_bytes; }

  int PayloadLength() const { return m_bytes[FRAME_POS_LENGTH]; }
  int FrameLength() const { return ::FrameLength(PayloadLength()); }

  WORD GetWord(int index) const {
    return static_cast<WORD>(m_bytes[index] | (m_bytes[index + 1] << 8));
  }
  void SetWord(int index, WORD value) {
    m_bytes[index] = static_cast<BYTE>(value & 0xFF);
    m_bytes[index + 1] = static_cast<BYTE>(value >> 8);
  }

  void Clear() { std::fill_n(m_bytes, kSize, BYTE{0}); }
  // Zeroes everything from `first` on.
  void ClearFrom(int first) { std::fill(m_bytes + first, m_bytes + kSize, BYTE{0}); }

private:
  BYTE m_bytes[kSize] = {};
};
static_assert(sizeof(LinkFrameBuffer) == LinkFrameBuffer::kSize);
