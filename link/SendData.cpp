#include "link/SendData.h"

void CSendData::SetBytes(const BYTE* bytes, int length) {
  if (bytes == nullptr || length <= 0) {
    m_frame.clear();
    return;
  }
  m_frame.assign(bytes, bytes + length);
}
