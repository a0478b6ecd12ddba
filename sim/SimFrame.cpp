/*
 * Writes and reads the processor's frames. EncodeFrame lays out the header, payload, XOR check and
 * end byte. FrameReader waits for three sync bytes and gathers bytes from the mark on. It hands a
 * full frame to Finish, which checks it, emits it and clears the reader to look for the next sync.
 */
#include "sim/SimFrame.h"

namespace sim {

std::vector<BYTE> EncodeFrame(const Frame& frame) {
  const BYTE header[kHeaderSize] = {kSync, kSync, kSync, kMark, frame.cmd, frame.id, frame.slot, frame.type,
                                    frame.b8, frame.b9, frame.b10, static_cast<BYTE>(frame.payload.size())};
  std::vector<BYTE> bytes;
  bytes.reserve(frame.payload.size() + kFrameOverhead);
  for (BYTE b : header) bytes.push_back(b);
  for (BYTE b : frame.payload) bytes.push_back(b);
  BYTE check = 0;
  // The check runs from the command byte to the payload's end: cmd 0xA2, id 1, every other header
  // byte 0 and no payload give 0xA3.
  for (size_t i = 4; i < bytes.size(); ++i) check ^= bytes[i];
  bytes.push_back(check);
  bytes.push_back(kEnd);
  return bytes;
}

void FrameReader::Reset() {
  m_bytes.clear();
  m_syncCount = 0;
}

void FrameReader::Feed(const BYTE* data, size_t length, std::vector<Frame>& frames) {
  for (size_t i = 0; i < length; ++i) Take(data[i], frames);
}

void FrameReader::Take(BYTE b, std::vector<Frame>& frames) {
  if (m_syncCount < 3) {
    m_syncCount = b == kSync ? m_syncCount + 1 : 0;
    return;
  }
  if (m_bytes.empty() && b == kSync) return;  // a longer run of sync bytes
  m_bytes.push_back(b);                       // m_bytes[0] is frame byte 3
  if (m_bytes.size() == kHeaderSize - 3 && m_bytes.back() > kMaxPayload) {
    ++m_rejected;
    Reset();
    return;
  }
  // A frame with L payload bytes is L + 14 long, and L + 11 of it is gathered here; with no
  // payload that is 11.
  if (m_bytes.size() >= kHeaderSize - 3 && m_bytes.size() == static_cast<size_t>(m_bytes[8] + kFrameOverhead - 3))
    Finish(frames);
}

void FrameReader::Finish(std::vector<Frame>& frames) {
  const size_t n = m_bytes.size();
  BYTE check = 0;
  for (size_t i = 1; i + 2 < n; ++i) check ^= m_bytes[i];
  if (check != m_bytes[n - 2] || m_bytes[n - 1] != kEnd) {
    ++m_rejected;
    Reset();
    return;
  }
  Frame f;
  f.cmd = m_bytes[1];
  f.id = m_bytes[2];
  f.slot = m_bytes[3];
  f.type = m_bytes[4];
  f.b8 = m_bytes[5];
  f.b9 = m_bytes[6];
  f.b10 = m_bytes[7];
  f.payload.assign(m_bytes.begin() + 9, m_bytes.end() - 2);
  frames.push_back(std::move(f));
  Reset();
}

}  // namespace sim
