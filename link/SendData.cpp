/*
 * Sets the bytes of one outgoing frame and patches a lock write: PutPassword copies the password
 * just past the lock bytes and recomputes the check byte after the payload.
 */
#include "link/SendData.h"

#include <algorithm>

#include "link/KTV_LockRecord.h"

void CSendData::SetBytes(const BYTE* bytes, int length) {
  if (bytes == nullptr || length <= 0) {
    m_frame.clear();
    return;
  }
  m_frame.assign(bytes, bytes + length);
}

void CSendData::PutPassword(const BYTE* password) {
  constexpr int kPasswordAt = FRAME_HEADER_SIZE + KTV_LockRecord::kLockBytes;
  const int payloadLength = GetLength() - FRAME_OVERHEAD;
  // A payload shorter than a lock record leaves the frame unchanged and still awaiting its
  // password.
  if (payloadLength < KTV_LockRecord::kWireBytes) return;
  std::copy_n(password, KTV_LockRecord::kPasswordBytes, m_frame.begin() + kPasswordAt);
  m_frame[static_cast<size_t>(FRAME_HEADER_SIZE + payloadLength)] = ComputeFrameCheck(m_frame.data(), payloadLength);
  m_nPasswordSlot = -1;
}
